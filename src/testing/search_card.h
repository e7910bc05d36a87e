// A small report folder for the search tests: register ABC 12345678 with one card, 001, loaded
// into a card selector. Three day files:
//   2014/02/28/0005.day  report 5 of 28.02.2014 (EUR; A 23 %, B 8 %, C exempt)
//     000001/001  28.02.2014  MLEKO 2 x 2.99 A, CHLEB C
//     000002/001  28.02.2014  MLEKO 2% A, CHLEB B
//   2014/03/01/0006.day  report 6 of 01.03.2014 (PLN; A 23 %, B 8 %, C 5 %)
//     000003/001  28.02.2014  CHLEB C, MASŁO B       (printed before midnight)
//     000004/001  01.03.2014  MLEKO 1 A, MLEKO 2.5 A
//     0077/01032014           cancelled, MLEKO A
//     #0078/01032014          non-fiscal
//     000001/001  01.03.2014  MLEKO A                (the same ID as the first receipt)
//   2014/03/02/0007.day  not closed: no daily report
//     000006/001  02.03.2014  MLEKO -1 A             (a return)
#pragma once

#include <string>
#include <vector>

#include "journal/card_selector.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej::testing {

inline std::vector<std::string> ReportBody(const std::string& currency,
                                           const std::vector<std::string>& rates) {
  std::vector<std::string> body = rates;
  Append(body, {Dashes(), Pad("SPRZED.OPOD.PTU A", "20.00"), Pad("KWOTA PTU A", "3.74"), Dashes(),
                Pad("WALUTA", currency), "KURS 1.0000"});
  return body;
}

inline std::string Report5() {
  std::vector<std::string> lines = FiscalReceipt(
      {ItemLine("MLEKO", "2x2.99", "5.98", 'A'), ItemLine("CHLEB", "1x3.00", "3.00", 'C')},
      Total("000001/001"), "28-02-2014", "101");
  Append(lines, FiscalReceipt({ItemLine("MLEKO 2%", "1x3.49", "3.49", 'A'),
                               ItemLine("CHLEB", "1x3.00", "3.00", 'B')},
                              Total("000002/001"), "28-02-2014", "102"));
  Append(lines, DailyReport("28-02-2014", 103,
                            ReportBody("EUR", {"PTU A 23.00%", "PTU B 8.00%", "C SP.ZW.PTU"})));
  return DayText(lines);
}

inline std::string Report6() {
  std::vector<std::string> lines = FiscalReceipt(
      {ItemLine("CHLEB", "1x3.00", "3.00", 'C'), ItemLine("MASŁO", "1x6.99", "6.99", 'B')},
      Total("000003/001"), "28-02-2014", "104");
  Append(lines, FiscalReceipt({ItemLine("MLEKO", "1x2.99", "2.99", 'A'),
                               ItemLine("MLEKO", "2.5x2.99", "7.48", 'A')},
                              Total("000004/001"), "01-03-2014", "105"));
  Append(lines,
         FiscalReceipt({ItemLine("MLEKO", "1x2.99", "2.99", 'A')},
                       {"      *  A N U L O W A N Y  *", "#1 KASJER 1"}, "01-03-2014", "0077"));
  Append(lines, NonFiscalDocument({"WPŁATA DO KASY  100.00"}, "01-03-2014", "#0078"));
  Append(lines, FiscalReceipt({ItemLine("MLEKO", "1x2.99", "2.99", 'A')}, Total("000001/001"),
                              "01-03-2014", "106"));
  Append(lines, DailyReport("01-03-2014", 107,
                            ReportBody("PLN", {"PTU A 23.00%", "PTU B 8.00%", "PTU C 5.00%"})));
  return DayText(lines);
}

inline std::string Report7() {
  return DayText(FiscalReceipt({ItemLine("MLEKO", "-1x2.99", "-2.99", 'A')}, Total("000006/001"),
                               "02-03-2014", "108"));
}

struct SearchCard {
  SearchCard() {
    folder.Write("ABC12345678.001/2014/02/28/0005.day", Report5());
    folder.Write("ABC12345678.001/2014/03/01/0006.day", Report6());
    folder.Write("ABC12345678.001/2014/03/02/0007.day", Report7());
    selector.Load(folder.Path());
  }

  TempFolder folder;
  CardSelector selector;
};

}  // namespace ej::testing
