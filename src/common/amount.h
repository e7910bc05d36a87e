// Fixed-point money, quantities and VAT rates: the value times 10000 in a signed 64-bit integer.
// No binary floating point ever touches an amount. Arithmetic never wraps: a result outside the
// range raises JournalError "Integer overflow", since a wrong figure printed as right would be
// the worst thing this program could do.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace ej {

// Throws JournalError "Integer overflow".
[[noreturn]] void ThrowIntegerOverflow();

constexpr int64_t CheckedAdd(int64_t a, int64_t b) {
  if ((b > 0 && a > std::numeric_limits<int64_t>::max() - b) ||
      (b < 0 && a < std::numeric_limits<int64_t>::min() - b)) {
    ThrowIntegerOverflow();
  }
  return a + b;
}

constexpr int64_t CheckedSubtract(int64_t a, int64_t b) {
  if ((b < 0 && a > std::numeric_limits<int64_t>::max() + b) ||
      (b > 0 && a < std::numeric_limits<int64_t>::min() + b)) {
    ThrowIntegerOverflow();
  }
  return a - b;
}

class Amount {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Amount() = default;
  static constexpr Amount FromRaw(int64_t raw) { return Amount(raw); }

  constexpr int64_t Raw() const { return raw_; }
  constexpr bool IsZero() const { return raw_ == 0; }

  constexpr Amount operator+(Amount other) const { return Amount(CheckedAdd(raw_, other.raw_)); }
  constexpr Amount operator-(Amount other) const {
    return Amount(CheckedSubtract(raw_, other.raw_));
  }
  constexpr Amount& operator+=(Amount other) {
    raw_ = CheckedAdd(raw_, other.raw_);
    return *this;
  }
  constexpr auto operator<=>(const Amount&) const = default;

 private:
  constexpr explicit Amount(int64_t raw) : raw_(raw) {}
  int64_t raw_ = 0;
};

// Reads optional blanks, an optional sign, digits with an optional "." and decimals (at least one
// digit in all) and optional blanks. More than four decimals round to four, ties away from zero.
// Anything else, or a value out of range, reads 0.
Amount ParseAmount(std::string_view text);

// a * b / divisor computed exactly and rounded once to the nearest 0.0001, ties away from zero.
// Throws "Integer overflow" when the result is out of range. REQUIRES: divisor != 0.
Amount MulDiv(Amount a, Amount b, int64_t divisor);

// a / b * 100 (a percentage share) rounded once to the nearest 0.0001, ties away from zero.
// Throws "Integer overflow" when the result is out of range. REQUIRES: b is not zero.
Amount PercentOf(Amount a, Amount b);

// The amount with `decimals` (0 to 4) decimals, rounded ties away from zero, "." as separator,
// no thousands separator, "-" for negatives; a value that rounds to zero has no sign.
std::string FormatAmount(Amount value, int decimals);

// Writes FormatAmount(value, decimals) to `out`, which holds kMaxAmountText bytes, and returns
// its length: for the hot paths that print an amount per line.
inline constexpr size_t kMaxAmountText = 32;
size_t WriteAmount(Amount value, int decimals, char* out);

// Writes a quantity the way the tables show it, up to four decimals without the zeros that end
// them (and without a lone point), to `out`, which holds kMaxAmountText bytes; returns its length.
size_t WriteQuantity(Amount value, char* out);

// The amount rounded to `decimals` decimals, as FormatAmount would print it; "Integer overflow"
// when that rounding leaves the range.
Amount RoundAmount(Amount value, int decimals);

}  // namespace ej
