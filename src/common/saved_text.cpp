/*
 * Gives a result as its saved file holds it: each line written with CR LF, then read back the way
 * a file is read.
 */
#include "common/saved_text.h"

#include "common/text.h"

namespace ej {

std::vector<std::string> SavedLines(const std::vector<std::string>& lines) {
  std::string written;
  for (const std::string& line : lines) written += line + "\r\n";
  std::vector<std::string> read;
  for (std::string_view line : SplitLines(written)) read.emplace_back(line);
  return read;
}

std::string SavedText(const std::vector<std::string>& lines) {
  std::string bytes;
  // A result line "A\nB" comes back as two lines, so it is saved as "A\r\nB\r\n".
  for (const std::string& line : SavedLines(lines)) bytes += line + "\r\n";
  return bytes;
}

}  // namespace ej
