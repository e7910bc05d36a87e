// What every item search works on: the card selector's selected card, the range of the search
// and the texts of the two range errors.
#pragma once

#include <cstdint>

#include "common/date_time.h"
#include "common/range_messages.h"
#include "journal/card.h"
#include "journal/card_selector.h"

namespace ej {

// The two name modes of a name search: the name equals the text, or contains it.
enum class NameMode { kFullName, kConstName };

struct SearchContext {
  const CardSelector& Selector;
  RangeMessages Messages;
};

// A period of document (or report) dates, or a range of report numbers; both bounds inclusive.
struct SearchRange {
  bool ByNumbers = false;
  DateTime FromDate;
  DateTime ToDate;
  int32_t FromNumber = 0;
  int32_t ToNumber = 0;

  static SearchRange Period(DateTime from, DateTime to) { return {false, from, to, 0, 0}; }
  static SearchRange Numbers(int32_t from, int32_t to) { return {true, {}, {}, from, to}; }

  // The period test on a date, or the number test on a report number.
  bool AdmitsDate(DateTime date) const { return FromDate <= date && date <= ToDate; }
  bool AdmitsNumber(int32_t number) const { return FromNumber <= number && number <= ToNumber; }

  // A document passes the number test through the report that holds it, the period test by
  // its own date.
  bool AdmitsReportOf(const TReport& report) const {
    return !ByNumbers || AdmitsNumber(report.Number);
  }
  bool AdmitsDocument(const TReceipt& receipt) const {
    return ByNumbers || AdmitsDate(receipt.Date);
  }
};

// Throws JournalError with IncorrectPeriodMsg (To before From) or IncorrectNumRptMsg (To below
// From). Every search checks its range first, before it changes anything.
void CheckRange(const SearchRange& range, const RangeMessages& messages);

// The selected card and the positions that lead to it; Card is nullptr when no register or no
// card is selected.
struct ChosenCard {
  const TSDCard* Card = nullptr;
  int32_t EcrIndex = -1;
  int32_t CardIndex = -1;
};

ChosenCard ChosenCardOf(const CardSelector& selector);

}  // namespace ej
