#include "journal/item_names.h"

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

void ItemNameNumbers::Grow() {
  slots_.assign(slots_.size() * 2, 0);
  const size_t mask = slots_.size() - 1;
  for (size_t n = 0; n < names_.size(); ++n) {
    size_t slot = NameHash(names_[n]) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<uint32_t>(n + 1);
  }
}

uint32_t ItemNameNumbers::Number(std::string_view name) {
  // At most half full, so that every probe ends soon at an empty slot.
  if ((names_.size() + 1) * 2 > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  size_t slot = NameHash(name) & mask;
  while (slots_[slot] != 0 && names_[slots_[slot] - 1] != name) slot = (slot + 1) & mask;
  if (slots_[slot] == 0) {
    names_.push_back(name);
    slots_[slot] = static_cast<uint32_t>(names_.size());
  }
  return slots_[slot] - 1;
}

std::vector<std::string_view> ItemNameNumbers::Names() && {
  names_.shrink_to_fit();
  return std::move(names_);
}

}  // namespace ej
