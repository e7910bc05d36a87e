// Asking the system to bring a file into its cache before the program reads it.
#pragma once

#include <filesystem>

namespace ej {

// Starts the reading of the whole file into the system's cache and returns without waiting for
// it; does nothing where the system takes no such request, or when the file cannot be opened.
void HintWillRead(const std::filesystem::path& file);

}  // namespace ej
