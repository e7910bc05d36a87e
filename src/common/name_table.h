// The names of an enum's values, in the order they are listed to people: one table reads a name
// and gives the list that usage texts and messages show, so the two never drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ej {

template <typename Enum, size_t N>
class NameTable {
 public:
  using Entry = std::pair<std::string_view, Enum>;
  constexpr explicit NameTable(std::array<Entry, N> entries) : entries_(entries) {}

  // REQUIRES: the table names the value.
  constexpr std::string_view NameOf(Enum value) const {
    for (const Entry& entry : entries_) {
      if (entry.second == value) return entry.first;
    }
    return {};
  }

  constexpr std::optional<Enum> FromName(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.first == name) return entry.second;
    }
    return std::nullopt;
  }

  // The names in order, parted by `separator` and the last two by `last`: "a|b|c" with "|" and
  // "|", "a, b or c" with ", " and " or ".
  std::string Joined(std::string_view separator, std::string_view last) const {
    std::string text;
    for (size_t i = 0; i < N; ++i) {
      if (i > 0) text += i + 1 == N ? last : separator;
      text += entries_[i].first;
    }
    return text;
  }

 private:
  std::array<Entry, N> entries_;
};

}  // namespace ej
