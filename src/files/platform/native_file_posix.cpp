#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "files/file_facts.h"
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

FileFacts LookAt(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return {};
  // The same clock std::filesystem::last_write_time reads and sets.
  const std::chrono::sys_time<std::chrono::nanoseconds> modified{
      std::chrono::seconds(status.st_mtim.tv_sec) +
      std::chrono::nanoseconds(status.st_mtim.tv_nsec)};
  return {true, S_ISREG(status.st_mode), static_cast<uint64_t>(status.st_size),
          std::chrono::file_clock::from_sys(modified)};
}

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
