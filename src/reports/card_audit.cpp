/*
 * Audits each card of a scope. CardAudit first gathers the card's day files in index order, with
 * their printout numbers. Run then checks them in that order: it feeds report and printout numbers
 * to two CounterSteps and report dates to CheckDate, then runs the receipt and day checks. After
 * each day file, Run hands the findings to a callback. AuditCards stamps them with the card's
 * position and the day file's name and moves them into one AuditFindings. Every number seen on the
 * card is given to CounterSteps up front, so a gap can tell numbers found elsewhere on the card
 * from missing ones.
 */
#include "reports/card_audit.h"

#include <string>
#include <vector>

#include "common/date_time.h"
#include "common/format.h"
#include "journal/day_file_path.h"
#include "reports/counter_steps.h"
#include "reports/day_checks.h"
#include "reports/printout_numbers.h"

namespace ej {
namespace {

constexpr std::string_view kReportNumber = "report-number";
constexpr std::string_view kReportDate = "report-date";
constexpr std::string_view kPrintoutNumber = "printout-number";

// A day file of the card, in index order.
struct DayFile {
  // Points into the card's index, so it is valid only while the card given to CardAudit lives.
  const TReport* Report;
  std::string File;  // relative to the report folder, "/"-separated
  std::vector<PrintoutNumber> Printouts;
};

// %.4d pads to four digits: 7 gives "report 0007".
std::string ReportName(int32_t number) { return Format("report %.4d", {number}); }

// The checks of one card, day file after day file.
class CardAudit {
 public:
  CardAudit(const TSDCard& card, const std::filesystem::path& reportFolder) {
    ForEachReport(card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t) {
      // The day is looked up from y, m and d to build the day file's path relative to the report
      // folder.
      const TDay& day = card.Years[y].Months[m].Days[d];
      days_.push_back(
          {&report, RelativeDayFile(reportFolder, day, report), PrintoutNumbers(report)});
    });
  }

  // Adds each day file's findings to `findings`, then calls dayChecked(day).
  void Run(std::vector<DayFinding>& findings,
           const std::function<void(const DayFile&)>& dayChecked) {
    // Report numbers are padded to four digits like ReportName. Printout numbers are not padded
    // (width 0).
    CounterSteps reports(CarriedReportNumbers(), "report", 4);
    CounterSteps printouts(CarriedPrintoutNumbers(), "printout", 0);
    // Only reports with a date move this pointer, so an undated report is never the reference for
    // the next date check.
    const TReport* dated = nullptr;  // the last report with a date so far
    for (size_t i = 0; i < days_.size(); ++i) {
      const DayFile& day = days_[i];
      const TReport& report = *day.Report;
      // Next gives nothing for the first number and for a number that follows on from the one
      // before.
      if (auto step = reports.Next(report.Number)) {
        findings.push_back({step->Level, kReportNumber, std::move(step->Detail)});
      }
      // The card's last day file is told apart, since an open day is only a notice there.
      CheckDate(report, i + 1 == days_.size(), dated, findings);
      for (const PrintoutNumber& printout : day.Printouts) {
        // A printout without a number is noted but not given to the counter, so the next numbered
        // printout is compared with the numbered one before it.
        if (!printout.Number) {
          findings.push_back({Severity::kNotice, kPrintoutNumber,
                              "the printout on line " + std::to_string(printout.Line) +
                                  " has no number: not counted"});
        } else if (auto step = printouts.Next(*printout.Number)) {
          findings.push_back({step->Level, kPrintoutNumber, std::move(step->Detail)});
        }
      }
      // These checks add their own findings, and this order fixes a day file's order of
      // receipt-total, day-totals, day-vat findings.
      CheckReceiptTotals(report, findings);
      CheckDayTotals(report, findings);
      CheckDayVat(report, findings);
      // Called after every day file, whether it had findings or not, so the caller can file this
      // day's findings under its name.
      dayChecked(day);
    }
  }

 private:
  std::vector<int64_t> CarriedReportNumbers() const {
    std::vector<int64_t> numbers;
    // All the card's report numbers, in any order; CounterSteps sorts them and drops duplicates.
    for (const DayFile& day : days_) numbers.push_back(day.Report->Number);
    return numbers;
  }

  std::vector<int64_t> CarriedPrintoutNumbers() const {
    std::vector<int64_t> numbers;
    for (const DayFile& day : days_) {
      for (const PrintoutNumber& printout : day.Printouts) {
        if (printout.Number) numbers.push_back(*printout.Number);
      }
    }
    return numbers;
  }

  // A report dated before the dated report before it; a day without a daily report that is not
  // the card's last; the card's last day still open.
  static void CheckDate(const TReport& report, bool last, const TReport*& dated,
                        std::vector<DayFinding>& findings) {
    // A zero date marks a day file without a daily report.
    if (report.Date.IsZero()) {
      if (last) {
        findings.push_back({Severity::kNotice, kReportDate,
                            "the card's last day is still open: " + ReportName(report.Number) +
                                " is not closed yet (its day file has no daily report)"});
      } else {
        findings.push_back({Severity::kError, kReportDate,
                            ReportName(report.Number) +
                                " is not closed (its day file has no daily report), yet later "
                                "days follow it"});
      }
      // An undated report is not compared, and does not become `dated`.
      return;
    }
    // Compared with the last dated report rather than the one just before, so an open day in
    // between does not hide a date going back.
    if (dated != nullptr && report.Date < dated->Date) {
      findings.push_back({Severity::kError, kReportDate,
                          ReportName(report.Number) + " of " +
                              FormatDateTime("dd.MM.yyyy", report.Date) + " is dated before " +
                              ReportName(dated->Number) + " of " +
                              FormatDateTime("dd.MM.yyyy", dated->Date)});
    }
    // Equal dates pass; only a strictly earlier date is an error.
    dated = &report;
  }

  std::vector<DayFile> days_;
};

}  // namespace

std::string_view SeverityName(Severity severity) {
  // Any severity other than kError is named "notice".
  return severity == Severity::kError ? "error" : "notice";
}

size_t AuditFindings::Errors() const {
  size_t errors = 0;
  // A bool adds as 0 or 1.
  for (const AuditFinding& finding : Findings) errors += finding.Level == Severity::kError;
  return errors;
}

std::optional<AuditFindings> AuditCards(CardSelector& selector, CardScope scope, CardPosition at,
                                        const CardProgress& progress) {
  AuditFindings result;
  // ForEachCardInScope returns false when the progress stops it, and the findings gathered so far
  // are then dropped.
  const bool done = ForEachCardInScope(
      selector, scope, at, progress, [&](const TSDCard& card, CardPosition position) {
        std::vector<DayFinding> findings;
        // The CardAudit lives only for this call, while the card is valid, so its report pointers
        // do not outlive the card.
        CardAudit(card, selector.ReportFolder()).Run(findings, [&](const DayFile& day) {
          for (DayFinding& finding : findings) {
            // The callback runs after each day file, so the findings collected so far all belong
            // to that day file. The position is narrowed to 32 bits to fit AuditFinding.
            result.Findings.push_back({static_cast<uint32_t>(position.Ecr),
                                       static_cast<uint32_t>(position.Card), finding.Level,
                                       finding.Check, day.File, std::move(finding.Detail)});
          }
          // Cleared so the next day file starts with only its own findings; otherwise the
          // moved-from findings would be filed again.
          findings.clear();
        });
      });
  if (!done) return std::nullopt;
  return result;
}

}  // namespace ej
