/*
 * Reads values that end a day-file line; every reader works from the line's last word except
 * TrailingTime, which looks only at its last six characters.
 */
#include "journal/line_readers.h"

#include <string>

#include "common/integer.h"
#include "common/text.h"

namespace ej {

int32_t TrailingInteger(std::string_view line) { return ParseInteger(LastWord(line)); }

Amount TrailingRate(std::string_view line) {
  std::string rate;
  for (char c : LastWord(line)) {
    if (c != '%') rate += c;
  }
  return ParseAmount(rate);
}

Amount TrailingAmount(std::string_view line) { return ParseAmount(LastWord(line)); }

uint16_t TrailingTime(std::string_view line) {
  if (line.size() < 6) return kNoTime;
  // "KASJER 1 23:59" leaves " 23:59", giving 23 * 60 + 59 = 1439; "00:00" alone is under six
  // characters and gives kNoTime.
  const std::string_view t = line.substr(line.size() - 6);
  auto digit = [&t](size_t i) { return t[i] >= '0' && t[i] <= '9' ? t[i] - '0' : -1; };
  if (t[0] != ' ' || t[3] != ':') return kNoTime;
  const int h1 = digit(1), h2 = digit(2), m1 = digit(4), m2 = digit(5);
  if (h1 < 0 || h2 < 0 || m1 < 0 || m2 < 0) return kNoTime;
  const int hours = h1 * 10 + h2;
  const int minutes = m1 * 10 + m2;
  if (hours > 23 || minutes > 59) return kNoTime;
  return static_cast<uint16_t>(hours * 60 + minutes);
}

}  // namespace ej
