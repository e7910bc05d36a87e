#include "common/amount.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "common/journal_error.h"
#include "common/wide_math.h"

namespace ej {
namespace {

// value / step rounded to the nearest integer, ties away from zero. A plain division: its
// quotient always fits and its remainder is below the step. REQUIRES: step > 0.
int64_t DivideRounded(int64_t value, int64_t step) {
  const int64_t quotient = value / step;
  const int64_t remainder = value % step;
  if (remainder >= step - remainder) return quotient + 1;
  if (-remainder >= step + remainder) return quotient - 1;
  return quotient;
}

// A computed amount; none (out of range) is an overflow.
Amount Checked(std::optional<int64_t> raw) {
  if (!raw) ThrowIntegerOverflow();
  return Amount::FromRaw(*raw);
}

int64_t StepOf(int decimals) {
  int64_t step = 1;
  for (int d = decimals; d < 4; ++d) step *= 10;
  return step;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void ThrowIntegerOverflow() { throw JournalError("Integer overflow"); }

Amount ParseAmount(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  size_t end = text.size();
  while (end > pos && text[end - 1] == ' ') --end;
  text = text.substr(pos, end - pos);

  bool negative = false;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr uint64_t kMaxUnits = std::numeric_limits<int64_t>::max();
  // Below this no digit can overflow: the exact test is left for the rare long number.
  constexpr uint64_t kSafeUnits = (kMaxUnits - 9) / 10;
  uint64_t units = 0;
  int digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    if (units > kSafeUnits && units > (kMaxUnits - digit) / 10) return Amount();
    units = units * 10 + digit;
  }
  uint64_t fraction = 0;
  int decimals = 0;
  bool roundUp = false;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits, ++decimals) {
      if (decimals < 4) {
        fraction = fraction * 10 + static_cast<uint64_t>(text[i] - '0');
      } else if (decimals == 4) {
        roundUp = text[i] >= '5';
      }
    }
  }
  if (i != text.size() || digits == 0) return Amount();
  static constexpr uint64_t kFractionScale[] = {10000, 1000, 100, 10, 1};
  fraction *= kFractionScale[std::min(decimals, 4)];
  // The reader's rule: a value out of range reads 0.
  const uint64_t magnitudeLimit = negative ? uint64_t{1} << 63 : kMaxUnits;
  const uint64_t scale = Amount::kScale;
  const uint64_t tail = fraction + (roundUp ? 1 : 0);
  // Whole units below this always fit, whatever the fraction: the exact test is for the rare
  // long number.
  constexpr uint64_t kSafeWhole = kMaxUnits / Amount::kScale - 1;
  if (units > kSafeWhole && units > (magnitudeLimit - tail) / scale) return Amount();
  const uint64_t magnitude = units * scale + tail;
  return Amount::FromRaw(negative ? static_cast<int64_t>(0 - magnitude)
                                  : static_cast<int64_t>(magnitude));
}

Amount MulDiv(Amount a, Amount b, int64_t divisor) {
  if (divisor > std::numeric_limits<int64_t>::max() / Amount::kScale ||
      divisor < std::numeric_limits<int64_t>::min() / Amount::kScale) {
    ThrowIntegerOverflow();
  }
  return Checked(MulDivRounded(a.Raw(), b.Raw(), divisor * Amount::kScale));
}

Amount PercentOf(Amount a, Amount b) {
  return Checked(MulDivRounded(a.Raw(), 100 * Amount::kScale, b.Raw()));
}

Amount RoundAmount(Amount value, int decimals) {
  const int64_t step = StepOf(decimals);
  const int64_t steps = DivideRounded(value.Raw(), step);
  if (steps > std::numeric_limits<int64_t>::max() / step ||
      steps < std::numeric_limits<int64_t>::min() / step) {
    ThrowIntegerOverflow();
  }
  return Amount::FromRaw(steps * step);
}

namespace {

// The value in units of the last decimal written. The usual widths get a constant divisor, which
// the compiler turns into a multiplication: a division costs more than writing the digits.
int64_t ScaledTo(Amount value, int decimals) {
  switch (decimals) {
    case 4:
      return value.Raw();
    case 2:
      return DivideRounded(value.Raw(), 100);
    default:
      return DivideRounded(value.Raw(), StepOf(decimals));
  }
}

}  // namespace

size_t WriteAmount(Amount value, int decimals, char* out) {
  const int64_t scaled = ScaledTo(value, decimals);
  const bool negative = scaled < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : scaled;
  // Digits from the last one leftwards, the decimal point after `decimals` of them.
  char digits[kMaxAmountText];
  size_t count = 0;
  for (int d = 0; d < decimals; ++d, magnitude /= 10) {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
  }
  if (decimals > 0) digits[count++] = '.';
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  size_t length = 0;
  if (negative) out[length++] = '-';
  while (count > 0) out[length++] = digits[--count];
  return length;
}

size_t WriteQuantity(Amount value, char* out) {
  size_t length = WriteAmount(value, 4, out);
  while (out[length - 1] == '0') --length;
  if (out[length - 1] == '.') --length;
  return length;
}

std::string FormatAmount(Amount value, int decimals) {
  char text[kMaxAmountText];
  return std::string(text, WriteAmount(value, decimals, text));
}

}  // namespace ej
