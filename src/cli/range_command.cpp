// ejcli range: the " Reports " box of the card selector once the chosen card is indexed.
#include "cli/card_choice.h"
#include "cli/command.h"

namespace ej::cli {
namespace {

CommandOutput Range(const CliOptions& options) {
  CardSelector selector;
  SelectCard(selector, options);
  const ReportRangeLabels& labels = selector.Labels();
  return {{"From number: " + labels.FromNum, "To number: " + labels.ToNum,
           "Total reports: " + labels.TotalRpt, "From date: " + labels.FromDate,
           "To date: " + labels.ToDate},
          {}};
}

}  // namespace

const Command& RangeCommand() {
  static const Command command = {
      "range",
      {"ecr", "card"},
      "  range    FOLDER [--ecr ID] [--card N]   the card's report numbers and dates\n",
      Range};
  return command;
}

}  // namespace ej::cli
