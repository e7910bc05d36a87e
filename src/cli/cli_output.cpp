#include "cli/cli_output.h"

#include <filesystem>

#include "cli/option_values.h"
#include "common/cp1250.h"
#include "common/file_writer.h"
#include "common/pdf_document.h"
#include "common/saved_text.h"
#include "common/table_writers.h"
#include "common/xlsx_writer.h"

namespace ej::cli {

void WriteLines(std::ostream& out, const std::vector<std::string>& lines, Encoding encoding) {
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

TableFormat TableFormatOf(const std::string& value) {
  return NamedValue("format", value, kTableFormats);
}

void WriteTable(std::ostream& out, const TableSource& table, TableFormat format, Encoding encoding,
                bool textHeader) {
  switch (format) {
    case TableFormat::kText:
      WriteTableText(table, out, encoding, textHeader);
      break;
    case TableFormat::kCsv:
      WriteTableCsv(table, out, encoding);
      break;
    case TableFormat::kJson:
      WriteTableJson(table, out);
      break;
  }
}

void WritePdf(const std::string& file, const CommandOutput& output) {
  WriteWholeFile(ArgumentPath(file), ResultPdf(SavedLines(output.Lines), output.Listing));
}

void WriteXlsx(const std::string& file, const CommandOutput& output) {
  if (!output.Table) throw UsageError("--xlsx writes a table: this result has none");
  WriteTableXlsx(*output.Table, ArgumentPath(file));
}

}  // namespace ej::cli
