#include "cli/cli_output.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cli/card_choice.h"
#include "common/cp1250.h"
#include "common/pdf_document.h"
#include "common/print_layout.h"
#include "common/saved_text.h"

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

void WritePdf(const std::string& file, const CommandOutput& output) {
  const FontMetricsMm font = CourierNew10();
  const std::vector<std::string> lines = SavedLines(output.Lines);
  const std::string pdf = PdfDocument(
      output.Listing ? LayOutListing(lines, font, kWholeA4Sheet) : LayOutTwoColumns(lines, font),
      font);
  const std::filesystem::path path(std::u8string(file.begin(), file.end()));
  std::filesystem::path temporary = path;
  temporary += ".new";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  std::string reason = out ? std::string() : std::strerror(errno);
  out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
  out.close();
  std::error_code error;
  if (reason.empty() && out.fail()) reason = "the file could not be written";
  if (reason.empty()) {
    std::filesystem::rename(temporary, path, error);
    if (error) reason = error.message();
  }
  if (!reason.empty()) {
    std::filesystem::remove(temporary, error);
    throw CommandError(Utf8ToCp1250("Cannot create file \"" + file + "\". " + reason));
  }
}

}  // namespace ej::cli
