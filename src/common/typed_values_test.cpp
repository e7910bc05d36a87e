/*
 * Checks which typed amounts and times are taken and which are refused, covering each shape the
 * readers reject.
 */
#include "common/typed_values.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

TEST(TypedValuesTest, Amounts) {
  const struct {
    const char* typed;
    const char* amount;  // nullptr: refused
  } cases[] = {
      {"44.46", "44.46"}, {"44,46", "44.46"},
      {"44", "44"},       {"0,5", "0.5"},
      {"-3.5", "-3.5"},   {"44.", nullptr},
      {".5", nullptr},    {"1.234", nullptr},
      {"1 000", nullptr}, {"", nullptr},
      {"-", nullptr},     {"12a", nullptr},
      {"1.2.3", nullptr}, {"123456789012345", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<Amount> amount = TypedAmount(c.typed);
    if (c.amount == nullptr) {
      EXPECT_FALSE(amount.has_value()) << c.typed;
    } else {
      // The expected value is read by ParseAmount from its dotted form, so a comma entry must
      // equal its dotted twin.
      EXPECT_EQ(amount, ParseAmount(c.amount)) << c.typed;
    }
  }
}

TEST(TypedValuesTest, Times) {
  EXPECT_EQ(TypedTime("00:00"), 0);
  EXPECT_EQ(TypedTime("23:59"), 23 * 60 + 59);
  EXPECT_EQ(TypedTime("08:05"), 8 * 60 + 5);
  // Refused: hours or minutes out of range, one-digit fields, a dot in place of the colon, and a
  // sixth character.
  for (const char* refused : {"24:00", "12:60", "8:05", "08.05", "08:5", "", "ab:cd", "08:050"}) {
    EXPECT_FALSE(TypedTime(refused).has_value()) << refused;
  }
}

}  // namespace
}  // namespace ej
