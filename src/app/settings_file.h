// The settings file in the program's folder (ProgramDataFolder), <folder>/<base>.ini: section
// "Settings", key "Path", the report folder.
#pragma once

#include <QString>
#include <filesystem>

namespace ej::app {

std::filesystem::path SettingsFilePath(const std::filesystem::path& programFolder);

// The saved report folder; empty when there is none.
QString LoadSettings(const std::filesystem::path& programFolder);
// Makes the program's folder when it is missing. Throws JournalError "Unable to write to PATH"
// when the file cannot be written.
void SaveSettings(const std::filesystem::path& programFolder, const QString& reportFolder);

}  // namespace ej::app
