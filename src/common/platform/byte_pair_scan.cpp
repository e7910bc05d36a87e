/*
 * The one-by-one scan serves every processor and also finishes the tail that the SSE2 version
 * cannot load sixteen bytes at a time.
 */
#include "common/platform/byte_pair_scan.h"

namespace ej {

size_t FindBytePairOneByOne(std::string_view text, size_t from, size_t distance,
                            std::array<char, 2> first, std::array<char, 2> last) {
  // The bound keeps p + distance inside the text, so positions too close to the end are never
  // tried.
  for (size_t p = from; p + distance < text.size(); ++p) {
    const char a = text[p];
    const char b = text[p + distance];
    if ((a == first[0] || a == first[1]) && (b == last[0] || b == last[1])) return p;
  }
  return std::string_view::npos;
}

}  // namespace ej
