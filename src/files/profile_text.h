// The text of an ini file under the Windows private-profile rules, as settings and caption files
// are read and written on the users' machines. Works on the file's bytes in Windows-1250.
//
// Reading: section and key names match with letter case ignored; the first matching section and,
// inside it, the first matching key count; the value loses the blanks around it and then one pair
// of enclosing quotes (double or single); a missing section or key gives the default, which also
// loses its trailing blanks; at most 2047 characters are returned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ej {

inline constexpr size_t kProfileValueLength = 2047;

std::string ReadProfileString(std::string_view fileText, std::string_view section,
                              std::string_view key, std::string_view defaultValue);

// The file text with the key's value set: the key's line replaced in place, or a line added at
// the end of its section, or the section added at the end of the file. Every other line stays as
// it was; new lines end in CR LF.
std::string WriteProfileString(std::string_view fileText, std::string_view section,
                               std::string_view key, std::string_view value);

}  // namespace ej
