#include "journal/day_file.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "common/journal_error.h"

namespace ej {
namespace {

#if defined(__SSE2__) || defined(_M_X64)
constexpr size_t kBlock = 16;
// Bit i of the result is set when p[i] is a CR or an LF, for the kBlock bytes at p.
inline uint32_t BreakMask(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
  return static_cast<uint32_t>(_mm_movemask_epi8(breaks));
}
#else
constexpr size_t kBlock = 8;
inline uint32_t BreakMask(const char* p) {
  uint32_t mask = 0;
  for (size_t i = 0; i < kBlock; ++i) {
    mask |= static_cast<uint32_t>(p[i] == '\n' || p[i] == '\r') << i;
  }
  return mask;
}
#endif

}  // namespace

DayFile::DayFile(std::unique_ptr<FileBytes> bytes)
    : bytes_(std::move(bytes)), text_(bytes_->View()) {
  if (text_.size() >= UINT32_MAX) throw JournalError("Day file too large");
  // The starts are found in one pass into a reused list, then copied into a list of exactly
  // their size: a guessed size would leave the list growing or holding memory it never uses.
  thread_local std::vector<uint32_t> found;
  found.clear();
  const char* const text = text_.data();
  const size_t size = text_.size();
  found.push_back(0);
  // A line ends after every LF and after every CR that is not the first half of a CR LF.
  auto addBreak = [&](size_t at) {
    if (text[at] == '\n' || at + 1 == size || text[at + 1] != '\n') {
      found.push_back(static_cast<uint32_t>(at + 1));
    }
  };
  size_t block = 0;
  for (; block + kBlock <= size; block += kBlock) {
    for (uint32_t mask = BreakMask(text + block); mask != 0; mask &= mask - 1) {
      addBreak(block + static_cast<size_t>(std::countr_zero(mask)));
    }
  }
  for (size_t at = block; at < size; ++at) {
    if (text[at] == '\n' || text[at] == '\r') addBreak(at);
  }
  if (found.back() != size) found.push_back(static_cast<uint32_t>(size));
  starts_.assign(found.begin(), found.end());
}

}  // namespace ej
