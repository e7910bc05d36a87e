/*
 * Parses a 32-bit signed decimal made only of an optional sign and digits, with three outcomes for
 * bad text. TryParseInteger returns nothing, ParseInteger returns 0, and StrToInt throws a
 * JournalError that quotes the text.
 */
#include "common/integer.h"

#include <limits>
#include <string>

#include "common/journal_error.h"
#include "common/text.h"

namespace ej {

std::optional<int32_t> TryParseInteger(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Empty text and a lone sign are rejected.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Stops once the value passes 2147483648, the magnitude of the lowest int32, so long digit
    // runs cannot overflow the int64.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Only the positive side can still be out of range: "2147483648" fails here, while "-2147483648"
  // passes.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t ParseInteger(std::string_view text) { return TryParseInteger(text).value_or(0); }

int32_t StrToInt(std::string_view text) {
  if (auto value = TryParseInteger(text)) return *value;
  throw JournalError("'" + EscapeControls(text) + "' is not a valid integer value");
}

}  // namespace ej
