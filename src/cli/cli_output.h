// How ejcli writes result lines: the bytes the window's save button writes for them, or the same
// lines decoded to UTF-8, each ended by LF.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "common/name_table.h"
#include "common/table.h"

namespace ej::cli {

// What a command produces: the result lines for standard output and the notices (messages the
// window shows in an information box) for standard error, all Windows-1250.
enum class TableFormat { kText, kCsv, kJson };

struct CommandOutput {
  std::vector<std::string> Lines;
  std::vector<std::string> Notices;
  bool Listing = false;  // an item listing, which prints full width
  // The result as a table: what --xlsx writes, and what is printed instead of the lines, in its
  // format, when PrintTable.
  std::shared_ptr<const TableSource> Table = nullptr;
  bool PrintTable = false;
  TableFormat Format = TableFormat::kText;
  bool TableHeader = false;  // a header line in text too
  int ExitStatus = 0;        // kExitDone, or kExitFoundErrors: when the command ran to its end
};

inline constexpr NameTable<TableFormat, 3> kTableFormats(
    {{{"text", TableFormat::kText}, {"csv", TableFormat::kCsv}, {"json", TableFormat::kJson}}});

// "text", "csv" or "json"; otherwise a UsageError.
TableFormat TableFormatOf(const std::string& value);

// Writes the table in the format; text and CSV in the encoding, JSON always in UTF-8.
// `textHeader`: the text has a header line of the column names too.
void WriteTable(std::ostream& out, const TableSource& table, TableFormat format, Encoding encoding,
                bool textHeader = false);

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
