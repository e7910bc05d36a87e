// ejcli stats: a shop's sales per day, month, weekday, hour, item or cashier, over a card, a
// register's cards or every register's cards, as a table whose text names its columns.
#include "cli/card_choice.h"
#include "cli/command.h"
#include "cli/ignored_options.h"
#include "cli/option_values.h"
#include "reports/sales_statistics.h"
#include "reports/stats_table.h"

namespace ej::cli {
namespace {

// --by has no default: without it the error lists every view name. A given name is looked up in
// kStatsViewNames.
StatsView ViewValue(const std::optional<std::string>& value) {
  if (!value) throw UsageError("stats needs --by " + kStatsViewNames.Joined(", ", " or "));
  return NamedValue("by", *value, kStatsViewNames);
}

CommandOutput Stats(const CliOptions& options) {
  StatsRequest request;
  // Parsed first, so a missing or unknown --by stops the command before any folder is read.
  request.View = ViewValue(options.Get("by"));
  // --from and --to are each optional, and each is read as a date under its own option name.
  request.From =
      Optional(options, "from", [](const std::string& v) { return DateValue("from", v); });
  request.To = Optional(options, "to", [](const std::string& v) { return DateValue("to", v); });
  request.Top = Optional(
      options, "top", [](const std::string& v) { return CountValue("top", v, "number of items"); });
  const TableFormat format = TableFormatOf(options.Get("format").value_or("text"));
  CommandOutput output;
  // An entry {"top", {"item"}} gives a notice when --top is used with any view other than item.
  output.Notices =
      IgnoredOptionWarnings(options, options.Get("by").value_or(""), {{"top", {"item"}}});
  CardSelector selector;
  // ChooseScope decides whether a single card, one register's cards or every register's cards are
  // counted. Its warnings follow the ignored-option notices.
  const ScopeChoice scope = ChooseScope(selector, options);
  output.Notices.insert(output.Notices.end(), scope.Warnings.begin(), scope.Warnings.end());
  output.Table =
      std::make_shared<StatsTable>(*SalesStatistics(selector, scope.Scope, scope.At(), request));
  // Set for every format, so the text output is also a table, with the column names on its first
  // line.
  output.PrintTable = true;
  output.Format = format;
  return output;
}

}  // namespace

// Built once on first use. The usage text pulls in the view names from kStatsViewNames.
const Command& StatsCommand() {
  static const Command command = {
      "stats",
      {"ecr", "card", "from", "to", "by", "top", "format", "xlsx"},
      "  stats    FOLDER [--ecr ID|all] [--card N|all] [--from DATE] [--to DATE]\n"
      "           --by " +
          kStatsViewNames.Joined("|", "|") +
          " [--top N] [--format text|csv|json]\n"
          "                                       sales per day or month (from the daily "
          "reports),\n"
          "                                       per weekday, hour or cashier (from the "
          "receipts),\n"
          "                                       or the best-selling items, with a header line\n",
      Stats};
  return command;
}

}  // namespace ej::cli
