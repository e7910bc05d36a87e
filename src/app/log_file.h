// The log file beside the settings file, <program's folder>/<base>.log: opened for
// appending when the program starts and closed when it ends. Nothing is written to it; it only
// shows that the program ran. A log file that cannot be opened or closed stops nothing.
#pragma once

#include <filesystem>

#include "app/user_folder.h"

namespace ej::app {

// Makes the program's folder when it is missing.
void OpenLogFile(const std::filesystem::path& programFolder = ProgramDataFolder());
void CloseLogFile();

}  // namespace ej::app
