// The SHA256SUMS file of an archived card folder, in the form sha256sum writes and `sha256sum -c`
// reads, run in the card folder: a line per file, its hash, two blanks and its path relative to
// the card folder ("/"-separated), sorted by path. A path holding a backslash or a line break is
// written escaped ("\\", "\n") on a line that starts with a backslash, as sha256sum does.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ej {

inline constexpr const char* kSumsFileName = "SHA256SUMS";

// Path -> hash (64 lower-case hexadecimal digits), in byte order of the paths.
using FileSums = std::map<std::string, std::string>;

std::string FormatSums(const FileSums& sums);

struct ParsedSums {
  FileSums Sums;
  std::vector<size_t> BadLines;  // 1-based numbers of the lines that are no hash and path
};
ParsedSums ParseSums(std::string_view text);

}  // namespace ej
