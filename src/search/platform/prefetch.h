// A hint that a byte will be read soon, so that its cache line is on its way while other work is
// done. Where the compiler has no such hint it does nothing: only the speed differs.
#pragma once

namespace ej {

inline void PrefetchForReading(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

}  // namespace ej
