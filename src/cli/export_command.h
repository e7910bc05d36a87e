// ejcli export: the journal of a card, a register's cards or every register's cards as tables
// for other tools, written into a folder.
#pragma once

#include "cli/cli_options.h"
#include "cli/cli_output.h"

namespace ej::cli {

// Writes the four tables into --out in the --format (csv, the default, or jsonl); prints one line
// per table with its rows. Throws UsageError, CommandError or JournalError.
CommandOutput ExportCommand(const CliOptions& options);

}  // namespace ej::cli
