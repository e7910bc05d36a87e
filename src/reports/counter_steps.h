// A counter that should go up by one from one printout (or daily report) to the next, and what a
// step that does not tells an auditor. A number skipped that the card carries nowhere is lost: an
// error. A step back, a repeat, or a jump over numbers the card carries elsewhere is a counter
// that was reset (a service visit restarts the report numbers): a notice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reports/audit_finding.h"

namespace ej {

// Numbers as a finding names them: "0012", "0012 to 0014", "0012, 0015 to 0017", with at most ten
// ranges and "and N more" after them. `width` pads each number with zeros.
std::string RangesText(const std::vector<std::pair<int64_t, int64_t>>& ranges, int width);

class CounterSteps {
 public:
  // `carried`: every number of the counter on the card, in any order. `noun`: what a number
  // counts ("report", "printout"); `width`: zeros it is padded to.
  CounterSteps(std::vector<int64_t> carried, std::string_view noun, int width);

  // The step from the number before to `number`: nothing when it follows on (or is the first).
  struct Finding {
    Severity Level;
    std::string Detail;
  };
  std::optional<Finding> Next(int64_t number);

 private:
  // The numbers of [from, to] that the card does not carry, as ranges.
  std::vector<std::pair<int64_t, int64_t>> Missing(int64_t from, int64_t to) const;
  std::string Named(int64_t number) const;

  std::vector<int64_t> carried_;  // sorted, each once
  std::string noun_;
  int width_;
  std::optional<int64_t> previous_;
};

}  // namespace ej
