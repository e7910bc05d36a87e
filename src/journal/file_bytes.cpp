#include "journal/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/journal_error.h"
#include "common/path_text.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define EJ_HAVE_MMAP 1
#endif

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
void CheckReadable(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) FailToOpen(path, error.value());
  if (!std::filesystem::is_regular_file(status)) FailToOpen(path, "Not a regular file");
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size >= kMaxFileBytes) FailToOpen(path, "The file is too large");
}

std::unique_ptr<FileBytes> ReadIntoBuffer(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) FailToOpen(path, errno ? errno : ENOENT);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || static_cast<uintmax_t>(size) >= kMaxFileBytes) {
    FailToOpen(path, "The file is too large");
  }
  std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0 && !in.read(bytes.data(), size)) FailToOpen(path, errno ? errno : EIO);
  return std::make_unique<BufferBytes>(std::move(bytes));
}

#ifdef EJ_HAVE_MMAP
class MappedBytes : public FileBytes {
 public:
  MappedBytes(void* data, size_t size) : data_(data), size_(size) {}
  ~MappedBytes() override { munmap(data_, size_); }
  std::string_view View() const override { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_;
  size_t size_;
};

std::unique_ptr<FileBytes> MapFile(const std::filesystem::path& path) {
  // Non-blocking, in case the file was swapped for a pipe since it was checked.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) FailToOpen(path, errno);
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int error = errno;
    close(fd);
    FailToOpen(path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    FailToOpen(path, "Not a regular file");
  }
  const auto size = static_cast<size_t>(info.st_size);
  if (size >= kMaxFileBytes) {
    close(fd);
    FailToOpen(path, "The file is too large");
  }
  if (size == 0) {
    close(fd);
    return MakeFileBytes({});
  }
  int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
  flags |= MAP_POPULATE;
#endif
  void* data = mmap(nullptr, size, PROT_READ, flags, fd, 0);
  close(fd);
  // A file that cannot be mapped (a special file system, say) is still read into a buffer.
  if (data == MAP_FAILED) return ReadIntoBuffer(path);
  return std::make_unique<MappedBytes>(data, size);
}
#endif

}  // namespace

std::unique_ptr<FileBytes> MakeFileBytes(std::string bytes) {
  return std::make_unique<BufferBytes>(std::move(bytes));
}

std::unique_ptr<FileBytes> ReadFileBytes(const std::filesystem::path& path, FileReadMode mode) {
  CheckReadable(path);
#ifdef EJ_HAVE_MMAP
  if (mode == FileReadMode::kMap) return MapFile(path);
#else
  (void)mode;
#endif
  return ReadIntoBuffer(path);
}

FileReadMode DefaultReadMode() {
#ifdef EJ_HAVE_MMAP
  return FileReadMode::kMap;
#else
  return FileReadMode::kBuffer;
#endif
}

}  // namespace ej
