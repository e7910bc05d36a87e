#include "journal/day_file.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "common/journal_error.h"
#include "common/text.h"

namespace ej {
namespace {

// Lines run about 44 bytes: blocks of 64 bytes hold one or two breaks, found with a few
// instructions per block.
constexpr size_t kBlock = 64;

#if defined(__SSE2__) || defined(_M_X64)
inline uint64_t BreakMask16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
  return static_cast<uint32_t>(_mm_movemask_epi8(breaks));
}

// Bit i of the result is set when p[i] is a CR or an LF, for the kBlock bytes at p.
inline uint64_t BreakMask(const char* p) {
  return BreakMask16(p) | BreakMask16(p + 16) << 16 | BreakMask16(p + 32) << 32 |
         BreakMask16(p + 48) << 48;
}
#else
inline uint64_t BreakMask(const char* p) {
  uint64_t mask = 0;
  for (size_t i = 0; i < kBlock; ++i) {
    mask |= static_cast<uint64_t>(p[i] == '\n' || p[i] == '\r') << i;
  }
  return mask;
}
#endif

}  // namespace

// Calls lineEnd(at) with the offset just past every line break: after every LF, and after every
// CR that is not the first half of a CR LF.
template <typename LineEnd>
void ForEachLineEnd(std::string_view text, LineEnd&& lineEnd) {
  const char* const data = text.data();
  const size_t size = text.size();
  auto atBreak = [&](size_t at) {
    if (data[at] == '\n' || at + 1 == size || data[at + 1] != '\n') lineEnd(at + 1);
  };
  size_t block = 0;
  for (; block + kBlock <= size; block += kBlock) {
    for (uint64_t mask = BreakMask(data + block); mask != 0; mask &= mask - 1) {
      atBreak(block + static_cast<size_t>(std::countr_zero(mask)));
    }
  }
  for (size_t at = block; at < size; ++at) {
    if (data[at] == '\n' || data[at] == '\r') atBreak(at);
  }
}

DayFile::DayFile(std::string_view text, LineTable spare)
    : text_(text), starts_(std::move(spare.Starts)), trims_(std::move(spare.Trims)) {
  if (text_.size() >= UINT32_MAX) throw JournalError("Day file too large");
  starts_.clear();
  starts_.push_back(0);
  ForEachLineEnd(text_, [this](size_t end) { starts_.push_back(static_cast<uint32_t>(end)); });
  if (starts_.back() != text_.size()) starts_.push_back(static_cast<uint32_t>(text_.size()));
  trims_.resize(LineCount());
  for (size_t i = 0; i < trims_.size(); ++i) {
    // The line with its break: Trim drops CR and LF with the blanks.
    const std::string_view line = text_.substr(starts_[i], starts_[i + 1] - starts_[i]);
    const std::string_view trimmed = Trim(line);
    const size_t lead = trimmed.empty() ? 0 : static_cast<size_t>(trimmed.data() - line.data());
    trims_[i] =
        lead < kLongLine && trimmed.size() <= kLongLine
            ? TrimmedLine{static_cast<uint16_t>(lead), static_cast<uint16_t>(trimmed.size())}
            : TrimmedLine{kLongLine, 0};
  }
}

std::string_view DayFile::TrimLong(size_t index) const { return Trim(Line(index)); }

}  // namespace ej
