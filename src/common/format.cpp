/*
 * Fills a printf-like pattern with typed arguments: %d takes an integer, %s text and %f an Amount.
 * Each conversion may carry "-" for left alignment, a width and a precision, and "%%" writes one
 * percent sign. Format copies literal runs and has ReadConversion parse each conversion. Convert
 * then writes the argument into one shared scratch buffer, whose view is appended with padding
 * before the next conversion reuses it. A wrong argument type, too few arguments, an unterminated
 * conversion or a %d precision above 40 throws std::invalid_argument.
 */
#include "common/format.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace ej {
namespace {

struct Conversion {
  bool leftAlign = false;
  // -1 means no width, which makes padding negative so nothing is added.
  int width = -1;
  // -1 means no precision; "%.d" sets it to 0.
  int precision = -1;
  char type = 0;
};

// Reads one conversion after its "%"; returns the position after its type character.
size_t ReadConversion(std::string_view pattern, size_t pos, Conversion& conversion) {
  if (pos < pattern.size() && pattern[pos] == '-') {
    conversion.leftAlign = true;
    ++pos;
  }
  auto readNumber = [&](int& target) {
    // Leaves target as it was when no digit follows, so a missing width stays -1.
    if (pos >= pattern.size() || pattern[pos] < '0' || pattern[pos] > '9') return;
    target = 0;
    while (pos < pattern.size() && pattern[pos] >= '0' && pattern[pos] <= '9') {
      target = target * 10 + (pattern[pos++] - '0');
    }
  };
  readNumber(conversion.width);
  if (pos < pattern.size() && pattern[pos] == '.') {
    ++pos;
    conversion.precision = 0;
    readNumber(conversion.precision);
  }
  // A pattern that ends inside a conversion, such as "abc%5", has no type character.
  if (pos >= pattern.size()) throw std::invalid_argument("Format: unterminated conversion");
  // Any character is taken as the type here; Convert throws for one it does not handle.
  conversion.type = pattern[pos];
  return pos + 1;
}

// Numbers are written into a scratch buffer, so that a line costs no string per conversion.
constexpr int kMaxPrecision = 40;
using Scratch = std::array<char, kMaxPrecision + kMaxAmountText>;

// Writes digits backwards from the end of scratch, so the view ends at the buffer's end and needs
// no reversal.
std::string_view WriteInteger(int64_t value, int precision, Scratch& scratch) {
  if (precision > kMaxPrecision) throw std::invalid_argument("Format: precision too large");
  const bool negative = value < 0;
  // Negates in unsigned arithmetic so that the lowest int64_t, whose magnitude has no int64_t
  // form, still gets its digits.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  size_t at = scratch.size();
  int digits = 0;
  do {
    scratch[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  // Precision is a minimum digit count: 42 with %.5d gives 00042, and the minus sign goes before
  // the zeros.
  for (; digits < precision; ++digits) scratch[--at] = '0';
  if (negative) scratch[--at] = '-';
  return std::string_view(scratch.data() + at, scratch.size() - at);
}

std::string_view Convert(const Conversion& conversion, const FormatArg& arg, Scratch& scratch) {
  const auto& value = arg.Value();
  switch (conversion.type) {
    case 'd':
      if (const auto* number = std::get_if<int64_t>(&value)) {
        return WriteInteger(*number, conversion.precision, scratch);
      }
      break;
    case 's':
      if (const auto* text = std::get_if<std::string_view>(&value)) {
        std::string_view cut = *text;
        // "%.3s" keeps the first 3 bytes; the view points into the argument, not into scratch.
        if (conversion.precision >= 0 && static_cast<int>(cut.size()) > conversion.precision) {
          cut = cut.substr(0, static_cast<size_t>(conversion.precision));
        }
        return cut;
      }
      break;
    case 'f':
      if (const auto* amount = std::get_if<Amount>(&value)) {
        // No precision means 2 decimals, and more than 4 is cut to 4, so %.6f writes 4.
        const int decimals = conversion.precision < 0 ? 2 : std::min(conversion.precision, 4);
        return std::string_view(scratch.data(), WriteAmount(*amount, decimals, scratch.data()));
      }
      break;
  }
  // Reached by an unknown type character or by an argument of another kind, such as %d given text.
  throw std::invalid_argument("Format: argument does not match its conversion");
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  // Room for most lines at once; a short pattern stays within the string's own small buffer.
  out.reserve(pattern.size() * 2);
  Scratch scratch;
  // Arguments are taken in order, one per conversion; any left over are ignored.
  auto next = args.begin();
  for (size_t pos = 0; pos < pattern.size();) {
    if (pattern[pos] != '%') {
      const size_t next = std::min(pattern.find('%', pos), pattern.size());
      out.append(pattern, pos, next - pos);
      pos = next;
      continue;
    }
    // Checked before parsing so that "%%" uses no argument.
    if (pos + 1 < pattern.size() && pattern[pos + 1] == '%') {
      out += '%';
      pos += 2;
      continue;
    }
    Conversion conversion;
    pos = ReadConversion(pattern, pos + 1, conversion);
    if (next == args.end()) throw std::invalid_argument("Format: too few arguments");
    // text may point into scratch, so it is appended before the next Convert overwrites it.
    const std::string_view text = Convert(conversion, *next++, scratch);
    // Width 5 with "42" gives padding 3: three spaces before, or after when "-" is set.
    const int padding = conversion.width - static_cast<int>(text.size());
    if (padding > 0 && !conversion.leftAlign) out.append(static_cast<size_t>(padding), ' ');
    out += text;
    if (padding > 0 && conversion.leftAlign) out.append(static_cast<size_t>(padding), ' ');
  }
  return out;
}

}  // namespace ej
