// Files opened by the C library under their full Unicode names on every system, and the errors
// of reading and writing them, each naming its file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace ej {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

// The size of the blocks files are read and written in.
inline constexpr size_t kFileBlock = size_t{1} << 20;

// A block-sized buffer, lent for as long as the object lives and then kept for the next file:
// filling a fresh one with zeros for every file of a card would cost as much as reading them.
class FileBlock {
 public:
  FileBlock();
  ~FileBlock();
  FileBlock(const FileBlock&) = delete;
  FileBlock& operator=(const FileBlock&) = delete;
  char* Data() const { return block_.get(); }

 private:
  std::unique_ptr<char[]> block_;
};

// Throws JournalError "Cannot open file "PATH". REASON" when it cannot be opened.
FilePointer OpenForReading(const std::filesystem::path& path);
// Creates or empties the file. Throws JournalError "Cannot create file "PATH". REASON".
FilePointer OpenForWriting(const std::filesystem::path& path);

// The C library's last error (errno).
std::error_code LastError();

// JournalError "Cannot open file "PATH". REASON".
[[noreturn]] void ThrowCannotRead(const std::filesystem::path& path, std::error_code error);
// JournalError "Cannot create file "PATH". REASON".
[[noreturn]] void ThrowCannotWrite(const std::filesystem::path& path, std::error_code error);

}  // namespace ej
