// Text helpers for 8-bit journal text (Windows-1250 bytes), compared byte for byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ej {

// The 40 EN DASH characters (byte 0x96) that separate sections of a printout.
inline constexpr std::string_view kDashes40 =
    "\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96"
    "\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96\x96";

// Journal lines are printed 42 columns wide.
inline constexpr int kLineWidth = 42;

namespace detail {

// Bit 7 of a byte of the result is set when that byte of `word` is above 32. Lines are trimmed
// eight bytes at a time: a journal line starts with up to 36 blanks and ends with more.
inline uint64_t BytesAbove32(uint64_t word) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr uint64_t kAdd = 0x5F5F5F5F5F5F5F5Full;  // 95 + a byte of 33 or more sets bit 7
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  return (word | ((word & kLow7) + kAdd)) & kHigh;
}

inline uint64_t LoadWord(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

}  // namespace detail

// Removes every leading and trailing character with a code from 0 to 32.
inline std::string_view Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    for (; begin + 8 <= end; begin += 8) {
      if (const uint64_t kept = detail::BytesAbove32(detail::LoadWord(text.data() + begin))) {
        begin += static_cast<size_t>(std::countr_zero(kept)) / 8;
        break;
      }
    }
    for (; end >= begin + 8; end -= 8) {
      if (const uint64_t kept = detail::BytesAbove32(detail::LoadWord(text.data() + end - 8))) {
        end -= static_cast<size_t>(std::countl_zero(kept)) / 8;
        break;
      }
    }
  }
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

// A text longer than `width` unchanged; otherwise (width - length) / 2 blanks, the text and
// blanks up to `width` (the odd blank goes to the right).
std::string CenterText(std::string_view text, int width = kLineWidth);

// Positions at which `pattern` occurs in `text`, overlapping ones counted; 0 for an empty pattern.
int CountOccurrences(std::string_view text, std::string_view pattern);

// CountOccurrences(text, pattern) > 0, without counting: false for an empty pattern.
inline bool ContainsText(std::string_view text, std::string_view pattern) {
  return !pattern.empty() && text.find(pattern) != std::string_view::npos;
}

// The characters after the last blank (code 32) up to the end; the whole text without a blank.
std::string_view LastWord(std::string_view text);

// The line trimmed equals the 40-dash rule.
bool IsDashLine(std::string_view line);

// `count` characters from `pos` (0-based); what lies outside the text is left out.
std::string_view Mid(std::string_view text, size_t pos, size_t count);

// Splits text into lines: CR LF, a lone CR or a lone LF ends a line; a final line break adds no
// empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Calls visit(line) for every line SplitLines would give, without holding them all.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    visit(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) visit(text.substr(start));
}

// The text with control characters (bytes below 32, and 127) shown as \xNN, so that a file name
// holding a line break stays on one line of a message.
std::string EscapeControls(std::string_view text);

// ASCII letters a-z as A-Z, other bytes unchanged.
std::string AsciiUpper(std::string_view text);

}  // namespace ej
