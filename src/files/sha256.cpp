/*
 * Hashes a string, or a file read in pooled one-megabyte blocks until fread returns zero.
 */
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
  const FileBlock buffer;
  char* const block = buffer.Data();
  size_t read = 0;
  while ((read = std::fread(block, 1, kFileBlock, file.get())) > 0) {
    hash.Add(std::string_view(block, read));
  }
  // A zero read means either end of file or an error; ferror tells them apart.
  if (std::ferror(file.get()) != 0) ThrowCannotRead(path, LastError());
  return hash.HexDigest();
}

}  // namespace ej
