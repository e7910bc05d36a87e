// The bytes of a card's day files, held in one block: indexing reads each file into a place
// planned for it from the listed file sizes. Owning the bytes keeps the model safe from files
// that change while the program runs (a mapped file cut short would crash it), and one block
// costs far fewer page faults than a buffer per file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "journal/file_bytes.h"

namespace ej {

class CardStorage {
 public:
  // A block for files of the given sizes, one after another; nullptr when the memory cannot be
  // had (the files are then read into buffers of their own).
  static std::shared_ptr<CardStorage> Allocate(const std::vector<size_t>& fileSizes);
  ~CardStorage();
  CardStorage(const CardStorage&) = delete;
  CardStorage& operator=(const CardStorage&) = delete;

  // Reads file `index` into its place. A file whose size is no longer the listed one, or any
  // file when `storage` is nullptr, is read into a buffer of its own. Throws JournalError as
  // ReadFileBytes does.
  static std::unique_ptr<FileBytes> Read(const std::shared_ptr<CardStorage>& storage, size_t index,
                                         const std::filesystem::path& path);

 private:
  CardStorage(char* block, size_t size, std::vector<size_t> offsets);

  char* block_;
  size_t size_;
  std::vector<size_t> offsets_;  // the place of every file, then the end of the last one
};

}  // namespace ej
