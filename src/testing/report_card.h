// Cards built in memory for the periodic-report tests: day files parsed from UTF-8 lines and put
// into one day folder of one month, in the given order.
#pragma once

#include <string>
#include <vector>

#include "journal/card.h"
#include "journal/report.h"
#include "testing/journal_text.h"

namespace ej::testing {

// A day file of report `number`: the documents, then the daily report dated dd-MM-yyyy with the
// body after its date line (DailyReport).
inline TReport MakeReport(int number, const std::string& date, const std::vector<std::string>& body,
                          const std::vector<std::string>& documents = {}) {
  std::vector<std::string> lines = documents;
  Append(lines, DailyReport(date, 100 + number, body));
  return ParseReport(number, std::to_string(number) + ".day", MakeFileBytes(DayText(lines)));
}

inline TSDCard CardOf(std::vector<TReport> reports) {
  TSDCard card;
  card.CardNumber = "001";
  card.Years.emplace_back();
  card.Years[0].Name = "2014";
  card.Years[0].Months.emplace_back();
  card.Years[0].Months[0].Name = "03";
  card.Years[0].Months[0].Days.emplace_back();
  card.Years[0].Months[0].Days[0].Name = "01";
  card.Years[0].Months[0].Days[0].Reports = std::move(reports);
  return card;
}

}  // namespace ej::testing
