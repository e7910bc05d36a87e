/*
 * Sorts a card folder's entries into the journal files the archive copies and everything else,
 * never following a link. At the top level, the entry whose path equals the history found by
 * FindEntryIgnoringCase is journal, and each folder that is not hidden is handed to Walk. Walk
 * goes down through the month and day levels to the files ending in ".day". Each other entry, such
 * as a link, a hidden folder or a stray file, lands in Other once under its relative path.
 */
#include "journal/card_files.h"

#include <algorithm>
#include <string_view>

#include "journal/folder_listing.h"
#include "journal/platform/hidden_entry.h"

namespace ej {
namespace {

enum class Kind { kFolder, kFile, kOther };

// symlink_status classifies a link as itself rather than its target. A status that cannot be read
// also makes the entry kOther.
Kind KindOf(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  const std::filesystem::file_status status = entry.symlink_status(error);
  if (error) return Kind::kOther;
  if (std::filesystem::is_directory(status)) return Kind::kFolder;
  if (std::filesystem::is_regular_file(status)) return Kind::kFile;
  return Kind::kOther;  // a link, a pipe, a device
}

// OR-ing each letter with 0x20 lowers ASCII capitals, so ".day", ".DAY" and ".Day" all match; the
// dot must match exactly.
bool EndsWithDay(std::string_view name) {
  if (name.size() < 4) return false;
  std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] | 0x20) == 'd' && (end[2] | 0x20) == 'a' &&
         (end[3] | 0x20) == 'y';
}

// Walks a folder `depth` levels above the day files: year (3), month (2), day (1), day files (0).
void Walk(const std::filesystem::path& folder, const std::string& prefix, int depth,
          CardFiles& files) {
  for (const ListedEntry& e : ListEntries(folder)) {
    const std::string path = prefix + e.name;
    const Kind kind = KindOf(e.entry);
    // A folder at depth 0 (a sub-folder of a day folder, "2014/03/02/sub") and a ".day" file above
    // depth 0 ("2014/3.day") both fall to the last branch and go to Other.
    if (depth > 0 && kind == Kind::kFolder && !IsHiddenEntry(e.entry)) {
      Walk(e.entry.path(), path + "/", depth - 1, files);
    } else if (depth == 0 && kind == Kind::kFile && EndsWithDay(e.name)) {
      files.Journal.push_back(path);
    } else {
      files.Other.push_back(path);
    }
  }
}

}  // namespace

CardFiles ListCardFiles(const std::filesystem::path& cardFolder) {
  CardFiles files;
  // The history the card's commands read: the exact name first, else one in other letter case.
  const std::filesystem::path history = FindEntryIgnoringCase(cardFolder, kHistoryFileName);
  for (const ListedEntry& e : ListEntries(cardFolder)) {
    const Kind kind = KindOf(e.entry);
    if (kind == Kind::kFolder && !IsHiddenEntry(e.entry)) {
      // The entries of a year folder lie two levels above the day files: months (2), then days
      // (1), then files (0).
      Walk(e.entry.path(), e.name + "/", 2, files);
    } else if (kind == Kind::kFile && e.entry.path() == history) {
      files.Journal.push_back(e.name);
    } else {
      files.Other.push_back(e.name);
    }
  }
  return files;
}

}  // namespace ej
