// The commands of ejcli. Each prints what the window would show for the same selection: it
// calls the same core entry points and writes their lines as the window's save button would.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ej::cli {

// Runs ejcli with its arguments (without the program name). Standard output gets the result only
// when the command succeeds; standard error gets messages. Returns the exit status: 0 done,
// 1 the operation failed, 2 usage error, 3 the check of `audit` found an error.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ej::cli
