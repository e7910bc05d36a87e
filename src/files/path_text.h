// File and folder names as journal text. The model holds every text in Windows-1250, so names
// shown in lists (card numbers, year and month folders) and paths quoted in error messages are
// converted from the file system's Unicode names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/cp1250.h"
#include "common/text.h"

namespace ej {

inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return Utf8ToCp1250(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

// A path's name as the file system gives it, as UTF-8 bytes, parts joined by "/": how the archive
// and the incremental export name a file relative to its card or report folder.
inline std::string PathUtf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.generic_u8string();
  return std::string(utf8.begin(), utf8.end());
}

// The path named by UTF-8 bytes ("/" between parts).
inline std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A path as an error message quotes it: journal text with control characters escaped.
inline std::string PathForMessage(const std::filesystem::path& path) {
  return EscapeControls(PathText(path));
}

}  // namespace ej
