/*
 * Tests Amount's reading, printing and checked arithmetic by comparing raw values, which hold the
 * value times 10000. The cases cover the number forms the journal uses, the exact ends of the
 * 64-bit range, inputs that are rejected and read 0, and rounding of ties away from zero. Printing
 * is checked against MulDivRounded as an exact reference. Every out-of-range sum, product, share
 * or rounding must raise the JournalError "Integer overflow".
 */
#include "common/amount.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/journal_error.h"
#include "common/wide_math.h"

namespace ej {
namespace {

// A text and the raw value it must read to, e.g. "12" reads 120000.
struct ParseCase {
  const char* text;
  int64_t raw;
};

TEST(AmountTest, ParsesTheJournalNumberForms) {
  // The fifth decimal rounds the fourth: "1.23455" ends in a tie and goes up to 12346, "0.00005"
  // reads 1, and "-0.00004" rounds to 0.
  const ParseCase cases[] = {
      {"0", 0},
      {"12", 120000},
      {"-3.5", -35000},
      {"+2.25", 22500},
      {"5.", 50000},
      {".5", 5000},
      {"  7.10  ", 71000},
      {"1.23456", 12346},
      {"1.23455", 12346},
      {"1.23454", 12345},
      {"-1.23455", -12346},
      {"0.00005", 1},
      {"-0.00004", 0},
      {"123456.7890", 1234567890},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseAmount(c.text).Raw(), c.raw) << c.text;
  }
}

// The ends of the range read exactly; one step past them is out of range and reads 0.
TEST(AmountTest, TheEndsOfTheRangeRead) {
  // The raw maximum 9223372036854775807 reads as 922337203685477.5807; the minimum has one more
  // unit on the negative side.
  const int64_t max = std::numeric_limits<int64_t>::max();
  const int64_t min = std::numeric_limits<int64_t>::min();
  const struct {
    const char* text;
    int64_t raw;
  } cases[] = {
      {"922337203685477.5807", max},
      {"922337203685477.58069", max},  // the fifth decimal rounds down
      {"922337203685477.5808", 0},
      {"922337203685477.58075", 0},  // rounds up past the end
      {"-922337203685477.5808", min},
      {"-922337203685477.5809", 0},
      {"922337203685476", 9223372036854760000},
      {"922337203685478", 0},
      {"-922337203685477", -9223372036854770000},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseAmount(c.text).Raw(), c.raw) << c.text;
}

TEST(AmountTest, AnythingElseReadsZero) {
  // Inner blanks, commas, exponents, a second point or sign, and a trailing percent all read 0, as
  // does a digit string too long for 64 bits.
  for (const char* text : {"", " ", ".", "-", "+", "1,5", "1e3", "1 000", "12a", "a12", "1.2.3",
                           "--1", "%", "23.00%", "99999999999999999999"}) {
    EXPECT_EQ(ParseAmount(text).Raw(), 0) << text;
  }
}

// A raw value, the number of decimals to print, and the exact text expected.
struct FormatCase {
  int64_t raw;
  int decimals;
  const char* text;
};

TEST(AmountTest, FormatsFromTheIntegerWithTiesAwayFromZero) {
  // -49 is -0.0049, which rounds to 0 and prints without a sign; -50 is -0.005, a tie that goes to
  // -0.01.
  const FormatCase cases[] = {
      {0, 2, "0.00"},       {12345, 2, "1.23"},
      {12350, 2, "1.24"},   {-12350, 2, "-1.24"},
      {-49, 2, "0.00"},     {-50, 2, "-0.01"},
      {25000, 3, "2.500"},  {5, 3, "0.001"},
      {-4, 3, "0.000"},     {123456789012, 2, "12345678.90"},
      {10000, 0, "1"},      {-15000, 0, "-2"},
      {70000, 4, "7.0000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAmount(Amount::FromRaw(c.raw), c.decimals), c.text) << c.raw;
  }
}

// Printing divides by the step of the decimals left out: at the ends of the range, around every
// tie and on both sides of zero it rounds as the exact wide division does.
TEST(AmountTest, PrintingRoundsAsTheExactDivision) {
  const int64_t max = std::numeric_limits<int64_t>::max();
  const int64_t min = std::numeric_limits<int64_t>::min();
  // Values beside the range ends, where the rounding division could overflow.
  std::vector<int64_t> raws = {max, max - 1, max - 5000, min, min + 1, min + 5000};
  // Each tie sits half a step away at one width: 5 at 3 decimals, 50 at 2, 500 at 1, 5000 and
  // 123455000 (12345.5) at 0. The values within 2 of each tie, on both sides of zero, are added.
  for (int64_t tie : {0, 5, 50, 500, 5000, 123455000}) {
    for (int64_t near = -2; near <= 2; ++near) {
      raws.push_back(tie + near);
      raws.push_back(-tie + near);
    }
  }
  for (const int64_t raw : raws) {
    for (int decimals = 0; decimals <= 4; ++decimals) {
      // The same step that StepOf uses inside amount.cpp: 10 to the power of the decimals left
      // out.
      int64_t step = 1;
      for (int d = decimals; d < 4; ++d) step *= 10;
      // The exact reference: the raw value divided once by the step with MulDivRounded's rounding.
      const int64_t exact = *MulDivRounded(raw, 1, step);
      const std::string printed = FormatAmount(Amount::FromRaw(raw), decimals);
      const std::string sign = exact < 0 ? "-" : "";
      const uint64_t magnitude = exact < 0 ? 0 - static_cast<uint64_t>(exact) : exact;
      std::string digits = std::to_string(magnitude);
      // Pads with leading zeros so a quotient smaller than one whole unit still shows a digit
      // before the point: exact 5 at 3 decimals becomes "0005", which matches "0.005" once the
      // point is removed.
      if (digits.size() < static_cast<size_t>(decimals) + 1) {
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
      }
      std::string unpointed = printed;
      std::erase(unpointed, '.');
      EXPECT_EQ(unpointed, sign + digits) << raw << " to " << decimals << " decimals";
    }
  }
}

TEST(AmountTest, ProductsAndQuotientsRoundOnceToFourDecimals) {
  // 2.99 * 10 / 100 = 0.299
  EXPECT_EQ(MulDiv(ParseAmount("2.99"), ParseAmount("10"), 100).Raw(), 2990);
  // 0.0005 * 0.5 = 0.00025 -> 0.0003 (tie away from zero); negative mirrors it
  EXPECT_EQ(MulDiv(ParseAmount("0.0005"), ParseAmount("0.5"), 1).Raw(), 3);
  EXPECT_EQ(MulDiv(ParseAmount("-0.0005"), ParseAmount("0.5"), 1).Raw(), -3);
  // 1 / 3 * 100 = 33.3333; 2 / 3 * 100 = 66.6667
  EXPECT_EQ(PercentOf(ParseAmount("1"), ParseAmount("3")).Raw(), 333333);
  EXPECT_EQ(PercentOf(ParseAmount("2"), ParseAmount("-3")).Raw(), -666667);
  // 66.665 is a tie at 2 decimals and rounds away from zero to 66.67, raw 666700.
  EXPECT_EQ(RoundAmount(ParseAmount("66.665"), 2).Raw(), 666700);
}

// Sums and products that leave the 64-bit range raise an error instead of wrapping.
TEST(AmountTest, ArithmeticOutOfRangeRaisesIntegerOverflow) {
  const Amount max = Amount::FromRaw(std::numeric_limits<int64_t>::max());
  const Amount min = Amount::FromRaw(std::numeric_limits<int64_t>::min());
  const Amount one = Amount::FromRaw(1);
  const struct {
    const char* what;
    std::function<Amount()> compute;
  } overflows[] = {
      {"max + 1", [&] { return max + one; }},
      {"min - 1", [&] { return min - one; }},
      {"min + -1", [&] { return min + Amount::FromRaw(-1); }},
      {"max - -1", [&] { return max - Amount::FromRaw(-1); }},
      {"+= past max",
       [&] {
         Amount a = max;
         a += one;
         return a;
       }},
      {"a product past the range",
       [&] { return MulDiv(max, Amount::FromRaw(2 * Amount::kScale), 1); }},
      {"a share past the range", [&] { return PercentOf(max, one); }},
      {"rounding past the range", [&] { return RoundAmount(max, 0); }},
  };
  for (const auto& c : overflows) {
    // A computation that returns instead of throwing is reported as a failure under its name.
    try {
      c.compute();
      ADD_FAILURE() << c.what;
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), "Integer overflow") << c.what;
    }
  }
  // The edges themselves are fine.
  EXPECT_EQ((max - one + one).Raw(), max.Raw());
  EXPECT_EQ((min + one - one).Raw(), min.Raw());
  // Multiplying by exactly 1 (raw kScale) and dividing by 1 gives max back without overflow.
  EXPECT_EQ(MulDiv(max, Amount::FromRaw(Amount::kScale), 1).Raw(), max.Raw());
  // -9999.4999 at 2 decimals rounds to -9999.50, close to zero and well within range.
  EXPECT_EQ(RoundAmount(Amount::FromRaw(-99994999), 2).Raw(), -99995000);
}

}  // namespace
}  // namespace ej
