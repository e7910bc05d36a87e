#include "search/found_list.h"

#include "common/cp1250.h"

namespace ej {
namespace {

const std::string& TextOf(const FoundView& view) {
  return std::visit([](const auto& v) -> const std::string& { return v.DisplayText; }, view);
}

}  // namespace

bool FoundList::Offer(FoundView view) {
  if (!foldedTexts_.insert(Cp1250Upper(TextOf(view))).second) return false;
  entries_.push_back(std::move(view));
  return true;
}

void FoundList::Clear() {
  entries_.clear();
  foldedTexts_.clear();
}

const std::string& FoundList::Text(size_t index) const { return TextOf(entries_[index]); }

std::vector<std::string> FoundList::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(entries_.size());
  for (const FoundView& view : entries_) texts.push_back(TextOf(view));
  return texts;
}

}  // namespace ej
