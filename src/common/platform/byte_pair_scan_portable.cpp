/*
 * Without SSE2, FindBytePair is simply the one-by-one scan.
 */
#include "common/platform/byte_pair_scan.h"

namespace ej {

size_t FindBytePair(std::string_view text, size_t from, size_t distance, std::array<char, 2> first,
                    std::array<char, 2> last) {
  return FindBytePairOneByOne(text, from, distance, first, last);
}

}  // namespace ej
