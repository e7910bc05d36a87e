// What a block of 64 bytes of journal text holds, one bit per byte: its line feeds, its carriage
// returns and the bytes that trimming keeps (every code above 32). On x86-64 sixteen bytes are
// compared at a time; elsewhere one at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace ej {

inline constexpr size_t kMaskBlock = 64;

struct BlockMasks {
  uint64_t Lf = 0;
  uint64_t Cr = 0;
  uint64_t Kept = 0;
};

#if defined(__SSE2__) || defined(_M_X64)

inline BlockMasks BlockMasks16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // A byte is above 32 when raising it to at least 33 leaves it as it was.
  const __m128i kept = _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(33)), bytes);
  return {static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))),
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')))),
          static_cast<uint32_t>(_mm_movemask_epi8(kept))};
}

// The masks of the kMaskBlock bytes at p.
inline BlockMasks ScanBlock(const char* p) {
  BlockMasks masks;
  for (int part = 0; part < 4; ++part) {
    const BlockMasks m = BlockMasks16(p + 16 * part);
    masks.Lf |= m.Lf << (16 * part);
    masks.Cr |= m.Cr << (16 * part);
    masks.Kept |= m.Kept << (16 * part);
  }
  return masks;
}

#else

inline BlockMasks ScanBlock(const char* p) {
  BlockMasks masks;
  for (size_t i = 0; i < kMaskBlock; ++i) {
    const auto byte = static_cast<unsigned char>(p[i]);
    masks.Lf |= static_cast<uint64_t>(byte == '\n') << i;
    masks.Cr |= static_cast<uint64_t>(byte == '\r') << i;
    masks.Kept |= static_cast<uint64_t>(byte > 32) << i;
  }
  return masks;
}

#endif

}  // namespace ej
