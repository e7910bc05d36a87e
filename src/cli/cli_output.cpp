#include "cli/cli_output.h"

#include "common/cp1250.h"
#include "common/text.h"

namespace ej::cli {

std::string EncodeLines(const std::vector<std::string>& lines, Encoding encoding) {
  std::string saved;
  for (const std::string& line : lines) saved += line + "\r\n";
  std::string out;
  out.reserve(saved.size());
  for (std::string_view line : SplitLines(saved)) {
    if (encoding == Encoding::kCp1250) {
      out.append(line);
      out += "\r\n";
    } else {
      out += Cp1250ToUtf8(line);
      out += '\n';
    }
  }
  return out;
}

}  // namespace ej::cli
