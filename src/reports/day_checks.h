// The checks that read one day file on its own: receipts whose sale lines do not add up to their
// total, and a daily report whose sales or VAT do not match the receipts of the day or its own
// rates. Each finding names the receipt or the VAT letter and the amounts involved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/report.h"
#include "reports/audit_finding.h"

namespace ej {

// A finding of one day file, before it is told which file and card it belongs to.
struct DayFinding {
  Severity Level;
  std::string_view Check;
  std::string Detail;
};

// Half a grosz: the rounding a sum of sale lines may carry, per receipt.
inline constexpr Amount kHalfGrosz = Amount::FromRaw(50);
// The rounding a VAT amount may carry.
inline constexpr Amount kOneGrosz = Amount::FromRaw(100);

// "receipt-total": each fiscal receipt (not cancelled) whose sale lines, as the model holds them
// after their adjustments, differ from the amount of its total line by more than half a grosz;
// a discount or markup of the whole receipt, spread over its lines with each share rounded,
// allows half a grosz more per sale line. A receipt without a total line is a notice: it cannot
// be checked.
void CheckReceiptTotals(const TReport& report, std::vector<DayFinding>& findings);

// "day-totals": per VAT letter, the sale lines of the day's fiscal receipts (not cancelled)
// against the daily report's sales of the letter, allowing half a grosz per receipt added up. A
// daily report without sales lines is a notice. Nothing for a day without a daily report.
void CheckDayTotals(const TReport& report, std::vector<DayFinding>& findings);

// "day-vat": per VAT letter, the daily report's VAT against its sales times rate / (100 + rate),
// allowing one grosz; an exempt letter's VAT is 0. A letter with sales or VAT but no rate line
// is a notice. Nothing for a day without a daily report or without sales lines.
void CheckDayVat(const TReport& report, std::vector<DayFinding>& findings);

// An amount as a finding names it: two decimals, or up to four where it has them.
std::string AuditAmount(Amount amount);

}  // namespace ej
