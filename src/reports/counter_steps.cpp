/*
 * CounterSteps follows a counter through a sequence of numbers, one Next call each, and reports
 * every step that is not +1. The numbers the counter carried anywhere are sorted and deduplicated
 * once, at construction. This lets Missing tell a gap whose numbers appear elsewhere (a notice)
 * from one whose numbers never appear (an error). RangesText and Padded turn the numbers into
 * text.
 */
#include "reports/counter_steps.h"

#include <algorithm>

namespace ej {
namespace {

// Only the first 10 ranges are listed; the rest are counted as "and N more".
constexpr size_t kRangesShown = 10;

std::string Padded(int64_t number, int width) {
  // The sign is taken off before padding and put back after: -7 at width 4 gives "-0007".
  std::string text = std::to_string(number < 0 ? -number : number);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<size_t>(width) - text.size(), '0');
  if (number < 0) text.insert(0, 1, '-');
  return text;
}

int64_t CountOf(const std::vector<std::pair<int64_t, int64_t>>& ranges) {
  int64_t count = 0;
  // Ranges are inclusive: (3, 5) counts 3.
  for (const auto& [first, last] : ranges) count += last - first + 1;
  return count;
}

}  // namespace

std::string RangesText(const std::vector<std::pair<int64_t, int64_t>>& ranges, int width) {
  std::string text;
  for (size_t i = 0; i < ranges.size() && i < kRangesShown; ++i) {
    if (i > 0) text.append(", ");
    text.append(Padded(ranges[i].first, width));
    // A one-number range shows once: at width 4, (7, 7) is "0007" and (3, 5) is "0003 to 0005".
    if (ranges[i].second != ranges[i].first) {
      text.append(" to ").append(Padded(ranges[i].second, width));
    }
  }
  if (ranges.size() > kRangesShown) {
    text.append(" and ").append(std::to_string(ranges.size() - kRangesShown)).append(" more");
  }
  return text;
}

CounterSteps::CounterSteps(std::vector<int64_t> carried, std::string_view noun, int width)
    : carried_(std::move(carried)), noun_(noun), width_(width) {
  std::sort(carried_.begin(), carried_.end());
  carried_.erase(std::unique(carried_.begin(), carried_.end()), carried_.end());
}

std::string CounterSteps::Named(int64_t number) const {
  return noun_ + " " + Padded(number, width_);
}

std::vector<std::pair<int64_t, int64_t>> CounterSteps::Missing(int64_t from, int64_t to) const {
  std::vector<std::pair<int64_t, int64_t>> missing;
  int64_t next = from;  // the first number not yet known to be carried
  for (auto at = std::lower_bound(carried_.begin(), carried_.end(), from);
       at != carried_.end() && *at <= to; ++at) {
    // With carried {1, 4, 5, 9} and from 2 to 8: 4 gives (2, 3), 5 adds nothing, 9 stops the loop,
    // and the end gives (6, 8).
    if (*at > next) missing.emplace_back(next, *at - 1);
    next = *at + 1;
  }
  if (next <= to) missing.emplace_back(next, to);
  return missing;
}

std::optional<CounterSteps::Finding> CounterSteps::Next(int64_t number) {
  // The number becomes the previous one whatever the result, so each call is compared with the
  // call before it.
  const std::optional<int64_t> previous = std::exchange(previous_, number);
  if (!previous || number == *previous + 1) return std::nullopt;
  const std::string step = Named(number) + " follows " + Named(*previous);
  // A repeat and a step back are only notices.
  if (number == *previous) {
    return Finding{Severity::kNotice, Named(number) + " comes twice in a row"};
  }
  if (number < *previous) {
    return Finding{Severity::kNotice, step + ": the counter went back"};
  }
  const auto missing = Missing(*previous + 1, number - 1);
  // Every number in between is carried elsewhere, so this is only a notice. For 3 after 1 with 2
  // carried: "report 0003 follows report 0001; report 0002 is elsewhere on the card".
  if (missing.empty()) {
    const bool one = number - *previous == 2;
    return Finding{Severity::kNotice, step + "; " + noun_ + (one ? " " : "s ") +
                                          RangesText({{*previous + 1, number - 1}}, width_) +
                                          (one ? " is" : " are") + " elsewhere on the card"};
  }
  // Singular or plural by how many numbers are missing, not by how many ranges.
  const bool one = CountOf(missing) == 1;
  // With 5 and 6 never carried and width 0: "printouts 5 to 6 are missing: printout 7 follows
  // printout 4".
  return Finding{Severity::kError, noun_ + (one ? " " : "s ") + RangesText(missing, width_) +
                                       (one ? " is" : " are") + " missing: " + step};
}

}  // namespace ej
