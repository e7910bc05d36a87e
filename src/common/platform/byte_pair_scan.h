// A fast filter for a text in a large text: where a byte of one pair of values stands `distance`
// bytes before a byte of another pair. On x86-64 it compares sixteen positions at a time; elsewhere
// one at a time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ej {

// The first position p, from `from` on, with text[p] one of `first` and text[p + distance] one of
// `last`; npos when there is none.
size_t FindBytePair(std::string_view text, size_t from, size_t distance, std::array<char, 2> first,
                    std::array<char, 2> last);

// The same, one position at a time, on every processor.
size_t FindBytePairOneByOne(std::string_view text, size_t from, size_t distance,
                            std::array<char, 2> first, std::array<char, 2> last);

}  // namespace ej
