// The settings file in the program's folder (ProgramDataFolder), <folder>/<base>.ini: section
// "Settings", key "Path" the report folder, key "Archive" the folder cards were last archived to.
#pragma once

#include <QString>
#include <filesystem>

namespace ej::app {

inline constexpr const char* kReportFolderKey = "Path";
inline constexpr const char* kArchiveFolderKey = "Archive";

std::filesystem::path SettingsFilePath(const std::filesystem::path& programFolder);

// The saved value; empty when there is none.
QString LoadSetting(const std::filesystem::path& programFolder, const char* key);
// Makes the program's folder when it is missing. Throws JournalError "Unable to write to PATH"
// when the file cannot be written.
void SaveSetting(const std::filesystem::path& programFolder, const char* key, const QString& value);

}  // namespace ej::app
