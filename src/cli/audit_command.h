// ejcli audit: what an auditor would question on a card, a register's cards or every register's
// cards.
#pragma once

#include "cli/cli_options.h"
#include "cli/cli_output.h"

namespace ej::cli {

// Exit status 3: the check found an error.
inline constexpr int kFoundErrors = 3;

// The findings as a table (register, card, severity, check, file, detail) in the --format; the
// exit status kFoundErrors when one of them is an error. Throws UsageError, CommandError or
// JournalError.
CommandOutput AuditCommand(const CliOptions& options);

}  // namespace ej::cli
