// The files of a card folder that make its journal, as the archive copies them: the day files of
// its day folders (YEAR/MONTH/DAY/N.day, the folders the calendar index reads) and Historia.dat;
// and what else the folder holds, which is left alone. Links are never followed, so nothing
// outside the folder is reached through one: a link is one of the other entries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ej {

struct CardFiles {
  // Paths relative to the card folder, parts joined by "/", the names' bytes as the file system
  // gives them (UTF-8); in listing order.
  std::vector<std::string> Journal;
  // Entries outside the journal, named the same way; a folder is named once, not its contents.
  std::vector<std::string> Other;
};

// An unreadable or missing folder lists nothing.
CardFiles ListCardFiles(const std::filesystem::path& cardFolder);

// The card folder's history file name.
inline constexpr const char* kHistoryFileName = "Historia.dat";

}  // namespace ej
