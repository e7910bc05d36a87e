// SHA-256 through OpenSSL's libcrypto (its EVP interface, which uses the processor's SHA
// instructions where there are some).
#include <openssl/evp.h>

#include <array>
#include <new>

#include "files/platform/hex_digest.h"
#include "files/sha256.h"

namespace ej {

struct Sha256::State {
  EVP_MD_CTX* context = nullptr;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
  state_->context = EVP_MD_CTX_new();
  if (state_->context == nullptr || EVP_DigestInit_ex(state_->context, EVP_sha256(), nullptr) != 1)
    throw std::bad_alloc();
}

Sha256::~Sha256() { EVP_MD_CTX_free(state_->context); }

void Sha256::Add(std::string_view bytes) {
  EVP_DigestUpdate(state_->context, bytes.data(), bytes.size());
}

std::string Sha256::HexDigest() {
  std::array<unsigned char, 32> digest{};
  unsigned int size = 0;
  EVP_DigestFinal_ex(state_->context, digest.data(), &size);
  EVP_DigestInit_ex(state_->context, EVP_sha256(), nullptr);
  return HexDigits(digest.data(), size);
}

}  // namespace ej
