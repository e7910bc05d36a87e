#include "cli/cli_output.h"

#include "common/cp1250.h"
#include "common/saved_text.h"

namespace ej::cli {

std::string EncodeLines(const std::vector<std::string>& lines, Encoding encoding) {
  if (encoding == Encoding::kCp1250) return SavedText(lines);
  std::string out;
  for (const std::string& line : SavedLines(lines)) out += Cp1250ToUtf8(line) + '\n';
  return out;
}

}  // namespace ej::cli
