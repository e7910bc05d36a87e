/*
 * Replaces a file by writing the bytes to NAME.new beside it and renaming that over it, so a
 * failed write leaves the old file as it was. ReplaceFile returns a failure as text, and
 * WriteWholeFile turns that text into a JournalError.
 */
#include "files/file_writer.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "common/journal_error.h"
#include "files/path_text.h"

namespace ej {

std::string ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  std::string reason;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // errno is read at once, before the write and close below can change it.
    if (!out) reason = std::strerror(errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (reason.empty() && out.fail()) reason = "the file could not be written";
  }
  std::error_code error;
  if (reason.empty()) {
    std::filesystem::rename(temporary, path, error);
    if (error) reason = error.message();
  }
  if (!reason.empty()) std::filesystem::remove(temporary, error);
  return reason;
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::string reason = ReplaceFile(path, bytes);
  if (!reason.empty()) {
    throw JournalError("Cannot create file \"" + PathText(path) + "\". " + Utf8ToCp1250(reason));
  }
}

}  // namespace ej
