/*
 * Reads and writes single keys of the program's settings INI file, always in the "Settings"
 * section. The file is named after the program's base name with ".ini" in the given folder. Values
 * pass through ToDisplay on reading and ToJournal on writing, and saving first makes the folder so
 * that a first run can write.
 */
#include "app/settings_file.h"

#include "app/display_text.h"
#include "app/user_folder.h"
#include "files/ini_file.h"

namespace ej::app {
namespace {

constexpr const char* kSection = "Settings";

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& programFolder) {
  return programFolder / ToPath(ProgramBaseName() + ".ini");
}

QString LoadSetting(const std::filesystem::path& programFolder, const char* key) {
  return ToDisplay(IniFile(SettingsFilePath(programFolder)).ReadString(kSection, key, ""));
}

void SaveSetting(const std::filesystem::path& programFolder, const char* key,
                 const QString& value) {
  MakeFolder(programFolder);
  IniFile(SettingsFilePath(programFolder)).WriteString(kSection, key, ToJournal(value));
}

}  // namespace ej::app
