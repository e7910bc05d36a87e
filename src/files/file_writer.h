// Writing a whole file so that a failure leaves the old one as it was: the bytes go into a file
// beside it (NAME.new), which is then renamed over it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ej {

// Writes the file. Returns an empty text when it is written, otherwise the system's reason (the
// file beside it is then removed again).
std::string ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Writes the file; throws JournalError "Cannot create file "NAME". REASON" when it cannot.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ej
