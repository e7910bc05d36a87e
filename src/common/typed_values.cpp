/*
 * Reads a typed amount or time strictly: any character outside the expected shape refuses the
 * whole text. The amount is handed on to ParseAmount in dotted form.
 */
#include "common/typed_values.h"

#include <string>

namespace ej {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Amount> TypedAmount(std::string_view text) {
  size_t i = text.starts_with('-') ? 1 : 0;
  const size_t whole = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  // Up to 18 digits of whole units fit the amount range whatever the decimals.
  if (i == whole || i - whole > 14) return std::nullopt;
  // For "44,46" this keeps "44", and ".46" is added below. A lone "-" never gets here, since it
  // has no digit.
  std::string dotted(text.substr(0, i));
  if (i < text.size()) {
    if (text[i] != '.' && text[i] != ',') return std::nullopt;
    const std::string_view decimals = text.substr(i + 1);
    // "44." and "1.234" are refused here. "1.2.3" fails in the loop below, because '.' is not a
    // digit.
    if (decimals.empty() || decimals.size() > 2) return std::nullopt;
    for (const char c : decimals) {
      if (!IsDigit(c)) return std::nullopt;
    }
    dotted += '.';
    dotted += decimals;
  }
  return ParseAmount(dotted);
}

std::optional<uint16_t> TypedTime(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  for (const size_t i : {0, 1, 3, 4}) {
    if (!IsDigit(text[i])) return std::nullopt;
  }
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  // "08:05" gives 8 * 60 + 5 = 485.
  return static_cast<uint16_t>(hours * 60 + minutes);
}

}  // namespace ej
