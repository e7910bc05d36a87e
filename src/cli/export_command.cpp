// ejcli export: the journal of a card, a register's cards or every register's cards as four
// tables for other tools, written into --out in the --format; one line per table with its rows.
#include "cli/card_choice.h"
#include "cli/cli_output.h"
#include "cli/command.h"
#include "cli/option_values.h"
#include "output/journal_export.h"

namespace ej::cli {
namespace {

// The export's files are tables for other tools: CSV, or JSON Lines in .jsonl files.
constexpr NameTable<TableFormat, 2> kExportFormats({{{"csv", TableFormat::kCsv},
                                                     {"json", TableFormat::kJson}}});

CommandOutput Export(const CliOptions& options) {
  const auto out = options.Get("out");
  if (!out) throw UsageError("export needs --out DIR, the folder the tables go into");
  const TableFormat format = TableFormatOf(options.Get("format").value_or("csv"), kExportFormats);
  CardSelector selector;
  const ScopeChoice scope = ChooseScope(selector, options);
  const std::filesystem::path folder = ArgumentPath(*out);
  const ExportCounts counts = *ExportJournal(selector, scope.Scope, scope.At(), folder, format);
  const std::string extension = format == TableFormat::kCsv ? ".csv" : ".jsonl";
  CommandOutput output;
  output.Notices = scope.Warnings;
  output.Lines = {"documents" + extension + "\t" + std::to_string(counts.Documents),
                  "sale_lines" + extension + "\t" + std::to_string(counts.SaleLines),
                  "daily_reports" + extension + "\t" + std::to_string(counts.DailyReports),
                  "vat_rates" + extension + "\t" + std::to_string(counts.VatRates)};
  return output;
}

}  // namespace

const Command& ExportCommand() {
  static const Command command = {
      "export",
      {"ecr", "card", "out", "format"},
      "  export   FOLDER [--ecr ID|all] [--card N|all] --out DIR [--format " +
          kExportFormats.Joined("|", "|") +
          "]\n"
          "                                       the journal as four tables in DIR: documents,\n"
          "                                       sale_lines, daily_reports, vat_rates\n",
      Export};
  return command;
}

}  // namespace ej::cli
