#include "search/found_list.h"

#include <algorithm>

#include "common/cp1250.h"

namespace ej {
namespace {

const std::string& TextOf(const FoundView& view) {
  return std::visit([](const auto& v) -> const std::string& { return v.DisplayText; }, view);
}

// FNV-1a over the upper-cased bytes, its bits then mixed: receipt numbers differ in their last
// digits only, and the table's slot is taken from the low bits.
uint32_t FoldedHash(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(Cp1250UpperChar(c));
    hash *= 1099511628211ull;
  }
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return static_cast<uint32_t>(hash);
}

bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && Cp1250UpperChar(a[i]) != Cp1250UpperChar(b[i])) return false;
  }
  return true;
}

// Positions 0 to hashes.size() - 1 ordered by hash, equal hashes in position order: a radix
// sort, a byte of the hash per pass.
std::vector<uint32_t> OrderByHash(const std::vector<uint32_t>& hashes) {
  std::vector<uint32_t> order(hashes.size());
  std::vector<uint32_t> sorted(hashes.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  for (int shift = 0; shift < 32; shift += 8) {
    size_t counts[257] = {};
    for (const uint32_t i : order) ++counts[((hashes[i] >> shift) & 0xFF) + 1];
    for (size_t b = 1; b < 257; ++b) counts[b] += counts[b - 1];
    for (const uint32_t i : order) sorted[counts[(hashes[i] >> shift) & 0xFF]++] = i;
    order.swap(sorted);
  }
  return order;
}

// Which entries repeat the text of an earlier one: only entries of equal hash are compared.
std::vector<bool> LaterRepeats(const std::vector<FoundView>& views,
                               const std::vector<uint32_t>& hashes) {
  std::vector<bool> repeats(views.size());
  const std::vector<uint32_t> order = OrderByHash(hashes);
  for (size_t run = 0; run < order.size();) {
    size_t end = run + 1;
    while (end < order.size() && hashes[order[end]] == hashes[order[run]]) ++end;
    for (size_t j = run + 1; j < end; ++j) {
      for (size_t k = run; k < j && !repeats[order[j]]; ++k) {
        repeats[order[j]] =
            !repeats[order[k]] && SameFolded(TextOf(views[order[k]]), TextOf(views[order[j]]));
      }
    }
    run = end;
  }
  return repeats;
}

}  // namespace

size_t FoundList::SlotOf(std::string_view text, uint32_t hash) const {
  const uint32_t mask = LowMask();
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t at = slots_[slot];
    if (at == 0) return slot;
    if ((at & ~mask) == (hash & ~mask) && SameFolded(TextOf(entries_[(at & mask) - 1]), text)) {
      return slot;
    }
  }
}

void FoundList::Grow(size_t count) {
  size_t size = std::max<size_t>(16, slots_.size());
  while (count * 4 > size * 3) size *= 2;
  slots_.assign(size, 0);
  // Every text is already unique: each entry only needs an empty slot.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const uint32_t hash = FoldedHash(TextOf(entries_[i]));
    size_t slot = hash & LowMask();
    while (slots_[slot] != 0) slot = (slot + 1) & LowMask();
    slots_[slot] = SlotValue(hash, i);
  }
}

bool FoundList::Offer(FoundView view) {
  // At most three quarters full, so that every probe ends soon at an empty slot.
  if ((entries_.size() + 1) * 4 > slots_.size() * 3) Grow(entries_.size() + 1);
  const uint32_t hash = FoldedHash(TextOf(view));
  const size_t slot = SlotOf(TextOf(view), hash);
  if (slots_[slot] != 0) return false;
  slots_[slot] = SlotValue(hash, entries_.size());
  entries_.push_back(std::move(view));
  return true;
}

void FoundList::OfferAll(std::vector<FoundView> views) {
  if (!entries_.empty()) {
    for (FoundView& view : views) Offer(std::move(view));
    return;
  }
  std::vector<uint32_t> hashes(views.size());
  for (size_t i = 0; i < views.size(); ++i) hashes[i] = FoldedHash(TextOf(views[i]));
  const std::vector<bool> repeats = LaterRepeats(views, hashes);
  size_t kept = 0;
  for (size_t i = 0; i < views.size(); ++i) {
    if (repeats[i]) continue;
    if (kept != i) views[kept] = std::move(views[i]);
    ++kept;
  }
  views.erase(views.begin() + static_cast<std::ptrdiff_t>(kept), views.end());
  entries_ = std::move(views);
  // The table is built when an entry is next offered one at a time.
  slots_.clear();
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
