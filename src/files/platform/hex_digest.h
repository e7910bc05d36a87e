// A digest's bytes as lower-case hexadecimal digits, as sha256sum writes them.
#pragma once

#include <cstddef>
#include <string>

namespace ej {

inline std::string HexDigits(const unsigned char* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0xF];
  }
  return text;
}

}  // namespace ej
