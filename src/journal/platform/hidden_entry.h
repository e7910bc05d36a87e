// Whether a folder entry is hidden from the journal's listings: on Windows by its hidden or
// system attribute; elsewhere by a name starting with ".".
#pragma once

#include <filesystem>

namespace ej {

bool IsHiddenEntry(const std::filesystem::directory_entry& entry);

}  // namespace ej
