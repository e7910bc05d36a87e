/*
 * Finds the byte pair sixteen positions at a time. Each step loads the bytes at p and at p +
 * distance, marks where each matches either of its two values, and returns the lowest position
 * where both match. Fewer than sixteen positions left at the end go to FindBytePairOneByOne.
 */
#include <emmintrin.h>

#include <bit>

#include "common/platform/byte_pair_scan.h"

namespace ej {

size_t FindBytePair(std::string_view text, size_t from, size_t distance, std::array<char, 2> first,
                    std::array<char, 2> last) {
  const char* data = text.data();
  const __m128i first0 = _mm_set1_epi8(first[0]);
  const __m128i first1 = _mm_set1_epi8(first[1]);
  const __m128i last0 = _mm_set1_epi8(last[0]);
  const __m128i last1 = _mm_set1_epi8(last[1]);
  size_t p = from;
  // Both loads stay inside the text, because the second one ends at p + distance + 16.
  for (; p + distance + 16 <= text.size(); p += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p + distance));
    const __m128i atFirst = _mm_or_si128(_mm_cmpeq_epi8(a, first0), _mm_cmpeq_epi8(a, first1));
    const __m128i atLast = _mm_or_si128(_mm_cmpeq_epi8(b, last0), _mm_cmpeq_epi8(b, last1));
    const auto both = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(atFirst, atLast)));
    // Bit k of the mask stands for position p + k, so the lowest set bit is the first match.
    if (both != 0) return p + static_cast<size_t>(std::countr_zero(both));
  }
  return FindBytePairOneByOne(text, p, distance, first, last);
}

}  // namespace ej
