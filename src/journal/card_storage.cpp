/*
 * Plans one block of card memory from the listed file sizes, reads each day file into its own
 * place in it, and hands out views of those places. Allocate turns the sizes into running offsets
 * and gets the memory. Read first checks the path, then copies the file into its place only when
 * its size still matches the listing; any other case falls back to a buffer of its own. Each view
 * holds a shared pointer to the storage, so the destructor frees the block only after the caller
 * and every view have let go.
 */
#include "journal/card_storage.h"

#include <fstream>
#include <string_view>

#include "journal/platform/card_memory.h"

namespace ej {
namespace {

// A file's bytes in its place of the block; the block lives while any of its files is held.
class StoredBytes : public FileBytes {
 public:
  // Holding the storage here keeps its block alive after the caller drops its own pointer, so the
  // view never outlives its bytes.
  StoredBytes(std::shared_ptr<const CardStorage> storage, std::string_view bytes)
      : storage_(std::move(storage)), bytes_(bytes) {}
  std::string_view View() const override { return bytes_; }

 private:
  std::shared_ptr<const CardStorage> storage_;
  std::string_view bytes_;
};

// Fills `place` from the file when the file still has exactly its size.
bool ReadExactly(const std::filesystem::path& path, char* place, size_t size) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opening at the end makes tellg give the file's size. A file that grew or shrank since the
  // listing is refused here, so it never writes past its place into the next file's bytes.
  if (!in || in.tellg() != static_cast<std::streamoff>(size)) return false;
  in.seekg(0);
  return static_cast<bool>(in.read(place, static_cast<std::streamsize>(size)));
}

}  // namespace

CardStorage::CardStorage(char* block, size_t size, std::vector<size_t> offsets)
    : block_(block), size_(size), offsets_(std::move(offsets)) {}

CardStorage::~CardStorage() { FreeCardMemory(block_, size_); }

std::shared_ptr<CardStorage> CardStorage::Allocate(const std::vector<size_t>& fileSizes) {
  // The leading 0 makes offsets[i] the start of file i and offsets[i + 1] its end: sizes {7, 0,
  // 10} give {0, 7, 7, 17}.
  std::vector<size_t> offsets = {0};
  offsets.reserve(fileSizes.size() + 1);
  for (const size_t size : fileSizes) {
    // Stops the running sum from wrapping past SIZE_MAX; with no block, every file is read into
    // its own buffer.
    if (size > SIZE_MAX - offsets.back()) return nullptr;
    offsets.push_back(offsets.back() + size);
  }
  const size_t total = offsets.back();
  // No files, or only empty ones, need no block.
  if (total == 0) return nullptr;
  char* block = static_cast<char*>(AllocateCardMemory(total));
  if (block == nullptr) return nullptr;
  return std::shared_ptr<CardStorage>(new CardStorage(block, total, std::move(offsets)));
}

std::unique_ptr<FileBytes> CardStorage::Read(const std::shared_ptr<CardStorage>& storage,
                                             size_t index, const std::filesystem::path& path) {
  // Checked before the block is used, so a missing or irregular file throws even when a place is
  // planned for it.
  CheckReadableFile(path);
  if (storage != nullptr && index + 1 < storage->offsets_.size()) {
    char* place = storage->block_ + storage->offsets_[index];
    const size_t size = storage->offsets_[index + 1] - storage->offsets_[index];
    PreparePages(place, size);
    // A zero-size place is never filled: an empty file is read through ReadFileBytes.
    if (size > 0 && ReadExactly(path, place, size)) {
      return std::make_unique<StoredBytes>(storage, std::string_view(place, size));
    }
  }
  return ReadFileBytes(path);
}

}  // namespace ej
