/*
 * Writes and reads the SHA256SUMS text of a card folder. FormatSums walks the path-sorted map and
 * writes one "hash, two blanks, path" line per entry; a path holding a backslash or line feed is
 * escaped, and its line is marked with a leading backslash. ParseSums splits the text on line
 * feeds, drops a trailing carriage return and any leading marker, checks the hash and separator,
 * and undoes the escapes. It gathers the sums by path and records the number of each non-empty
 * line it cannot read.
 */
#include "archive/sha256_sums.h"

#include <algorithm>

namespace ej {
namespace {

constexpr size_t kHashDigits = 64;

bool IsHash(std::string_view text) {
  return text.size() == kHashDigits && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool NeedsEscape(std::string_view path) {
  return path.find_first_of("\\\n") != std::string_view::npos;
}

std::string Escaped(std::string_view path) {
  std::string text;
  for (const char c : path) {
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\n') {
      text += "\\n";
    } else {
      text += c;
    }
  }
  return text;
}

// The path of an escaped line; false for an escape sha256sum does not write.
bool Unescape(std::string_view text, std::string& path) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      path += text[i];
      continue;
    }
    // A backslash at the very end escapes nothing, so the line is rejected.
    if (++i == text.size()) return false;
    if (text[i] == '\\') {
      path += '\\';
    } else if (text[i] == 'n') {
      path += '\n';
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FormatSums(const FileSums& sums) {
  std::string text;
  for (const auto& [path, hash] : sums) {
    // The marker must come before the hash, so it is written first; the line "\\HASH  a\\nb" reads
    // back as the path "a", line feed, "b".
    if (NeedsEscape(path)) text += '\\';
    text.append(hash).append("  ").append(NeedsEscape(path) ? Escaped(path) : path) += '\n';
  }
  return text;
}

ParsedSums ParseSums(std::string_view text) {
  ParsedSums parsed;
  // Counts every line, blank ones included, so BadLines matches the line numbers an editor shows.
  size_t number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool escaped = line.starts_with('\\');
    if (escaped) line.remove_prefix(1);
    // "HASH  PATH", or "HASH *PATH" for a file hashed as binary: the same bytes here.
    std::string path;
    // Needs more than 66 characters, so a path of at least one character must follow the 64 digits
    // and two separator characters; upper-case digits fail IsHash.
    const bool read = line.size() > kHashDigits + 2 && IsHash(line.substr(0, kHashDigits)) &&
                      line[kHashDigits] == ' ' &&
                      (line[kHashDigits + 1] == ' ' || line[kHashDigits + 1] == '*') &&
                      (escaped ? Unescape(line.substr(kHashDigits + 2), path)
                               : (path = line.substr(kHashDigits + 2), true));
    if (read) {
      // A path listed twice keeps the hash of its later line.
      parsed.Sums[path] = std::string(line.substr(0, kHashDigits));
    } else if (!line.empty()) {
      parsed.BadLines.push_back(number);
    }
  }
  return parsed;
}

}  // namespace ej
