// Readers of values that stand at the end of a day-file line. None of them trims its line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/amount.h"
#include "journal/receipt.h"

namespace ej {

// The integer value of the line's last word; 0 when it is empty or not an integer.
int32_t TrailingInteger(std::string_view line);

// The last word with every "%" dropped, read as an amount (23.00% gives 23.0000).
Amount TrailingRate(std::string_view line);

// The last word read as an amount; 0 when it is not a number.
Amount TrailingAmount(std::string_view line);

// The time of day that ends the line: a blank, two digits, ":" and two digits reading 00:00 to
// 23:59; kNoTime for any other line.
uint16_t TrailingTime(std::string_view line);

// The time ending the last of the lines that ends with one; kNoTime when none does.
template <typename Lines>
uint16_t LastTrailingTime(const Lines& lines) {
  for (size_t i = lines.size(); i > 0; --i) {
    const uint16_t time = TrailingTime(lines[i - 1]);
    if (time != kNoTime) return time;
  }
  return kNoTime;
}

}  // namespace ej
