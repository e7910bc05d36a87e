// The one piece of amount arithmetic that needs more than 64 bits: a * b / d, rounded once to
// the nearest integer, ties away from zero. Computed exactly with a 128-bit intermediate, in
// portable code (compilers without a 128-bit integer type, such as Microsoft's, build it too).
#pragma once

#include <cstdint>
#include <optional>

namespace ej {

// Nothing when d is 0 or the result does not fit 64 bits.
std::optional<int64_t> MulDivRounded(int64_t a, int64_t b, int64_t d);

}  // namespace ej
