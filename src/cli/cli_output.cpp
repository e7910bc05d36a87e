/*
 * Writes a command's Windows-1250 result lines to a stream as raw bytes with CR LF, or as UTF-8
 * with LF. It also wraps an audit table into a CommandOutput whose exit status reflects its
 * errors, and writes a result as a PDF or XLSX file.
 */
#include "cli/cli_output.h"

#include <filesystem>

#include "cli/option_values.h"
#include "common/cp1250.h"
#include "files/file_writer.h"
#include "output/pdf_document.h"
#include "output/saved_text.h"
#include "output/table_writers.h"
#include "output/xlsx_writer.h"

namespace ej::cli {

void WriteLines(std::ostream& out, const std::vector<std::string>& lines, Encoding encoding) {
  // ForEachSavedLine gives each line as the window's save button writes it. For cp1250 those bytes
  // pass through unchanged; otherwise each line is converted on its own, so the whole text is
  // never built.
  ForEachSavedLine(lines, [&out, encoding](std::string_view line) {
    if (encoding == Encoding::kCp1250) {
      out.write(line.data(), static_cast<std::streamsize>(line.size()));
      out.write("\r\n", 2);
    } else {
      const std::string utf8 = Cp1250ToUtf8(line);
      out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
      out.put('\n');
    }
  });
}

CommandOutput FindingsOutput(std::shared_ptr<const AuditTable> table, TableFormat format,
                             std::vector<std::string> warnings,
                             const std::vector<std::string>& textAfter) {
  CommandOutput output;
  output.Notices = std::move(warnings);
  // The status depends only on the error count, whatever the format.
  output.ExitStatus = table->Findings().Errors() > 0 ? kExitFoundErrors : kExitDone;
  // Lines are built only for text with trailing text. In every other case the caller prints the
  // table in its format, and textAfter is then not output.
  if (format == TableFormat::kText && !textAfter.empty()) {
    output.Lines = TableLines(*table);
    output.Lines.insert(output.Lines.end(), textAfter.begin(), textAfter.end());
  } else {
    output.PrintTable = true;
    output.Format = format;
  }
  output.Table = std::move(table);
  return output;
}

std::vector<std::string> FormatNameWarnings(const CliOptions& options) {
  // An absent --format gives nullopt, which never equals the name, so there is no warning.
  if (options.Get("format") != std::string(kJsonLinesName)) return {};
  return {"warning: --format jsonl is now called --format json"};
}

void WritePdf(const std::string& file, const CommandOutput& output) {
  WriteWholeFile(ArgumentPath(file), ResultPdf(SavedLines(output.Lines), output.Listing));
}

void WriteXlsx(const std::string& file, const CommandOutput& output) {
  // A result without a table is refused as a UsageError before any file is written.
  if (!output.Table) throw UsageError("--xlsx writes a table: this result has none");
  WriteTableXlsx(*output.Table, ArgumentPath(file));
}

}  // namespace ej::cli
