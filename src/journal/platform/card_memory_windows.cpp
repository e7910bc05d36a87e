#include <windows.h>

#include "journal/platform/card_memory.h"

namespace ej {

void* AllocateCardMemory(size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

// Windows supplies fresh pages as they are first written.
void PreparePages(char*, size_t) {}

void FreeCardMemory(void* block, size_t) {
  if (block != nullptr) VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace ej
