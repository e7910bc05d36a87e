// ejcli's exit statuses.
#pragma once

namespace ej::cli {

inline constexpr int kExitDone = 0;         // done, also when nothing was found
inline constexpr int kExitFailed = 1;       // the operation raised an error
inline constexpr int kExitUsage = 2;        // the command line cannot be run as written
inline constexpr int kExitFoundErrors = 3;  // a check found an error (audit)

}  // namespace ej::cli
