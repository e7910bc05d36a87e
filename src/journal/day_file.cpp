#include "journal/day_file.h"

#include <bit>

#include "common/journal_error.h"
#include "common/platform/block_masks.h"
#include "common/text.h"

namespace ej {
namespace {

// Bits 0 to n - 1; n below 64.
inline uint64_t LowBits(size_t n) { return (uint64_t{1} << n) - 1; }

inline size_t HighestBit(uint64_t mask) { return 63 - static_cast<size_t>(std::countl_zero(mask)); }

// A line's trimmed text from its first and last byte above 32.
inline TrimmedLine TrimmedFrom(size_t lineStart, size_t firstKept, size_t lastKept) {
  const size_t lead = firstKept - lineStart;
  const size_t length = lastKept + 1 - firstKept;
  return lead < kLongLine && length <= kLongLine
             ? TrimmedLine{static_cast<uint16_t>(lead), static_cast<uint16_t>(length)}
             : TrimmedLine{kLongLine, 0};
}

// Splits the text into lines and trims each in one pass, 64 bytes at a time: each block's masks
// give its line breaks and the bytes trimming keeps, so that a line's trimmed text is known when
// its break is found, without reading the line again.
void SplitAndTrim(std::string_view text, std::vector<uint32_t>& starts,
                  std::vector<TrimmedLine>& trims) {
  const char* const data = text.data();
  const size_t size = text.size();
  size_t lineStart = 0;
  bool hasKept = false;  // the current line has a byte above 32 so far
  size_t firstKept = 0;
  size_t lastKept = 0;
  // The bytes of `kept` (bit i for the byte at base + i) that lie in the current line.
  auto noteKept = [&](size_t base, uint64_t kept) {
    if (lineStart > base) kept &= lineStart - base < kMaskBlock ? ~LowBits(lineStart - base) : 0;
    if (kept == 0) return;
    if (!hasKept) firstKept = base + static_cast<size_t>(std::countr_zero(kept));
    hasKept = true;
    lastKept = base + HighestBit(kept);
  };
  // The current line ends at `end`, just past its break.
  auto endLine = [&](size_t end) {
    trims.push_back(hasKept ? TrimmedFrom(lineStart, firstKept, lastKept) : TrimmedLine{});
    starts.push_back(static_cast<uint32_t>(end));
    lineStart = end;
    hasKept = false;
  };
  size_t block = 0;
  for (; block + kMaskBlock <= size; block += kMaskBlock) {
    const BlockMasks masks = ScanBlock(data + block);
    // A CR ends a line unless an LF follows it, in this block or as the next one's first byte.
    const bool lfAfter = block + kMaskBlock < size && data[block + kMaskBlock] == '\n';
    const uint64_t lfNext = masks.Lf >> 1 | static_cast<uint64_t>(lfAfter) << 63;
    for (uint64_t breaks = masks.Lf | (masks.Cr & ~lfNext); breaks != 0; breaks &= breaks - 1) {
      const size_t bit = static_cast<size_t>(std::countr_zero(breaks));
      noteKept(block, masks.Kept & LowBits(bit));
      endLine(block + bit + 1);
    }
    noteKept(block, masks.Kept);
  }
  for (size_t at = block; at < size; ++at) {
    const auto byte = static_cast<unsigned char>(data[at]);
    if (byte > 32) noteKept(at, 1);
    if (byte == '\n' || (byte == '\r' && (at + 1 == size || data[at + 1] != '\n'))) endLine(at + 1);
  }
  if (lineStart != size) endLine(size);
}

}  // namespace

DayFile::DayFile(std::string_view text, LineTable spare)
    : text_(text), starts_(std::move(spare.Starts)), trims_(std::move(spare.Trims)) {
  if (text_.size() >= UINT32_MAX) throw JournalError("Day file too large");
  starts_.clear();
  trims_.clear();
  starts_.push_back(0);
  SplitAndTrim(text_, starts_, trims_);
}

std::string_view DayFile::TrimLong(size_t index) const { return Trim(Line(index)); }

}  // namespace ej
