// Asks the processor to start loading the memory at `address` into its caches, so that a later
// read of scattered texts (a receipt ID in each of 300,000 documents) does not wait for each in
// turn. Only a hint: where the compiler offers no such instruction it does nothing.
#pragma once

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

namespace ej {

inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
  _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
#else
  (void)address;
#endif
}

}  // namespace ej
