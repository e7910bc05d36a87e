// ejcli report: the report panel's search on the chosen card.
#pragma once

#include "cli/cli_options.h"
#include "cli/cli_output.h"

namespace ej::cli {

// The periodic report's lines; "BRAK RAPORTÓW" as a notice when the selection holds no report.
// Throws UsageError, CommandError or JournalError.
CommandOutput ReportCommand(const CliOptions& options);

}  // namespace ej::cli
