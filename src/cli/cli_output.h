// How ejcli writes result lines: the bytes the window's save button writes for them, or the same
// lines decoded to UTF-8, each ended by LF.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/option_values.h"
#include "common/name_table.h"
#include "common/table.h"
#include "output/table_format.h"
#include "reports/audit_table.h"

namespace ej::cli {

// What a command produces: the result lines for standard output and the notices (messages the
// window shows in an information box) for standard error, all Windows-1250.
struct CommandOutput {
  std::vector<std::string> Lines;
  std::vector<std::string> Notices;
  bool Listing = false;  // an item listing, which prints full width
  // The result as a table: what --xlsx writes, and what is printed instead of the lines, in its
  // format, when PrintTable.
  std::shared_ptr<const TableSource> Table = nullptr;
  bool PrintTable = false;
  TableFormat Format = TableFormat::kText;
  int ExitStatus = kExitDone;  // or kExitFoundErrors: when the command ran to its end
};

// The format --format names among `formats` ("jsonl" names json); otherwise a UsageError.
template <size_t N>
TableFormat TableFormatOf(const std::string& value, const NameTable<TableFormat, N>& formats) {
  return NamedValue("format", value == kJsonLinesName ? "json" : value, formats);
}
inline TableFormat TableFormatOf(const std::string& value) {
  return TableFormatOf(value, kTableFormats);
}

// Findings (audit, archive, verify) as a command's output: the table in the format, exit status
// kExitFoundErrors when one is an error; in text, `textAfter` (Windows-1250) follows the rows.
CommandOutput FindingsOutput(std::shared_ptr<const AuditTable> table, TableFormat format,
                             std::vector<std::string> warnings,
                             const std::vector<std::string>& textAfter = {});

// "warning: --format jsonl is now called --format json" when it is given so.
std::vector<std::string> FormatNameWarnings(const CliOptions& options);

// Writes the table to `file` as an Excel workbook. Throws JournalError when it cannot, or when
// the command has no table.
void WriteXlsx(const std::string& file, const CommandOutput& output);

// Writes the lines to `file` as the window prints them. Throws JournalError
// "Cannot create file "FILE". REASON"; a failure leaves no half-written file.
void WritePdf(const std::string& file, const CommandOutput& output);

// Writes the lines to `out` one at a time, without building the whole text first.
// REQUIRES: the lines are Windows-1250 text.
void WriteLines(std::ostream& out, const std::vector<std::string>& lines, Encoding encoding);

}  // namespace ej::cli
