/*
 * Each test feeds a sequence of numbers to one CounterSteps and checks the finding that `Next`
 * returns for the last step only. The table covers every kind of step on cards that carry
 * different numbers. The second test checks that a long run of missing numbers is cut short in the
 * text.
 */
#include "reports/counter_steps.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

// Each sequence on a card that carries `carried`: the finding of its last step.
TEST(CounterStepsTest, EachKindOfStep) {
  const struct {
    const char* what;
    std::vector<int64_t> carried;
    std::vector<int64_t> sequence;
    std::optional<Severity> level;
    std::string detail;
  } cases[] = {
      {"the first number", {7}, {7}, std::nullopt, ""},
      {"on by one", {7, 8}, {7, 8}, std::nullopt, ""},
      {"one lost",
       {7, 9},
       {7, 9},
       Severity::kError,
       "report 0008 is missing: report 0009 follows report 0007"},
      {"three lost",
       {7, 11},
       {7, 11},
       Severity::kError,
       "reports 0008 to 0010 are missing: report 0011 follows report 0007"},
      {"lost around one carried elsewhere",
       {1, 2, 5, 9},
       {1, 2, 9},
       Severity::kError,
       "reports 0003 to 0004, 0006 to 0008 are missing: report 0009 follows report 0002"},
      {"a jump over numbers carried elsewhere",
       {1, 2, 3, 4, 5},
       {1, 2, 5},
       Severity::kNotice,
       "report 0005 follows report 0002; reports 0003 to 0004 are elsewhere on the card"},
      {"a step back",
       {10, 11, 12},
       {12, 10},
       Severity::kNotice,
       "report 0010 follows report 0012: the counter went back"},
      {"a repeat", {10}, {10, 10}, Severity::kNotice, "report 0010 comes twice in a row"},
  };
  for (const auto& c : cases) {
    CounterSteps steps(c.carried, "report", 4);
    std::optional<CounterSteps::Finding> last;
    // `last` is overwritten at each step, so the findings of earlier steps are not looked at.
    for (const int64_t number : c.sequence) last = steps.Next(number);
    // This stops the test on a mismatch in whether a finding was returned, before `last` is
    // dereferenced below.
    ASSERT_EQ(last.has_value(), c.level.has_value()) << c.what;
    if (!last) continue;
    EXPECT_EQ(last->Level, *c.level) << c.what;
    EXPECT_EQ(last->Detail, c.detail) << c.what;
  }
}

TEST(CounterStepsTest, AHugeGapIsNamedShortly) {
  std::vector<int64_t> carried;
  // The card carries 0, 2, …, 40 and 1000000. From 0 to 1000000 the odd numbers 1 to 39 form 20
  // ranges and 41 to 999999 forms one more, 21 in all: ten are named and "11 more" are counted.
  for (int64_t n = 0; n <= 40; n += 2) carried.push_back(n);
  carried.push_back(1000000);
  // Width 0 pads nothing, so the text shows 1, 3, … and 0 as they are.
  CounterSteps steps(carried, "printout", 0);
  steps.Next(0);
  const auto finding = steps.Next(1000000);
  ASSERT_TRUE(finding.has_value());
  EXPECT_EQ(finding->Detail,
            "printouts 1, 3, 5, 7, 9, 11, 13, 15, 17, 19 and 11 more are missing: printout 1000000 "
            "follows printout 0");
}

}  // namespace
}  // namespace ej
