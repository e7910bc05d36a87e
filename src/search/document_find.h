// Finding documents by what people remember of them, over one card, every card of a register or
// every card of every register: a period, the kind, a word of the text, the total, the time of
// day, the receipt number. Every given criterion must hold.
//
// The documents of a card, in order: day files in index order, in each its fiscal receipts and
// non-fiscal documents in file order, then the day file's daily report (a day still open has
// none). A document's date is its date line's (a report's own date); its time ends the last line
// of its shown text that ends with a time (TrailingTime); its kind and total are the journal's
// (KindOfDocument, DocumentTotal).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/name_table.h"
#include "common/range_messages.h"
#include "journal/card_scope.h"
#include "journal/card_selector.h"
#include "journal/document_rules.h"
#include "search/found_list.h"

namespace ej {

// The kinds' names in find, the export and the found documents' table.
inline constexpr NameTable<DocumentKind, 4> kDocumentKindNames(
    {{{"receipt", DocumentKind::kReceipt},
      {"cancelled", DocumentKind::kCancelled},
      {"non-fiscal", DocumentKind::kNonFiscal},
      {"report", DocumentKind::kReport}}});

// The find text holds at most this many characters: a journal line's width.
inline constexpr size_t kFindTextLength = 42;

// Typed text (UTF-8) as the find text takes it: blanks around it dropped, upper-cased the journal's
// way, in Windows-1250. Nothing when a character has no Windows-1250 form.
std::optional<std::string> FindTextOf(std::string_view typed);

struct FindCriteria {
  std::optional<DateTime> FromDate;  // each end of the period may be given alone
  std::optional<DateTime> ToDate;
  std::array<bool, 4> Kinds = {true, true, true, true};  // by DocumentKind
  std::string Text;                                      // FindTextOf's form; empty: any text
  std::optional<Amount> Total;
  std::optional<Amount> TotalMin;
  std::optional<Amount> TotalMax;
  std::optional<uint16_t> TimeFrom;  // minutes after midnight; a window past midnight wraps
  std::optional<uint16_t> TimeTo;
  std::optional<int32_t> ReceiptFrom;
  std::optional<int32_t> ReceiptTo;
};

// Throws JournalError when the criteria contradict themselves: the period's end before its start
// (the range message), the smallest total above the largest, the first receipt number above the
// last.
void CheckCriteria(const FindCriteria& criteria, const RangeMessages& messages);

// A found document: where it lies (registry positions of its register and card, its report's place
// in the card's index and its place in the report), and what the table of found documents shows.
// Its id lies in the FoundDocuments' Ids, so that an entry is small and moved as plain bytes.
struct FoundDocument {
  uint32_t Ecr = 0;
  uint32_t Card = 0;
  uint32_t Year = 0;
  uint32_t Month = 0;
  uint32_t Day = 0;
  uint32_t Report = 0;
  int32_t Document = -1;  // the position in the report's Receipts; -1 for the daily report
  DocumentKind Kind = DocumentKind::kReceipt;
  uint16_t Time = kNoTime;  // minutes after midnight
  DateTime Date;            // 0 without one
  std::optional<Amount> Total;
  uint32_t IdAt = 0;  // where its id starts in FoundDocuments::Ids
  uint32_t IdSize = 0;
};

// What a search found, in scope order.
struct FoundDocuments {
  std::vector<FoundDocument> Entries;
  std::string Ids;  // the text a found list shows for each entry (Windows-1250), one after another

  // REQUIRES: `found` is one of Entries.
  std::string_view IdOf(const FoundDocument& found) const {
    return std::string_view(Ids).substr(found.IdAt, found.IdSize);
  }
};

// The documents of the scope that meet the criteria, in scope order (CardsInScope). Cards are
// indexed as when chosen (CardSelector::IndexedCard). Throws JournalError from CheckCriteria or
// from a card that cannot be indexed. Nothing (nullopt) when the progress stopped it.
std::optional<FoundDocuments> FindDocuments(CardSelector& selector, CardScope scope,
                                            CardPosition at, const FindCriteria& criteria,
                                            const RangeMessages& messages,
                                            const CardProgress& progress = {});

// The entries of an item search's found list as Find describes its documents (their kind, date,
// time and total), with the list's texts as their ids. Every entry locates a document of the
// selector's chosen card.
FoundDocuments FoundDocumentsOf(const CardSelector& selector, const FoundList& entries);

// What choosing a found document shows: its stored lines, or a daily report's control copy. Its
// card is indexed again when it is no longer in memory.
std::vector<std::string> FoundDocumentText(CardSelector& selector, const FoundDocument& found);

}  // namespace ej
