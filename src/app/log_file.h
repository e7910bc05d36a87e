// The log file beside the settings file, <per-user folder>/<base>/<base>.log: opened for
// appending when the program starts and closed when it ends. Nothing is written to it; it only
// shows that the program ran. A log file that cannot be opened or closed stops nothing.
#pragma once

namespace ej::app {

void OpenLogFile();
void CloseLogFile();

}  // namespace ej::app
