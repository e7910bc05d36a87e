// A file that takes its name only when it is whole on the disk: its bytes go into NAME.new beside
// it, which is put on the disk and then renamed over NAME. A run cut short (killed, a full disk)
// leaves at most a NAME.new, never a part of a file under NAME. Many files can be closed first and
// put on the disk together, which costs one wait instead of one per file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "files/open_file.h"

namespace ej {

class SyncedFile {
 public:
  // Creates NAME.new. Throws JournalError "Cannot create file "NAME". REASON".
  explicit SyncedFile(std::filesystem::path path);
  // NAME.new is removed unless it took the name.
  ~SyncedFile();
  SyncedFile(SyncedFile&& other) noexcept;
  SyncedFile& operator=(SyncedFile&&) = delete;

  // Throws JournalError "Cannot create file "NAME". REASON" (a full disk...); NAME.new is gone.
  void Write(std::string_view bytes);
  // Closes NAME.new, its writing to the disk begun. Throws as Write.
  void Close();
  // Renames NAME.new over NAME, with the modification time when one is given. Throws as Write.
  // REQUIRES: closed and on the disk (PutOnDisk).
  void Rename(std::optional<std::filesystem::file_time_type> modified = std::nullopt);

  // Close, PutOnDisk, Rename and PutNamesOnDisk of this one file.
  void PutInPlace(std::optional<std::filesystem::file_time_type> modified = std::nullopt);

  const std::filesystem::path& Path() const { return path_; }
  const std::filesystem::path& PartialPath() const { return partial_; }

 private:
  [[noreturn]] void Fail(std::error_code error);

  std::filesystem::path path_;
  std::filesystem::path partial_;
  FilePointer file_;
  bool done_ = false;  // renamed, failed or moved from: nothing to remove
};

// Waits until the closed files, all on one file system, are on the disk. Throws JournalError
// "Cannot create file "NAME". REASON" for the first that cannot be.
void PutOnDisk(const std::vector<const SyncedFile*>& files);

// Puts the names renamed into the folder on the disk.
void PutNamesOnDisk(const std::filesystem::path& folder);

}  // namespace ej
