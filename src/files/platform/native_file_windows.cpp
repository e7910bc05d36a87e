/*
 * Looks at entries through std::filesystem without following links. Files are opened with the
 * wide-character fopen, so Unicode names survive. Data is flushed by reopening each closed file
 * and committing it.
 */
#include <io.h>

#include "files/file_facts.h"
#include "files/platform/native_file.h"

namespace ej {

FileFacts LookAt(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  // An entry that is missing or cannot be looked at reports nothing, not even Exists.
  if (error || !std::filesystem::exists(status)) return {};
  FileFacts facts{true, std::filesystem::is_regular_file(status), 0, {}};
  if (facts.Regular) {
    facts.Size = std::filesystem::file_size(path, error);
    facts.Modified = std::filesystem::last_write_time(path, error);
  }
  return facts;
}

std::FILE* OpenNativeFile(const std::filesystem::path& path, bool write) {
  return _wfopen(path.c_str(), write ? L"wb" : L"rb");
}

// Windows writes cached data back on its own schedule; the flush below waits for it.
void StartWriteback(std::FILE* file) { std::fflush(file); }

std::filesystem::path FlushToDisk(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& path : files) {
    // Reopened for update, so _commit gets a descriptor; "r+b" neither creates nor empties the
    // file.
    std::FILE* file = _wfopen(path.c_str(), L"r+b");
    if (file == nullptr) return path;
    const bool flushed = _commit(_fileno(file)) == 0;
    std::fclose(file);
    if (!flushed) return path;
  }
  return {};
}

// NTFS journals its folder entries itself.
void FlushNames(const std::filesystem::path&) {}

}  // namespace ej
