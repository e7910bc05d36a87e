#include <io.h>

#include "files/platform/native_file.h"

namespace ej {

std::FILE* OpenNativeFile(const std::filesystem::path& path, bool write) {
  return _wfopen(path.c_str(), write ? L"wb" : L"rb");
}

// Windows writes cached data back on its own schedule; the flush below waits for it.
void StartWriteback(std::FILE* file) { std::fflush(file); }

std::filesystem::path FlushToDisk(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& path : files) {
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
