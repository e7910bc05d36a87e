// What both search panels' range inputs hold once a card is chosen: the month list, the report
// numbers of the four number lists, and the period the date pickers start with. The card
// selector works them out once per card choice; the window and the command line both take their
// defaults from there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "journal/card.h"

namespace ej {

// The period the date pickers start with. Normally the card's first and last report date; where
// one of them is 0 (the card is still open: its last day file has no daily report yet, or its
// only one has none), the earliest or latest date of any dated report or document of the card
// takes its place, so that the default period covers everything on the card. Both stay 0 when
// nothing on the card is dated.
struct CardPeriod {
  DateTime FromDate;
  DateTime ToDate;
};

CardPeriod DefaultPeriod(const TSDCard& card);

struct ReportChoices {
  std::vector<std::string> Months;   // "2014/05": year and month folder names, in index order
  std::vector<std::string> Numbers;  // report numbers as plain decimal texts, in index order
  // The entry of Numbers of the card's last closed report: its last report, or the one before
  // while the last day is still open. Nothing when the card's only day is open.
  std::optional<size_t> LastClosed;
  CardPeriod Period;  // what the date pickers are set to

  // The entries the number lists select: the first in the From lists; the last in the item
  // panel's To list, whose searches reach the documents of a day still open; the last closed
  // report in the report panel's To list, since a periodic report needs closed days. Nothing
  // when the card has no such report.
  std::optional<int32_t> FirstNumber() const;
  std::optional<int32_t> LastNumber() const;
  std::optional<int32_t> LastClosedNumber() const;
};

// The month list, the number lists and the period of the card's index.
ReportChoices FillReportChoices(const TSDCard& card);

}  // namespace ej
