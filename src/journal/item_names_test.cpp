/*
 * Checks that ItemNameNumbers gives each distinct name one number, counting from 0 in the order
 * first met, and compares names byte for byte.
 */
#include "journal/item_names.h"

#include <gtest/gtest.h>

#include <string>

namespace ej {
namespace {

TEST(ItemNamesTest, EachDistinctNameOnceInTheOrderFirstMet) {
  ItemNameNumbers numbers;
  std::vector<uint32_t> numbered;
  // The empty name is a name of its own: it takes number 3 and gets 3 again when met a second
  // time.
  for (const char* name : {"MLEKO", "CHLEB", "MLEKO", "mleko", "", "CHLEB", ""}) {
    numbered.push_back(numbers.Number(name));
  }
  EXPECT_EQ(numbered, (std::vector<uint32_t>{0, 1, 0, 2, 3, 1, 3}));
  EXPECT_EQ(std::move(numbers).Names(),
            (std::vector<std::string_view>{"MLEKO", "CHLEB", "mleko", ""}))
      << "byte for byte: letter case makes another name";
}

// The table grows past its first size many times over; every name keeps its own number.
TEST(ItemNamesTest, ManyNamesKeepTheirNumbers) {
  std::vector<std::string> texts;
  for (int n = 0; n < 5000; ++n) texts.push_back("NAME " + std::to_string(n));
  ItemNameNumbers numbers;
  // Rounds 2 and 3 meet only known names, so they must return the numbers of round 1 and add none.
  for (int round = 0; round < 3; ++round) {
    for (size_t n = 0; n < texts.size(); ++n) ASSERT_EQ(numbers.Number(texts[n]), n) << round;
  }
  EXPECT_EQ(std::move(numbers).Names().size(), 5000u);
}

}  // namespace
}  // namespace ej
