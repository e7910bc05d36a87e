// The per-user settings file, <per-user folder>/<base>/<base>.ini: section "Settings", key
// "Path", the report folder.
#pragma once

#include <QString>
#include <filesystem>

namespace ej::app {

std::filesystem::path SettingsFilePath();

// The saved report folder; empty when there is none.
QString LoadSettings();
// Throws JournalError "Unable to write to PATH" when the file cannot be written.
void SaveSettings(const QString& reportFolder);

}  // namespace ej::app
