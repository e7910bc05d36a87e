/*
 * Finds the program's data folder from Qt's per-user data location and the executable's base name,
 * and makes folders with filesystem errors caught in an error code rather than thrown.
 */
#include "app/user_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <system_error>

#include "app/display_text.h"

namespace ej::app {

QString LocalAppDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString ProgramBaseName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

std::filesystem::path ProgramDataFolder(const QString& perUserFolder) {
  // An empty per-user folder leaves only the base name, a path relative to the current directory.
  return perUserFolder.isEmpty() ? ToPath(ProgramBaseName())
                                 : ToPath(perUserFolder) / ToPath(ProgramBaseName());
}

void MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    std::filesystem::create_directories(folder, error);
}

}  // namespace ej::app
