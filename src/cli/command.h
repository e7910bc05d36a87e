// A command of ejcli: its name, the options it takes besides the global ones, its part of the
// usage text, and what it runs. Each command is a file of its own that gives one of these.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"

namespace ej::cli {

struct Command {
  std::string Name;
  std::vector<std::string> Options;
  std::string Usage;  // its lines under "Commands:" in ejcli --help, each ended by a line break
  // Throws UsageError, CommandError or JournalError.
  CommandOutput (*Execute)(const CliOptions&);
  // The name of a second folder after the report folder, in messages; null when it takes none.
  const char* SecondFolder = nullptr;
};

const Command& CardsCommand();
const Command& HistoryCommand();
const Command& RangeCommand();
const Command& SearchCommand();
const Command& ReportCommand();
const Command& FindCommand();
const Command& AuditCommand();
const Command& StatsCommand();
const Command& ExportCommand();
const Command& ArchiveCommand();
const Command& VerifyCommand();

}  // namespace ej::cli
