#include "app/user_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <system_error>

#include "app/display_text.h"

namespace ej::app {
namespace {

QString& TestFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString LocalAppDataFolder() {
  if (!TestFolder().isEmpty()) return TestFolder();
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void SetLocalAppDataFolderForTests(const QString& folder) { TestFolder() = folder; }

QString ProgramBaseName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

std::filesystem::path ProgramDataFolder() {
  const QString prefix = LocalAppDataFolder();
  const std::filesystem::path folder =
      prefix.isEmpty() ? ToPath(ProgramBaseName()) : ToPath(prefix) / ToPath(ProgramBaseName());
  // On a fresh account the per-user folder itself may not exist yet.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace ej::app
