// The program only reads the report folder, which is often a register's own SD card: every file
// or folder it is asked to write (an export, a workbook, a PDF, a saved result) is checked here
// first, after following links.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ej {

// Whether `target` is the report folder or lies anywhere inside it. An empty report folder (none
// chosen yet) holds nothing.
bool LiesInReportFolder(const std::filesystem::path& target,
                        const std::filesystem::path& reportFolder);

// The message that refuses such a write: `what` names the target ("The file", "The export
// folder"), then the target in quotes.
std::string RefusedWriteMessage(std::string_view what, const std::filesystem::path& target);

// Throws JournalError with RefusedWriteMessage when `target` lies in the report folder.
void RefuseWriteIntoReportFolder(const std::filesystem::path& target,
                                 const std::filesystem::path& reportFolder, std::string_view what);

}  // namespace ej
