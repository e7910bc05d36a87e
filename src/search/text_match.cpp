/*
 * Implements the case-folded search. The constructor builds the upper-case table and the case
 * variants of the pattern's first and last bytes. FindIn checks each place that FindBytePair
 * reports.
 */
#include "search/text_match.h"

#include "common/cp1250.h"
#include "common/platform/byte_pair_scan.h"

namespace ej {
namespace {

// The bytes that upper-case to `upper`: the byte itself and its small letter, if any (twice the
// byte when it has none).
std::array<char, 2> CaseVariants(const std::array<uint8_t, 256>& fold, char upper) {
  std::array<char, 2> variants = {upper, upper};
  for (size_t b = 0; b < fold.size(); ++b) {
    // A byte other than upper that folds to it fills the second slot. If several bytes do, the
    // last one scanned wins.
    if (fold[b] == static_cast<uint8_t>(upper) && static_cast<char>(b) != upper) {
      variants[1] = static_cast<char>(b);
    }
  }
  return variants;
}

}  // namespace

FoldedPattern::FoldedPattern(std::string_view text) : upper_(Cp1250Upper(text)) {
  for (size_t b = 0; b < fold_.size(); ++b) {
    fold_[b] = static_cast<uint8_t>(Cp1250UpperChar(static_cast<char>(b)));
  }
  // front and back need a non-empty text, as the header requires.
  first_ = CaseVariants(fold_, upper_.front());
  last_ = CaseVariants(fold_, upper_.back());
}

size_t FoldedPattern::FindIn(std::string_view text, size_t from) const {
  const size_t length = upper_.size();
  const auto* pattern = reinterpret_cast<const uint8_t*>(upper_.data());
  // FindBytePair gives places with a first variant at `at` and a last variant at at + length - 1.
  // For example, for "ABC" it finds a or A, then c or C two bytes later.
  for (size_t at = FindBytePair(text, from, length - 1, first_, last_);
       at != std::string_view::npos; at = FindBytePair(text, at + 1, length - 1, first_, last_)) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + at);
    size_t i = 1;
    while (i + 1 < length && fold_[bytes[i]] == pattern[i]) ++i;
    if (i + 1 >= length) return at;
  }
  return std::string_view::npos;
}

}  // namespace ej
