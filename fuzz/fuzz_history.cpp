// A Historia.dat of any bytes: its lines and the medium status.
#include <cstddef>
#include <cstdint>
#include <string>

#include "journal/card.h"
#include "output/saved_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ej::CardHistory history(std::string(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> lines = history.Lines();
  // Shown as one text or line by line, the history is the same lines.
  if (!history.empty() && ej::SavedLines({history.Text()}) != lines) __builtin_trap();
  return 0;
}
