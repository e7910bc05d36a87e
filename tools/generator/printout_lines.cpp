/*
 * Formats the pieces of a register's printout lines, turns typed UTF-8 into the journal's
 * Windows-1250, and does the date arithmetic and random hex the generator needs; each function
 * stands alone and keeps no state.
 */
#include "generator/printout_lines.h"

#include "common/cp1250.h"
#include "common/text.h"

namespace ej::generator {

std::string Cp(std::string_view utf8) { return Utf8ToCp1250(utf8); }

std::string Money(int64_t cents) {
  // Works on the magnitude and adds the sign at the end, so -50 gives "0.50" and then "-0.50"; the
  // cents always take two digits, so 5 gives "0.05".
  const int64_t magnitude = cents < 0 ? -cents : cents;
  std::string text = std::to_string(magnitude / 100) + ".";
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return cents < 0 ? "-" + text : text;
}

std::string Digits(int64_t value, int width) {
  std::string text = std::to_string(value);
  // Only pads: Digits(7, 3) is "007", but Digits(12345, 3) stays "12345", untruncated.
  return text.size() < static_cast<size_t>(width) ? std::string(width - text.size(), '0') + text
                                                  : text;
}

std::string Pad(std::string_view left, std::string_view right) {
  const size_t used = left.size() + right.size();
  // With "PTU A" and "23.00%" (11 bytes) the gap is 31 blanks, giving 42; if the two texts reach
  // the width, one blank still separates them and the line runs longer.
  const size_t gap = used < static_cast<size_t>(kLineWidth) ? kLineWidth - used : 1;
  std::string line(left);
  line.append(gap, ' ');
  line += right;
  return line;
}

std::string DashRule() { return " " + std::string(kDashes40) + " "; }

std::string DateText(DateTime date) { return FormatDateTime("dd-MM-yyyy", date); }

DateTime AddDays(DateTime date, int64_t days) { return DateTime::FromDays(date.Days() + days); }

// Day 0, 30.12.1899, was a Saturday.
bool IsSunday(DateTime date) { return date.Days() % 7 == 1; }

std::string Hex(Random& random, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  // Each digit draws one Next() from `random`, so the digit count moves the sequence that later
  // draws see.
  for (int i = 0; i < digits; ++i) text += kHex[random.Below(16)];
  return text;
}

}  // namespace ej::generator
