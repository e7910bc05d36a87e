// The Windows-1250 codec: every byte string survives the round trip through UTF-8, and any
// UTF-8 (or not) converts without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/cp1250.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (ej::Utf8ToCp1250(ej::Cp1250ToUtf8(bytes)) != bytes) __builtin_trap();
  ej::Utf8ToCp1250(bytes);
  ej::Cp1250Upper(bytes);
  return 0;
}
