#include "common/wide_math.h"

#include <limits>

namespace ej {
namespace {

// An unsigned 128-bit value as two 64-bit halves.
struct U128 {
  uint64_t High = 0;
  uint64_t Low = 0;
};

// The full product of two 64-bit values, from four 32-bit partial products.
U128 Multiply(uint64_t a, uint64_t b) {
  const uint64_t aLow = a & 0xFFFFFFFFu;
  const uint64_t aHigh = a >> 32;
  const uint64_t bLow = b & 0xFFFFFFFFu;
  const uint64_t bHigh = b >> 32;
  const uint64_t lowLow = aLow * bLow;
  const uint64_t lowHigh = aLow * bHigh;
  const uint64_t highLow = aHigh * bLow;
  const uint64_t highHigh = aHigh * bHigh;
  const uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
  U128 product;
  product.Low = (middle << 32) | (lowLow & 0xFFFFFFFFu);
  product.High = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
  return product;
}

// Quotient and remainder of a 128-bit value by a 64-bit one, one bit at a time. The quotient is
// needed only when it fits 64 bits, which the caller checks first (High < divisor).
void Divide(U128 n, uint64_t divisor, uint64_t& quotient, uint64_t& remainder) {
  uint64_t rest = n.High;
  quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (rest >> 63) != 0;
    rest = (rest << 1) | ((n.Low >> bit) & 1);
    quotient <<= 1;
    if (carry || rest >= divisor) {
      rest -= divisor;
      quotient |= 1;
    }
  }
  remainder = rest;
}

uint64_t Magnitude(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

std::optional<int64_t> MulDivRounded(int64_t a, int64_t b, int64_t d) {
  if (d == 0) return std::nullopt;
  const bool negative = a != 0 && b != 0 && (((a < 0) != (b < 0)) != (d < 0));
  const U128 product = Multiply(Magnitude(a), Magnitude(b));
  const uint64_t divisor = Magnitude(d);
  if (product.High >= divisor) return std::nullopt;  // the quotient needs more than 64 bits
  uint64_t quotient = 0;
  uint64_t remainder = 0;
  if (product.High == 0) {
    // The usual case, amounts of a shop: the product fits 64 bits and the machine divides it.
    quotient = product.Low / divisor;
    remainder = product.Low % divisor;
  } else {
    Divide(product, divisor, quotient, remainder);
  }
  // Ties away from zero: round up when the remainder is at least half the divisor.
  if (remainder >= divisor - remainder) {
    if (quotient == std::numeric_limits<uint64_t>::max()) return std::nullopt;
    ++quotient;
  }
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (quotient > limit) return std::nullopt;
  return negative ? static_cast<int64_t>(0 - quotient) : static_cast<int64_t>(quotient);
}

}  // namespace ej
