// Finding a text in journal text with letter case ignored the way the journal upper-cases
// (Polish letters included): Windows-1250 bytes are compared through an upper-case table, without
// an upper-cased copy of the text. Places where the text's first and last bytes stand at the
// right distance, in either letter case, are found sixteen at a time (FindBytePair); only those
// are compared in full.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ej {

class FoldedPattern {
 public:
  // `text` in Windows-1250, any letter case. REQUIRES: not empty.
  explicit FoldedPattern(std::string_view text);

  // The position of the first occurrence in `text` at or after `from`, or npos.
  size_t FindIn(std::string_view text, size_t from = 0) const;

 private:
  std::string upper_;
  std::array<uint8_t, 256> fold_;  // each byte upper-cased
  std::array<char, 2> first_;      // the bytes that upper-case to the text's first byte
  std::array<char, 2> last_;       // and to its last
};

}  // namespace ej
