// ejcli stats: a shop's sales per day, month, weekday, hour, item or cashier, over a card, a
// register's cards or every register's cards.
#pragma once

#include "cli/cli_options.h"
#include "cli/cli_output.h"

namespace ej::cli {

// The statistics as a table, with a header line also in text, in the --format. Throws
// UsageError, CommandError or JournalError.
CommandOutput StatsCommand(const CliOptions& options);

}  // namespace ej::cli
