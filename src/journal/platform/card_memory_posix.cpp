#include <sys/mman.h>

#include <cstdint>

#include "journal/platform/card_memory.h"

namespace ej {
namespace {

// Large pages are 2 MiB on the common processors: a block aligned to them, and asked to use
// them, takes one page fault per 2 MiB instead of one per 4 KiB.
constexpr size_t kLargePage = size_t{2} << 20;

// Whole large pages, so that both ends of the block lie on a page boundary.
size_t WholePages(size_t bytes) { return (bytes + kLargePage - 1) & ~(kLargePage - 1); }

}  // namespace

void* AllocateCardMemory(size_t bytes) {
  if (bytes > SIZE_MAX / 2) return nullptr;
  bytes = WholePages(bytes);
  const size_t mapped = bytes + kLargePage;
  void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return nullptr;
  // Keep the aligned part and hand the rest back.
  const auto at = reinterpret_cast<uintptr_t>(start);
  const uintptr_t aligned = (at + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
  const size_t head = aligned - at;
  if (head > 0) munmap(start, head);
  if (mapped - head > bytes)
    munmap(reinterpret_cast<void*>(aligned + bytes), mapped - head - bytes);
  void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(block, bytes, MADV_HUGEPAGE);
#endif
  return block;
}

void FreeCardMemory(void* block, size_t bytes) {
  if (block != nullptr) munmap(block, WholePages(bytes));
}

}  // namespace ej
