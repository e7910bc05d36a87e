// A result as a saved text file holds it: every result line followed by CR LF, in Windows-1250,
// without a byte-order mark. A result line that holds line breaks (the currency text of a
// periodic report) becomes several lines of the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ej {

// The bytes of the saved file. REQUIRES: the lines are Windows-1250 text.
std::string SavedText(const std::vector<std::string>& lines);

// The lines of the saved file as read back (CR LF, CR or LF end a line; the final line end adds
// no empty line): what a front end prints line by line.
std::vector<std::string> SavedLines(const std::vector<std::string>& lines);

}  // namespace ej
