// The report list of the item search: the daily reports of the selected card whose own date lies
// in the period, or whose number lies in the range, as entries "0012/15.03.2012" in walk order.
// A day file without a daily report (date 0) only passes a number range. The range is checked
// first (JournalError, list untouched), then the list is emptied.
#pragma once

#include <cstdint>

#include "common/date_time.h"
#include "search/found_list.h"
#include "search/search_context.h"

namespace ej {

void FindReports(const SearchContext& context, const SearchRange& range, FoundList& list);

// The entry text of a report: its number with at least four digits, "/", its date dd.MM.yyyy;
// only the number for a day still open (no report date).
std::string ReportEntryText(const TReport& report);

}  // namespace ej
