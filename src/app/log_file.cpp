/*
 * Keeps one static stream for the log; opening does nothing when the log is already open or the
 * base name is empty, and clear() resets its error flags.
 */
#include "app/log_file.h"

#include <fstream>

#include "app/display_text.h"

namespace ej::app {
namespace {

std::ofstream& Log() {
  static std::ofstream log;
  return log;
}

}  // namespace

void OpenLogFile(const std::filesystem::path& programFolder) {
  const QString base = ProgramBaseName();
  if (Log().is_open() || base.isEmpty()) return;
  MakeFolder(programFolder);
  Log().open(programFolder / ToPath(base + ".log"), std::ios::app | std::ios::binary);
  Log().clear();
}

void CloseLogFile() {
  if (!Log().is_open()) return;
  Log().close();
  Log().clear();
}

}  // namespace ej::app
