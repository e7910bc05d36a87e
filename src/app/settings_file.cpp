#include "app/settings_file.h"

#include "app/display_text.h"
#include "app/user_folder.h"
#include "files/ini_file.h"

namespace ej::app {

std::filesystem::path SettingsFilePath(const std::filesystem::path& programFolder) {
  return programFolder / ToPath(ProgramBaseName() + ".ini");
}

QString LoadSettings(const std::filesystem::path& programFolder) {
  return ToDisplay(IniFile(SettingsFilePath(programFolder)).ReadString("Settings", "Path", ""));
}

void SaveSettings(const std::filesystem::path& programFolder, const QString& reportFolder) {
  MakeFolder(programFolder);
  IniFile(SettingsFilePath(programFolder)).WriteString("Settings", "Path", ToJournal(reportFolder));
}

}  // namespace ej::app
