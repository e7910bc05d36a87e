#include "app/log_file.h"

#include <fstream>

#include "app/display_text.h"
#include "app/user_folder.h"

namespace ej::app {
namespace {

std::ofstream& Log() {
  static std::ofstream log;
  return log;
}

}  // namespace

int OpenLogFile() {
  if (Log().is_open()) return 2;
  const QString base = ProgramBaseName();
  if (base.isEmpty()) return 8;
  Log().open(ProgramDataFolder() / ToPath(base + ".log"), std::ios::app | std::ios::binary);
  if (Log().is_open()) return 0;
  Log().clear();
  return 4;
}

int CloseLogFile() {
  if (!Log().is_open()) return 1;
  Log().close();
  if (!Log().fail()) return 0;
  Log().clear();
  return 5;
}

}  // namespace ej::app
