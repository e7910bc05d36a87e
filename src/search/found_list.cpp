#include "search/found_list.h"

#include <algorithm>

#include "common/cp1250.h"

namespace ej {
namespace {

const std::string& TextOf(const FoundView& view) {
  return std::visit([](const auto& v) -> const std::string& { return v.DisplayText; }, view);
}

// FNV-1a over the upper-cased bytes.
size_t FoldedHash(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(Cp1250UpperChar(c));
    hash *= 1099511628211ull;
  }
  return static_cast<size_t>(hash ^ (hash >> 29));
}

bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && Cp1250UpperChar(a[i]) != Cp1250UpperChar(b[i])) return false;
  }
  return true;
}

}  // namespace

size_t FoundList::SlotOf(std::string_view text) const {
  const size_t mask = slots_.size() - 1;
  size_t slot = FoldedHash(text) & mask;
  while (slots_[slot] != 0 && !SameFolded(TextOf(entries_[slots_[slot] - 1]), text)) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

void FoundList::Grow() {
  slots_.assign(std::max<size_t>(16, slots_.size() * 2), 0);
  for (size_t i = 0; i < entries_.size(); ++i) {
    slots_[SlotOf(TextOf(entries_[i]))] = static_cast<uint32_t>(i + 1);
  }
}

bool FoundList::Offer(FoundView view) {
  // At most half full, so that every probe ends soon at an empty slot.
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
  const size_t slot = SlotOf(TextOf(view));
  if (slots_[slot] != 0) return false;
  entries_.push_back(std::move(view));
  slots_[slot] = static_cast<uint32_t>(entries_.size());
  return true;
}

void FoundList::Clear() {
  entries_.clear();
  slots_.clear();
}

const std::string& FoundList::Text(size_t index) const { return TextOf(entries_[index]); }

std::vector<std::string> FoundList::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(entries_.size());
  for (const FoundView& view : entries_) texts.push_back(TextOf(view));
  return texts;
}

}  // namespace ej
