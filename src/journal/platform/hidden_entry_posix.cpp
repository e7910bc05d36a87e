/*
 * An entry is hidden when its file name starts with a dot.
 */
#include "journal/platform/hidden_entry.h"

namespace ej {

bool IsHiddenEntry(const std::filesystem::directory_entry& entry) {
  return entry.path().filename().string().starts_with('.');
}

}  // namespace ej
