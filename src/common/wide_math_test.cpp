/*
 * Tests MulDivRounded on hand-picked edges. Where the compiler has __int128, it also checks it
 * against a native reference on random values.
 */
#include "common/wide_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace ej {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(WideMathTest, RoundsOnceTiesAwayFromZeroAtTheEdges) {
  // Ties come from 7 / 2 = 3.5 under every mix of signs, and all round away from zero to 4 or -4.
  // kMin * -1 overflows by one, and kMax * kMax / kMax needs a 126-bit product.
  const struct {
    int64_t a, b, d;
    std::optional<int64_t> result;
  } cases[] = {
      {7, 1, 2, 4},
      {-7, 1, 2, -4},
      {7, -1, 2, -4},
      {7, 1, -2, -4},
      {-7, -1, -2, -4},
      {5, 1, 3, 2},
      {4, 1, 3, 1},
      {-4, 1, 3, -1},
      {0, kMax, 7, 0},
      {kMax, 0, -7, 0},
      {1, 1, 3, 0},
      {-1, 1, 3, 0},
      {kMax, 1, 1, kMax},
      {kMin, 1, 1, kMin},
      {kMin, -1, 1, std::nullopt},
      {kMax, kMax, kMax, kMax},
      {kMin, kMin, kMin, kMin},
      {kMax, 2, 1, std::nullopt},
      {kMax, 2, 2, kMax},
      {kMax, kMax, 1, std::nullopt},
      {1, 1, 0, std::nullopt},
      {kMax, 3, 4, 6917529027641081855},  // the product needs 66 bits
      {kMin, 3, -4, 6917529027641081856},
      {123456789, 987654321, 10000, 12193263111264},  // 12193263111263.5269 rounds up
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MulDivRounded(c.a, c.b, c.d), c.result) << c.a << " * " << c.b << " / " << c.d;
  }
}

#ifdef __SIZEOF_INT128__
// Where the compiler has a 128-bit integer, it checks the portable code on many values.
TEST(WideMathTest, AgreesWithNative128BitArithmetic) {
  // A fixed seed repeats the same values on every run, so a failure can be traced.
  std::mt19937_64 random(12);
  for (int i = 0; i < 200000; ++i) {
    const int shift = static_cast<int>(random() % 64);
    // Shifting a random word right by 0 to 63 bits gives magnitudes of every width and keeps the
    // sign.
    const int64_t a = static_cast<int64_t>(random()) >> (random() % 64);
    const int64_t b = static_cast<int64_t>(random()) >> shift;
    int64_t d = static_cast<int64_t>(random()) >> (random() % 64);
    // A zero divisor is replaced, since the reference divides by it.
    if (d == 0) d = 1;
    const __int128 product = static_cast<__int128>(a) * b;
    const bool negative = (product < 0) != (d < 0);
    const __int128 n = product < 0 ? -product : product;
    const __int128 m = d < 0 ? -static_cast<__int128>(d) : d;
    __int128 q = n / m;
    // Rounding the magnitudes by comparing twice the remainder with the divisor gives ties away
    // from zero, the rule MulDivRounded keeps.
    if ((n % m) * 2 >= m) ++q;
    if (negative) q = -q;
    const bool fits = q >= kMin && q <= kMax;
    const auto portable = MulDivRounded(a, b, d);
    ASSERT_EQ(portable.has_value(), fits) << a << " * " << b << " / " << d;
    if (fits) {
      ASSERT_EQ(*portable, static_cast<int64_t>(q)) << a << " * " << b << " / " << d;
    }
  }
}
#endif

}  // namespace
}  // namespace ej
