/*
 * Lists a folder's entries in a fixed order and builds filtered lists on that order: visible
 * subfolders, files whose names end in an extension compared without ASCII case, and a single name
 * found without regard to case. File system errors never throw: a folder that cannot be opened
 * lists nothing, and an error while iterating ends the list with what was read so far.
 */
#include "journal/folder_listing.h"

#include <algorithm>

#include "journal/platform/hidden_entry.h"

namespace ej {
namespace {

// Only a to z change; bytes above 127 compare as they are.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(x) == UpperAscii(y);
         });
}

bool IsFolder(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_directory(error);
}

}  // namespace

std::vector<ListedEntry> ListEntries(const std::filesystem::path& folder) {
  std::vector<ListedEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return entries;
  // increment with an error code reports a failure instead of throwing.
  for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(error)) {
    if (error) break;
    // The name's UTF-8 bytes are copied unchanged into a std::string.
    const std::u8string name = it->path().filename().u8string();
    entries.push_back({*it, std::string(name.begin(), name.end())});
  }
  std::sort(entries.begin(), entries.end(), [](const ListedEntry& a, const ListedEntry& b) {
    return CompareEntryNames(a.name, b.name) < 0;
  });
  return entries;
}

// Names are ordered by their upper-cased bytes, then by length, and last by their raw bytes. "ab"
// sorts before "ABC" because it is shorter. "ab" and "AB" tie until the last step, where "AB"
// comes first ('A' 0x41 is below 'a' 0x61).
int CompareEntryNames(std::string_view a, std::string_view b) {
  // NTFS compares upper-cased names, so "_" (0x5F) lists after "A" but before "a".
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(UpperAscii(a[i]));
    const auto y = static_cast<unsigned char>(UpperAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

std::vector<std::filesystem::path> ListSubfolders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> folders;
  for (const ListedEntry& e : ListEntries(folder)) {
    // IsFolder gives false when the entry's type cannot be read, so such an entry is left out.
    if (IsFolder(e.entry) && !IsHiddenEntry(e.entry)) folders.push_back(e.entry.path());
  }
  return folders;
}

std::vector<std::filesystem::path> ListFilesWithExtension(const std::filesystem::path& folder,
                                                          std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const ListedEntry& e : ListEntries(folder)) {
    const std::string_view name = e.name;
    // Only the name's tail is compared, so ".day" matches "0025.DAY".
    if (name.size() < extension.size() ||
        !EqualIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
      continue;
    }
    // Folders are skipped; any other entry, including one whose type cannot be read, is kept.
    if (!IsFolder(e.entry)) files.push_back(e.entry.path());
  }
  return files;
}

std::filesystem::path FindEntryIgnoringCase(const std::filesystem::path& folder,
                                            std::string_view name) {
  std::error_code error;
  const std::filesystem::path exact = folder / std::string(name);
  // The exact path is tried first, so the folder is listed only when it is missing. When several
  // names differ only in case, the first in sorted order wins, and an empty path means no match.
  if (std::filesystem::exists(exact, error)) return exact;
  for (const ListedEntry& e : ListEntries(folder)) {
    if (EqualIgnoringCase(e.name, name)) return e.entry.path();
  }
  return {};
}

}  // namespace ej
