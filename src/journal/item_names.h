// The distinct sale-line names of a report. A busy card has millions of sale lines but a few
// hundred names a day: each sale line keeps the number of its name (4 bytes, not a 16-byte view),
// and a name search decides once per distinct name instead of reading every line's text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ej {

// Numbers names as a report's parse meets them: each distinct name (compared byte for byte)
// once, in the order first met.
class ItemNameNumbers {
 public:
  uint32_t Number(std::string_view name);
  // The names by number.
  std::vector<std::string_view> Names() &&;

 private:
  void Grow();

  std::vector<std::string_view> names_;
  std::vector<uint32_t> slots_ = std::vector<uint32_t>(16);  // name number + 1; 0 is empty
};

}  // namespace ej
