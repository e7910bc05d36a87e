#include "search/found_list.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

TReceiptView View(const std::string& text) { return TReceiptView(0, 0, 0, 0, 0, 0, 0, text); }

// "r12": a letter and a number.
std::string Numbered(char letter, int number) {
  std::string text(1, letter);
  text += std::to_string(number);
  return text;
}

// One entry per text, letter case ignored (Polish letters too), in the order first offered; the
// table grows past any size without losing an entry.
TEST(FoundListTest, RefusesATextItHoldsInAnyLetterCase) {
  FoundList list;
  const struct {
    std::string text;
    bool added;
  } offers[] = {
      {"000001/001", true},  {"#0078/01032014", true},
      {"000001/001", false}, {"ab\xB9", true},
      {"AB\xA5", false},     {"aB\xB9", false},  // ą and Ą
      {"ab\xA5x", true},     {"", true},
      {"", false},
  };
  for (const auto& offer : offers) {
    EXPECT_EQ(list.Offer(View(offer.text)), offer.added) << offer.text;
  }
  EXPECT_EQ(list.Texts(),
            (std::vector<std::string>{"000001/001", "#0078/01032014", "ab\xB9", "ab\xA5x", ""}));

  FoundList many;
  for (int i = 0; i < 100000; ++i) ASSERT_TRUE(many.Offer(View(Numbered('r', i))));
  for (int i = 0; i < 100000; i += 997) EXPECT_FALSE(many.Offer(View(Numbered('R', i))));
  EXPECT_EQ(many.size(), 100000u);
  EXPECT_EQ(many.Text(54321), "r54321");
  many.Clear();
  EXPECT_TRUE(many.empty());
  EXPECT_TRUE(many.Offer(View("r1")));
}

// Offering a whole batch keeps what offering one by one keeps: the first of each text, in order,
// letter case ignored, in an empty list and in one that holds entries already; the list then
// goes on refusing repeats offered one at a time.
TEST(FoundListTest, ABatchKeepsWhatOneByOneKeeps) {
  std::vector<std::string> texts = {"ab\xB9", "x", "AB\xA5", "", "X", "y", ""};
  for (int i = 0; i < 100000; ++i) {
    texts.push_back(Numbered('r', i));
    if (i % 7 == 0) texts.push_back(Numbered('R', i / 2));
  }
  for (const size_t held : {size_t{0}, size_t{3}}) {
    FoundList oneByOne;
    FoundList batch;
    std::vector<FoundView> views;
    for (size_t i = 0; i < texts.size(); ++i) {
      oneByOne.Offer(View(texts[i]));
      if (i < held) {
        batch.Offer(View(texts[i]));
      } else {
        views.emplace_back(View(texts[i]));
      }
    }
    batch.OfferAll(std::move(views));
    ASSERT_EQ(batch.Texts(), oneByOne.Texts()) << held;
    EXPECT_FALSE(batch.Offer(View("R99999"))) << held;
    EXPECT_TRUE(batch.Offer(View("new"))) << held;
  }
  FoundList empty;
  empty.OfferAll({});
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace ej
