// SHA-256 by the system's own cryptography (OpenSSL's libcrypto, or Windows' CNG), the hash the
// archive keeps of every journal file in the form sha256sum writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ej {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Add(std::string_view bytes);
  // The hash of everything added, as 64 lower-case hexadecimal digits; the hash starts again.
  std::string HexDigest();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The hash of the bytes.
std::string Sha256Hex(std::string_view bytes);

// The hash of the file, read in blocks. Throws JournalError "Cannot open file "PATH". REASON"
// when it cannot be read.
std::string FileSha256Hex(const std::filesystem::path& path);

}  // namespace ej
