// SHA-256 through Windows' own cryptography (CNG, bcrypt.dll), as every Windows since Vista has.
#include <windows.h>
// bcrypt.h needs the types of windows.h first.
#include <bcrypt.h>

#include <array>
#include <new>

#include "files/platform/hex_digest.h"
#include "files/sha256.h"

namespace ej {
namespace {

BCRYPT_HASH_HANDLE NewHash() {
  static const BCRYPT_ALG_HANDLE algorithm = [] {
    BCRYPT_ALG_HANDLE handle = nullptr;
    if (BCryptOpenAlgorithmProvider(&handle, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0)
      throw std::bad_alloc();
    return handle;
  }();
  BCRYPT_HASH_HANDLE hash = nullptr;
  if (BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) != 0) throw std::bad_alloc();
  return hash;
}

}  // namespace

struct Sha256::State {
  BCRYPT_HASH_HANDLE hash = nullptr;
};

Sha256::Sha256() : state_(std::make_unique<State>()) { state_->hash = NewHash(); }

Sha256::~Sha256() { BCryptDestroyHash(state_->hash); }

void Sha256::Add(std::string_view bytes) {
  // The length is a ULONG: a view larger than 4 GB goes in parts.
  constexpr size_t kPart = 1u << 30;
  while (!bytes.empty()) {
    const size_t size = std::min(bytes.size(), kPart);
    BCryptHashData(state_->hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                   static_cast<ULONG>(size), 0);
    bytes.remove_prefix(size);
  }
}

std::string Sha256::HexDigest() {
  std::array<unsigned char, 32> digest{};
  BCryptFinishHash(state_->hash, digest.data(), static_cast<ULONG>(digest.size()), 0);
  BCryptDestroyHash(state_->hash);
  state_->hash = NewHash();
  return HexDigits(digest.data(), digest.size());
}

}  // namespace ej
