#include "journal/item_names.h"

#include <gtest/gtest.h>

#include <string>

namespace ej {
namespace {

std::vector<TItem> ItemsNamed(const std::vector<std::string>& names) {
  std::vector<TItem> items(names.size());
  for (size_t i = 0; i < names.size(); ++i) items[i].Name = names[i];
  return items;
}

TEST(ItemNamesTest, EachDistinctNameOnceInTheOrderFirstMet) {
  const std::vector<std::string> texts = {"MLEKO", "CHLEB", "MLEKO", "mleko", "", "CHLEB", ""};
  std::vector<TItem> items = ItemsNamed(texts);
  const std::vector<std::string_view> names = NumberItemNames(items);
  EXPECT_EQ(names, (std::vector<std::string_view>{"MLEKO", "CHLEB", "mleko", ""}))
      << "byte for byte: letter case makes another name";
  for (const TItem& item : items) EXPECT_EQ(names.at(item.NameIndex), item.Name);
}

// The table grows past its first size many times over; every name keeps its own number.
TEST(ItemNamesTest, ManyNamesKeepTheirNumbers) {
  std::vector<std::string> texts;
  for (int round = 0; round < 3; ++round) {
    for (int n = 0; n < 5000; ++n) texts.push_back("NAME " + std::to_string(n));
  }
  std::vector<TItem> items = ItemsNamed(texts);
  const std::vector<std::string_view> names = NumberItemNames(items);
  ASSERT_EQ(names.size(), 5000u);
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].NameIndex, i % 5000) << i;
  EXPECT_TRUE(NumberItemNames(items = {}).empty());
}

}  // namespace
}  // namespace ej
