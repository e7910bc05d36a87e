#include "journal/item_names.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace ej {
namespace {

// Mixes the name eight bytes at a time (a multiply and a rotation per word): names are hashed
// once per sale line, millions of times for a busy card.
uint32_t NameHash(std::string_view name) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  uint64_t hash = name.size();
  size_t at = 0;
  for (; at + 8 <= name.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, name.data() + at, sizeof word);
    hash = std::rotl((hash ^ word) * kMultiplier, 29);
  }
  uint64_t tail = 0;
  if (at < name.size()) std::memcpy(&tail, name.data() + at, name.size() - at);
  hash = (hash ^ tail) * kMultiplier;
  return static_cast<uint32_t>(hash >> 32);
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
