#include <fcntl.h>
#include <unistd.h>

#include "files/platform/native_file.h"

namespace ej {
namespace {

// Flushes the file system that holds `path` (Linux: once for all its files; elsewhere the one
// file's data). False, errno set, when it cannot.
bool Flush(const std::filesystem::path& path, bool wholeFileSystem) {
  const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return false;
#ifdef __linux__
  const bool flushed = (wholeFileSystem ? syncfs(handle) : fdatasync(handle)) == 0;
#else
  const bool flushed = fsync(handle) == 0;
#endif
  close(handle);
  return flushed;
}

}  // namespace

std::FILE* OpenNativeFile(const std::filesystem::path& path, bool write) {
  return std::fopen(path.c_str(), write ? "wb" : "rb");
}

void StartWriteback(std::FILE* file) {
  std::fflush(file);
#ifdef __linux__
  sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

std::filesystem::path FlushToDisk(const std::vector<std::filesystem::path>& files) {
#ifdef __linux__
  // One flush of the file system waits for every file on it at once: a file flushed on its own
  // costs a journal commit each.
  if (files.size() > 1) return Flush(files.front(), true) ? std::filesystem::path() : files.front();
#endif
  for (const std::filesystem::path& file : files) {
    if (!Flush(file, false)) return file;
  }
  return {};
}

void FlushNames(const std::filesystem::path& folder) {
#ifdef __linux__
  Flush(folder, true);
#else
  Flush(folder, false);
#endif
}

}  // namespace ej
