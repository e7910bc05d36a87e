// ejcli search: the item panel's search on the chosen card.
#pragma once

#include "cli/cli_options.h"
#include "cli/cli_output.h"

namespace ej::cli {

// The found entries' texts, the item listing, or with --show K the text that selecting entry K
// shows. Throws UsageError, CommandError or JournalError.
CommandOutput SearchCommand(const CliOptions& options);

}  // namespace ej::cli
