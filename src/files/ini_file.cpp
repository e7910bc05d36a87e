/*
 * Each call reads the whole file, drops a UTF-8 mark and converts to Windows-1250 when there is
 * one, and applies the profile-text rules. A write then converts back and replaces the file in one
 * step.
 */
#include "files/ini_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "files/file_writer.h"
#include "files/path_text.h"
#include "files/profile_text.h"

namespace ej {
namespace {

// Whether the file starts with this mark decides its encoding for both reading and writing.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The file's bytes; nothing for a missing or unreadable file (or a folder of that name).
std::string ReadAll(const std::filesystem::path& path) {
  std::error_code error;
  // A missing path or a folder reads as empty; the error code keeps the check from throwing.
  if (!std::filesystem::is_regular_file(path, error)) return {};
  try {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  std::string text = ReadAll(path_);
  if (text.starts_with(kUtf8Mark)) text = Utf8ToCp1250(std::string_view(text).substr(3));
  return ReadProfileString(text, section, key, defaultValue);
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) const {
  std::string text = ReadAll(path_);
  const bool utf8 = text.starts_with(kUtf8Mark);
  if (utf8) text = Utf8ToCp1250(std::string_view(text).substr(3));
  text = WriteProfileString(text, section, key, value);
  // The mark and encoding found on reading are put back, so a UTF-8 file stays UTF-8.
  if (utf8) text = std::string(kUtf8Mark) + Cp1250ToUtf8(text);

  if (!ReplaceFile(path_, text).empty())
    throw JournalError("Unable to write to " + PathText(path_));
}

}  // namespace ej
