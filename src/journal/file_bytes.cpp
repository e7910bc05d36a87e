/*
 * Reads a whole file into a string of its own, after checking that the path names a regular file
 * below kMaxFileBytes; every failure throws JournalError with the path and a reason.
 * CheckReadableFile is public so that card storage can check a path before reading into its own
 * block. ReadFileBytes runs the check and then the read, and MakeFileBytes wraps bytes already in
 * memory.
 */
#include "journal/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/journal_error.h"
#include "files/path_text.h"

namespace ej {
namespace {

class BufferBytes : public FileBytes {
 public:
  explicit BufferBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string_view View() const override { return bytes_; }

 private:
  std::string bytes_;
};

[[noreturn]] void FailToOpen(const std::filesystem::path& path, const std::string& reason) {
  throw JournalError("Cannot open file \"" + PathForMessage(path) + "\". " + reason,
                     PathText(path));
}

[[noreturn]] void FailToOpen(const std::filesystem::path& path, int error) {
  FailToOpen(path, std::strerror(error));
}

// Only a regular file is read: opening a pipe or a device could wait for ever. A file too large
// for the day-file line index is refused before anything is read.
}  // namespace

void CheckReadableFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) FailToOpen(path, error.value());
  if (!std::filesystem::is_regular_file(status)) FailToOpen(path, "Not a regular file");
  const uintmax_t size = std::filesystem::file_size(path, error);
  // A size that cannot be read is let through here; ReadIntoBuffer measures the opened file and
  // checks it again.
  if (!error && size >= kMaxFileBytes) FailToOpen(path, "The file is too large");
}

namespace {

std::unique_ptr<FileBytes> ReadIntoBuffer(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // errno may still be 0 when the stream fails, so ENOENT stands in to give strerror a reason.
  if (!in) FailToOpen(path, errno ? errno : ENOENT);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // The file can change between the check and the open. tellg gives -1 on failure, which the size
  // < 0 test catches.
  if (size < 0 || static_cast<uintmax_t>(size) >= kMaxFileBytes) {
    FailToOpen(path, "The file is too large");
  }
  // An empty file gives an empty string and no read.
  std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0 && !in.read(bytes.data(), size)) FailToOpen(path, errno ? errno : EIO);
  return std::make_unique<BufferBytes>(std::move(bytes));
}

}  // namespace

std::unique_ptr<FileBytes> MakeFileBytes(std::string bytes) {
  return std::make_unique<BufferBytes>(std::move(bytes));
}

std::unique_ptr<FileBytes> ReadFileBytes(const std::filesystem::path& path) {
  CheckReadableFile(path);
  return ReadIntoBuffer(path);
}

}  // namespace ej
