// ejcli export: the journal of a card, a register's cards or every register's cards as four
// tables for other tools, written into --out in the --format; one line per table with its rows.
// With --incremental, only what no run exported before, as a batch (incremental_export.h).
#include "cli/card_choice.h"
#include "cli/cli_output.h"
#include "cli/command.h"
#include "cli/exit_status.h"
#include "cli/option_values.h"
#include "output/incremental_export.h"
#include "output/journal_export.h"

namespace ej::cli {
namespace {

// The export's files are tables for other tools: CSV, or JSON Lines in .jsonl files.
constexpr NameTable<TableFormat, 2> kExportFormats({{{"csv", TableFormat::kCsv},
                                                     {"json", TableFormat::kJson}}});

// A line per table with its rows, each file named after `prefix`.
std::vector<std::string> CountLines(const ExportCounts& counts, TableFormat format,
                                    const std::string& prefix) {
  const std::string extension = format == TableFormat::kCsv ? ".csv" : ".jsonl";
  return {prefix + "documents" + extension + "\t" + std::to_string(counts.Documents),
          prefix + "sale_lines" + extension + "\t" + std::to_string(counts.SaleLines),
          prefix + "daily_reports" + extension + "\t" + std::to_string(counts.DailyReports),
          prefix + "vat_rates" + extension + "\t" + std::to_string(counts.VatRates)};
}

// --incremental: the new closed day files as a batch; a line per changed file, the batch's
// tables, and what was done.
CommandOutput Increment(const CliOptions& options, CardSelector& selector, const ScopeChoice& scope,
                        const std::filesystem::path& out, TableFormat format) {
  const IncrementalRun run = ExportIncrementally(selector, scope.Scope, scope.At(), out, format,
                                                 options.Now.value_or(LocalNow()));
  CommandOutput output;
  for (const ChangedDayFile& changed : run.Changed) {
    output.Lines.push_back("changed\t" + changed.File + "\t" + changed.Detail);
  }
  const std::string waiting =
      "; " + std::to_string(run.OpenDays) + " open day files wait for their daily report";
  if (run.Batch.empty()) {
    output.Lines.push_back("nothing new to export" + waiting);
  } else {
    const std::vector<std::string> counts = CountLines(run.Counts, format, run.Batch + "/");
    output.Lines.insert(output.Lines.end(), counts.begin(), counts.end());
    output.Lines.push_back(std::to_string(run.DayFiles) + " day files exported into " + run.Batch +
                           waiting);
  }
  output.ExitStatus = run.Changed.empty() ? kExitDone : kExitFoundErrors;
  return output;
}

CommandOutput Export(const CliOptions& options) {
  const auto out = options.Get("out");
  if (!out) throw UsageError("export needs --out DIR, the folder the tables go into");
  const TableFormat format = TableFormatOf(options.Get("format").value_or("csv"), kExportFormats);
  CardSelector selector;
  const ScopeChoice scope = ChooseScope(selector, options);
  const std::filesystem::path folder = ArgumentPath(*out);
  CommandOutput output;
  if (options.Has("incremental")) {
    output = Increment(options, selector, scope, folder, format);
  } else {
    const ExportCounts counts = *ExportJournal(selector, scope.Scope, scope.At(), folder, format);
    output.Lines = CountLines(counts, format, "");
  }
  output.Notices = scope.Warnings;
  return output;
}

}  // namespace

const Command& ExportCommand() {
  static const Command command = {
      "export",
      {"ecr", "card", "out", "format", "incremental"},
      "  export   FOLDER [--ecr ID|all] [--card N|all] --out DIR [--incremental] [--format " +
          kExportFormats.Joined("|", "|") +
          "]\n"
          "                                       the journal as four tables in DIR: documents,\n"
          "                                       sale_lines, daily_reports, vat_rates; with\n"
          "                                       --incremental only the closed day files not\n"
          "                                       exported before, as a batch folder in DIR\n",
      Export};
  return command;
}

}  // namespace ej::cli
