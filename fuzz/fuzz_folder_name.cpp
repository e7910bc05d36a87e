// The card folder name rule on any name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "journal/card_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string ecrId;
  const std::string_view base(reinterpret_cast<const char*>(data), size);
  if (ej::ParseEcrFolderName(base, ecrId) && (ecrId.size() != 12 || ecrId[3] != ' ')) {
    __builtin_trap();
  }
  return 0;
}
