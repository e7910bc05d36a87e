// Reading ahead of the parser: a thread of its own asks the system to read a card's day files
// into its cache in the order the index will read them, so that the disk works while the cores
// parse the files before them. Only a hint: nothing is read into the program's memory, and a file
// that cannot be read is left for the index to report.
#pragma once

#include <filesystem>
#include <thread>
#include <vector>

namespace ej {

class ReadAhead {
 public:
  // The files, in the order they will be read.
  explicit ReadAhead(std::vector<std::filesystem::path> files);
  // Destroying it stops the thread at its next file and waits for it.

 private:
  std::jthread thread_;
};

}  // namespace ej
