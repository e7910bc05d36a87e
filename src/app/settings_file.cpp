#include "app/settings_file.h"

#include "app/display_text.h"
#include "app/user_folder.h"
#include "files/ini_file.h"

namespace ej::app {

std::filesystem::path SettingsFilePath() {
  return ProgramDataFolder() / ToPath(ProgramBaseName() + ".ini");
}

QString LoadSettings() {
  return ToDisplay(IniFile(SettingsFilePath()).ReadString("Settings", "Path", ""));
}

void SaveSettings(const QString& reportFolder) {
  IniFile(SettingsFilePath()).WriteString("Settings", "Path", ToJournal(reportFolder));
}

}  // namespace ej::app
