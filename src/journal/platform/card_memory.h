// The block of memory that holds a card's day files: asked of the system directly, so that it
// can be faulted in with large pages where the system offers them, and on POSIX systems kept
// for the next card.
#pragma once

#include <cstddef>

namespace ej {

// Writable memory of at least `bytes` bytes, of no particular content (it may be the block of a
// card given back before); nullptr when it cannot be had.
void* AllocateCardMemory(size_t bytes);

// Gives back a block from AllocateCardMemory(bytes).
void FreeCardMemory(void* block, size_t bytes);

}  // namespace ej
