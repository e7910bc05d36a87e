#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

#include "journal/platform/card_memory.h"

namespace ej {
namespace {

// Large pages are 2 MiB on the common processors: where the system gives them to every block, one
// aligned to them takes one page fault per 2 MiB instead of one per 4 KiB. The block does not ask
// for them (MADV_HUGEPAGE): where the system must first compact memory to find them, that wait
// cost more than the faults saved (the first indexing of the large card in a fresh process took
// 0.55 s in the median and up to 1.07 s with them, 0.33 s and up to 0.57 s without).
constexpr size_t kLargePage = size_t{2} << 20;

// Whole large pages, so that both ends of the block lie on a page boundary.
size_t WholePages(size_t bytes) { return (bytes + kLargePage - 1) & ~(kLargePage - 1); }

// The block of the card last given back, kept for the next card: the pages it holds are already
// there, where fresh ones would each be faulted in and cleared first, about a tenth of the time
// of indexing a card. Only one is kept, and the next card takes what it needs of it and gives the
// rest back at once.
struct SpareBlock {
  std::mutex Lock;
  void* Block = nullptr;
  size_t Bytes = 0;  // whole pages
};

SpareBlock& Spare() {
  static SpareBlock spare;
  return spare;
}

void* MapAligned(size_t bytes) {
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
  return reinterpret_cast<void*>(aligned);
}

}  // namespace

void* AllocateCardMemory(size_t bytes) {
  if (bytes > SIZE_MAX / 2) return nullptr;
  bytes = WholePages(bytes);
  SpareBlock& spare = Spare();
  std::unique_lock lock(spare.Lock);
  void* block = spare.Block;
  const size_t spareBytes = spare.Bytes;
  spare.Block = nullptr;
  spare.Bytes = 0;
  lock.unlock();
  if (block != nullptr && spareBytes >= bytes) {
    if (spareBytes > bytes) munmap(static_cast<char*>(block) + bytes, spareBytes - bytes);
    return block;
  }
  if (block != nullptr) munmap(block, spareBytes);
  return MapAligned(bytes);
}

void PreparePages(char* part, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  // Whole small pages: the request takes only those. A page shared with the neighbouring file
  // may be prepared twice, which costs nothing more.
  static const auto kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<uintptr_t>(part) & ~(kPage - 1);
  const auto end = (reinterpret_cast<uintptr_t>(part) + bytes + kPage - 1) & ~(kPage - 1);
  // Systems before Linux 5.14 refuse the request; the pages then come one by one as before.
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)part;
  (void)bytes;
#endif
}

void FreeCardMemory(void* block, size_t bytes) {
  if (block == nullptr) return;
#ifdef MADV_WIPEONFORK
  // A child process (the benchmarks measure in one) finds fresh pages there rather than ours,
  // which it would copy one by one as it writes them: slower than fresh ones.
  madvise(block, WholePages(bytes), MADV_WIPEONFORK);
#endif
  SpareBlock& spare = Spare();
  std::unique_lock lock(spare.Lock);
  void* given = spare.Block;
  const size_t givenBytes = spare.Bytes;
  spare.Block = block;
  spare.Bytes = WholePages(bytes);
  lock.unlock();
  if (given != nullptr) munmap(given, givenBytes);
}

}  // namespace ej
