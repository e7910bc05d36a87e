// The block of memory that holds a card's day files: asked of the system directly, so that it
// can be faulted in with large pages where the system offers them, and on POSIX systems kept
// for the next card.
#pragma once

#include <cstddef>

namespace ej {

// Writable memory of at least `bytes` bytes, of no particular content (it may be the block of a
// card given back before); nullptr when it cannot be had.
void* AllocateCardMemory(size_t bytes);

// Makes the pages of a part of the block ready for writing, all in one request where the system
// takes one: the reading of a file into the block would otherwise stop at each page for the
// system to supply it, which costs more than the copy itself.
void PreparePages(char* part, size_t bytes);

// Gives back a block from AllocateCardMemory(bytes).
void FreeCardMemory(void* block, size_t bytes);

}  // namespace ej
