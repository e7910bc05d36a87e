#include "cli/stats_command.h"

#include "cli/card_choice.h"
#include "cli/ignored_options.h"
#include "cli/option_values.h"
#include "common/journal_error.h"
#include "common/range_messages.h"
#include "reports/sales_statistics.h"

namespace ej::cli {
namespace {

StatsView ViewValue(const std::optional<std::string>& value) {
  if (!value) throw UsageError("stats needs --by day, month, weekday, hour, item or cashier");
  if (const auto view = StatsViewFromName(*value)) return *view;
  throw UsageError("invalid value '" + *value +
                   "' for --by: use day, month, weekday, hour, item or cashier");
}

}  // namespace

CommandOutput StatsCommand(const CliOptions& options) {
  StatsRequest request;
  request.View = ViewValue(options.Get("by"));
  request.From =
      Optional(options, "from", [](const std::string& v) { return DateValue("from", v); });
  request.To = Optional(options, "to", [](const std::string& v) { return DateValue("to", v); });
  request.Top = Optional(
      options, "top", [](const std::string& v) { return CountValue("top", v, "number of items"); });
  const TableFormat format = TableFormatOf(options.Get("format").value_or("text"));
  CommandOutput output;
  output.Notices =
      IgnoredOptionWarnings(options, options.Get("by").value_or(""), {{"top", {"item"}}});
  if (request.From && request.To && *request.To < *request.From) {
    throw JournalError(kDefaultIncorrectPeriodMsg);
  }
  CardSelector selector;
  const ScopeChoice scope = ChooseScope(selector, options);
  output.Notices.insert(output.Notices.end(), scope.Warnings.begin(), scope.Warnings.end());
  output.Table = *SalesStatistics(selector, scope.Scope, scope.At(), request);
  output.PrintTable = true;
  output.Format = format;
  output.TableHeader = true;
  return output;
}

}  // namespace ej::cli
