/*
 * Both functions walk the result lines through ForEachSavedLine: SavedLines collects each saved
 * line, and SavedText appends each one followed by its CR LF.
 */
#include "output/saved_text.h"

namespace ej {

std::vector<std::string> SavedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> read;
  ForEachSavedLine(lines, [&read](std::string_view line) { read.emplace_back(line); });
  return read;
}

std::string SavedText(const std::vector<std::string>& lines) {
  std::string bytes;
  ForEachSavedLine(lines, [&bytes](std::string_view line) {
    bytes.append(line);
    bytes += "\r\n";
  });
  return bytes;
}

}  // namespace ej
