/*
 * Byte-wise helpers for journal lines in Windows-1250. Each reads the bytes as given, not as
 * characters of an encoding, so bytes above 127 pass unchanged.
 */
#include "common/text.h"

namespace ej {

std::string CenterText(std::string_view text, int width) {
  const int length = static_cast<int>(text.size());
  if (length > width) return std::string(text);
  // "AB" in 5: before = 3 / 2 = 1, after = 5 - 2 - 1 = 2, giving " AB  ".
  const int before = (width - length) / 2;
  std::string out(static_cast<size_t>(before), ' ');
  out += text;
  out.append(static_cast<size_t>(width - length - before), ' ');
  return out;
}

int CountOccurrences(std::string_view text, std::string_view pattern) {
  if (pattern.empty() || pattern.size() > text.size()) return 0;
  int count = 0;
  // Searching again from pos + 1 rather than past the match counts overlaps: "AA" in "AAAA" is
  // found at 0, 1 and 2.
  for (size_t pos = text.find(pattern); pos != std::string_view::npos;
       pos = text.find(pattern, pos + 1)) {
    ++count;
  }
  return count;
}

std::string_view LastWord(std::string_view text) {
  const size_t blank = text.rfind(' ');
  return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

bool IsDashLine(std::string_view line) { return Trim(line) == kDashes40; }

std::string_view Mid(std::string_view text, size_t pos, size_t count) {
  // substr throws for a position past the end, so that case returns empty here; substr itself cuts
  // a count that runs past the end.
  if (pos >= text.size()) return {};
  return text.substr(pos, count);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::string EscapeControls(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 128 and up are kept. A LF (10) becomes \x0A from its two hex digits, 0 and A.
    if (byte >= 32 && byte != 127) {
      escaped += c;
      continue;
    }
    escaped += "\\x";
    escaped += kHex[byte >> 4];
    escaped += kHex[byte & 15];
  }
  return escaped;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace ej
