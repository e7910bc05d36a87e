// ejcli find: documents found by what people remember of them, over a card, a register's cards
// or every register's cards.
#pragma once

#include "cli/cli_options.h"
#include "cli/cli_output.h"

namespace ej::cli {

// The found documents as a table (register, card, date, time, kind, id, total) in the --format,
// or with --show K the text that choosing document K shows. Throws UsageError, CommandError or
// JournalError.
CommandOutput FindCommand(const CliOptions& options);

}  // namespace ej::cli
