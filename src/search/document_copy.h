// What selecting a found entry shows beside the list: a document's lines exactly as stored in
// its day file, or a daily report's control copy rebuilt from the parsed report.
#pragma once

#include <string>
#include <vector>

#include "journal/card_selector.h"
#include "journal/report.h"
#include "search/found_list.h"

namespace ej {

// The document or report an entry's view points at, through the selector's registry; nullptr
// when a position lies outside its list (the registry changed since the search).
const TReceipt* ResolveReceipt(const CardSelector& selector, const TReceiptView& view);
const TReport* ResolveReport(const CardSelector& selector, const TReportView& view);

// The document's stored lines, from its NIP line on, unchanged.
std::vector<std::string> DocumentCopy(const TReport& report, const TReceipt& receipt);

// The NIP line, the date and header number line, "------------ KOPIA  KONTROLNA ------------",
// the two centred heading lines, then the report's lines without the last one.
std::vector<std::string> ControlCopy(const TReport& report);

// The copy for the entry's kind of view; no lines when it cannot be resolved.
std::vector<std::string> EntryText(const CardSelector& selector, const FoundView& view);

}  // namespace ej
