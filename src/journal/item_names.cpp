#include "journal/item_names.h"

#include <cstdint>

namespace ej {
namespace {

// FNV-1a over the name's bytes.
uint32_t NameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

std::vector<std::string_view> NumberItemNames(std::vector<TItem>& items) {
  std::vector<std::string_view> names;
  // An open-addressing table of name positions + 1 (0 is empty), at most half full; reused from
  // report to report on each thread.
  thread_local std::vector<uint32_t> slots;
  slots.assign(16, 0);
  for (TItem& item : items) {
    if ((names.size() + 1) * 2 > slots.size()) {
      slots.assign(slots.size() * 2, 0);
      for (size_t n = 0; n < names.size(); ++n) {
        size_t slot = NameHash(names[n]) & (slots.size() - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = static_cast<uint32_t>(n + 1);
      }
    }
    const size_t mask = slots.size() - 1;
    size_t slot = NameHash(item.Name) & mask;
    while (slots[slot] != 0 && names[slots[slot] - 1] != item.Name) slot = (slot + 1) & mask;
    if (slots[slot] == 0) {
      names.push_back(item.Name);
      slots[slot] = static_cast<uint32_t>(names.size());
    }
    item.NameIndex = slots[slot] - 1;
  }
  names.shrink_to_fit();
  if (slots.size() > (size_t{1} << 16)) slots = {};  // an unusual report: not kept
  return names;
}

}  // namespace ej
