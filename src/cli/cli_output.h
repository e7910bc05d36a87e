// How ejcli writes result lines: the bytes the window's save button writes for them, or the same
// lines decoded to UTF-8, each ended by LF.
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
  bool Listing = false;  // an item listing, which prints full width
};

// Writes the lines to `file` as the window prints them. Throws JournalError
// "Cannot create file "FILE". REASON"; a failure leaves no half-written file.
void WritePdf(const std::string& file, const CommandOutput& output);

// Writes the lines to `out` one at a time, without building the whole text first.
// REQUIRES: the lines are Windows-1250 text.
void WriteLines(std::ostream& out, const std::vector<std::string>& lines, Encoding encoding);

}  // namespace ej::cli
