// What one look at a folder entry tells (one system call where the system allows): whether it is
// a file, its size and its modification time, links not followed.
#pragma once

#include <cstdint>
#include <filesystem>

namespace ej {

struct FileFacts {
  bool Exists = false;
  bool Regular = false;  // a file, not a folder, a link, a pipe or a device
  uint64_t Size = 0;
  std::filesystem::file_time_type Modified;  // as std::filesystem::last_write_time gives it
};

// Throws nothing: an entry that cannot be looked at does not exist.
FileFacts LookAt(const std::filesystem::path& path);

}  // namespace ej
