#include "files/sha256.h"

#include <cstdio>
#include <vector>

#include "files/open_file.h"

namespace ej {

std::string Sha256Hex(std::string_view bytes) {
  Sha256 hash;
  hash.Add(bytes);
  return hash.HexDigest();
}

std::string FileSha256Hex(const std::filesystem::path& path) {
  const FilePointer file = OpenForReading(path);
  Sha256 hash;
  std::vector<char> block(kFileBlock);
  size_t read = 0;
  while ((read = std::fread(block.data(), 1, block.size(), file.get())) > 0) {
    hash.Add(std::string_view(block.data(), read));
  }
  if (std::ferror(file.get()) != 0) ThrowCannotRead(path, LastError());
  return hash.HexDigest();
}

}  // namespace ej
