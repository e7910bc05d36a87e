// The block of memory that holds a card's day files: asked of the system directly, so that it
// can be faulted in with large pages where the system offers them.
#pragma once

#include <cstddef>

namespace ej {

// Zero-filled, writable memory of at least `bytes` bytes; nullptr when it cannot be had.
void* AllocateCardMemory(size_t bytes);

// Gives back a block from AllocateCardMemory(bytes).
void FreeCardMemory(void* block, size_t bytes);

}  // namespace ej
