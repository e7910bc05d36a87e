// How ejcli writes result lines: as the window's result panel holds them and its save button
// writes them. Every result line followed by CR LF, read back as lines (CR LF, CR or LF end a
// line), so a line holding a line break prints as several; then each line ended by CR LF in
// Windows-1250, or decoded to UTF-8 and ended by LF.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace ej::cli {

// What a command produces: the result lines for standard output and the notices (messages the
// window shows in an information box) for standard error, all Windows-1250.
struct CommandOutput {
  std::vector<std::string> Lines;
  std::vector<std::string> Notices;
};

// REQUIRES: the lines are Windows-1250 text.
std::string EncodeLines(const std::vector<std::string>& lines, Encoding encoding);

}  // namespace ej::cli
