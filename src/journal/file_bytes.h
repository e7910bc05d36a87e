// The bytes of one file, read once and held for as long as the model needs them: a buffer of the
// file's own, or its place in a card's storage. The model owns them rather than mapping the file:
// a mapped file that is cut short while the program runs would crash it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ej {

class FileBytes {
 public:
  virtual ~FileBytes() = default;
  virtual std::string_view View() const = 0;
};

// Files of this size or more are not read: day-file lines are indexed with 32 bits.
inline constexpr uintmax_t kMaxFileBytes = 0xFFFFFFFFu;

// Throws JournalError "Cannot open file "PATH". REASON" when the file cannot be read: it is
// missing or unreadable, not a regular file (a folder, a pipe, a device), or too large.
std::unique_ptr<FileBytes> ReadFileBytes(const std::filesystem::path& path);

// Throws JournalError "Cannot open file "PATH". REASON" unless the path names a regular file
// small enough to read.
void CheckReadableFile(const std::filesystem::path& path);

// Bytes already in memory (tests, generated text).
std::unique_ptr<FileBytes> MakeFileBytes(std::string bytes);

}  // namespace ej
