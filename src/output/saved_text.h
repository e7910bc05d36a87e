// A result as a saved text file holds it: every result line followed by CR LF, in Windows-1250,
// without a byte-order mark. A result line that holds line breaks (the currency text of a
// periodic report) becomes several lines of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace ej {

// Calls visit(line) for every line of the saved file, one result line at a time, without
// building the file: a result line's own line breaks split it, and its closing CR LF ends it.
template <typename Visit>
void ForEachSavedLine(const std::vector<std::string>& lines, Visit&& visit) {
  for (const std::string& line : lines) {
    ForEachLine(line, visit);
    // The closing CR LF ends a last piece that has no line break of its own; after a break (or
    // alone) it ends an empty line.
    if (line.empty() || line.back() == '\r' || line.back() == '\n') visit(std::string_view());
  }
}

// The bytes of the saved file. REQUIRES: the lines are Windows-1250 text.
std::string SavedText(const std::vector<std::string>& lines);

// The lines of the saved file as read back (CR LF, CR or LF end a line; the final line end adds
// no empty line): what a front end prints line by line.
std::vector<std::string> SavedLines(const std::vector<std::string>& lines);

}  // namespace ej
