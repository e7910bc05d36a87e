#include "search/text_match.h"

#include <algorithm>

#include "common/cp1250.h"

namespace ej {

FoldedPattern::FoldedPattern(std::string_view text) : upper_(Cp1250Upper(text)) {
  for (size_t b = 0; b < fold_.size(); ++b) {
    fold_[b] = static_cast<uint8_t>(Cp1250UpperChar(static_cast<char>(b)));
  }
  const size_t last = upper_.size() - 1;
  std::array<uint32_t, 256> byUpper;
  byUpper.fill(static_cast<uint32_t>(upper_.size()));
  for (size_t i = 0; i < last; ++i) {
    byUpper[static_cast<uint8_t>(upper_[i])] = static_cast<uint32_t>(last - i);
  }
  for (size_t b = 0; b < shift_.size(); ++b) shift_[b] = byUpper[fold_[b]];
}

size_t FoldedPattern::FindIn(std::string_view text, size_t from) const {
  const size_t length = upper_.size();
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto* pattern = reinterpret_cast<const uint8_t*>(upper_.data());
  const uint8_t lastByte = pattern[length - 1];
  for (size_t pos = from; pos + length <= text.size();) {
    const uint8_t end = bytes[pos + length - 1];
    if (fold_[end] == lastByte) {
      size_t i = 0;
      while (i + 1 < length && fold_[bytes[pos + i]] == pattern[i]) ++i;
      if (i + 1 == length) return pos;
    }
    pos += shift_[end];
  }
  return std::string_view::npos;
}

}  // namespace ej
