// The log file beside the settings file, <per-user folder>/<base>/<base>.log: opened for
// appending when the program starts and closed when it ends. Nothing is written to it; it only
// shows that the program ran. No result is ever shown, and none stops the program.
#pragma once

namespace ej::app {

// 0 opened; 2 already open; 4 the file could not be opened or created; 8 no path.
int OpenLogFile();
// 0 closed; 1 not open; 5 closing failed.
int CloseLogFile();

}  // namespace ej::app
