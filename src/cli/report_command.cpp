// ejcli report: the report panel's search on the chosen card: the periodic report's lines, and
// "BRAK RAPORTÓW" as a notice when the selection holds no report.
#include "cli/card_choice.h"
#include "cli/command.h"
#include "cli/ignored_options.h"
#include "cli/option_values.h"
#include "reports/report_selection.h"

namespace ej::cli {
namespace {

constexpr NameTable<ReportSelection, 3> kSelections({{{"month", ReportSelection::kByMonth},
                                                      {"period", ReportSelection::kByPeriod},
                                                      {"numbers", ReportSelection::kByNumber}}});

// "YYYY/MM" with a month 01 to 12; it need not be one of the card's months.
void CheckMonth(const std::optional<std::string>& month) {
  if (!month) return;
  try {
    MonthFirstDay(*month);
  } catch (const std::exception&) {
    throw UsageError("invalid month '" + *month + "' for --month: use YYYY/MM");
  }
}

// What the window disables for each selection; a month report is always full.
const std::vector<OptionScope> kSelectionOptions = {
    {"month", {"month"}},
    {"from", {"period", "numbers"}},
    {"to", {"period", "numbers"}},
    {"short", {"period", "numbers"}},
};

CommandOutput Report(const CliOptions& options) {
  ReportSearchInputs in;
  const std::string by = options.Get("by").value_or("period");
  in.Selection = NamedValue("by", by, kSelections);
  std::vector<std::string> messages = IgnoredOptionWarnings(options, by, kSelectionOptions);
  in.Full = !options.Has("short");
  const std::optional<std::string> month = options.Get("month");
  CheckMonth(month);
  const RangeOptions range = ReadRange(options, in.Selection == ReportSelection::kByNumber);
  const DateTime now = options.Now.value_or(LocalNow());

  CardSelector selector;
  SelectCard(selector, options);
  const ReportChoices& card = selector.Choices();
  in.FromDate = range.FromDate.value_or(card.Period.FromDate);
  in.ToDate = range.ToDate.value_or(card.Period.ToDate);
  in.FromNumber = range.FromNumber ? range.FromNumber : card.FirstNumber();
  in.ToNumber = range.ToNumber ? range.ToNumber : card.LastClosedNumber();
  if (in.Selection == ReportSelection::kByMonth) {
    if (!month && card.Months.empty()) return {{}, messages};
    in.MonthText = month ? *month : card.Months.front();
  }

  KeptNotices notices;
  const ReportEnvironment environment{{}, [now] { return now; }, notices};
  std::vector<std::string> lines = *RunReportSearch(selector, in, environment);
  messages.insert(messages.end(), notices.texts.begin(), notices.texts.end());
  return {std::move(lines), std::move(messages)};
}

}  // namespace

const Command& ReportCommand() {
  static const Command command = {
      "report",
      {"ecr", "card", "by", "month", "from", "to", "short", "pdf"},
      "  report   FOLDER [--ecr ID] [--card N] [--by " + kSelections.Joined("|", "|") +
          "] [--month YYYY/MM]\n"
          "           [--from X] [--to Y] [--short] [--pdf FILE]\n"
          "                                       the periodic report\n",
      Report};
  return command;
}

}  // namespace ej::cli
