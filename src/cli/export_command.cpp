#include "cli/export_command.h"

#include "cli/card_choice.h"
#include "search/journal_export.h"

namespace ej::cli {
namespace {

ExportFormat FormatValue(const std::string& value) {
  if (value == "csv") return ExportFormat::kCsv;
  if (value == "jsonl") return ExportFormat::kJsonLines;
  throw UsageError("invalid value '" + value + "' for --format: use csv or jsonl");
}

}  // namespace

CommandOutput ExportCommand(const CliOptions& options) {
  const auto out = options.Get("out");
  if (!out) throw UsageError("export needs --out DIR, the folder the tables go into");
  const ExportFormat format = FormatValue(options.Get("format").value_or("csv"));
  CardSelector selector;
  const ScopeChoice scope = ChooseScope(selector, options);
  const std::filesystem::path folder = ArgumentPath(*out);
  const ExportCounts counts = *ExportJournal(selector, scope.Scope, scope.At(), folder, format);
  const std::string extension = format == ExportFormat::kCsv ? ".csv" : ".jsonl";
  CommandOutput output;
  output.Notices = scope.Warnings;
  output.Lines = {"documents" + extension + "\t" + std::to_string(counts.Documents),
                  "sale_lines" + extension + "\t" + std::to_string(counts.SaleLines),
                  "daily_reports" + extension + "\t" + std::to_string(counts.DailyReports),
                  "vat_rates" + extension + "\t" + std::to_string(counts.VatRates)};
  return output;
}

}  // namespace ej::cli
