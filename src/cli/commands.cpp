/*
 * Turns ejcli's arguments into one command run and writes what it produces. Run parses the
 * arguments, asking CommandNamed for each command's own options and second folder, then answers
 * --help or --version without running anything. Otherwise it refuses pdf or xlsx files named
 * inside the report folder, runs the command, writes any requested files, then the table or lines
 * to out, and warnings and notices to err. Each kind of exception becomes messages on err and an
 * exit status.
 */
#include "cli/commands.h"

#include "cli/card_choice.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/command.h"
#include "cli/exit_status.h"
#include "common/cp1250.h"
#include "common/journal_error.h"
#include "common/text.h"
#include "common/version.h"
#include "journal/report_folder_guard.h"
#include "output/table_writers.h"

namespace ej::cli {
namespace {

// The commands in the order --help lists them.
const std::vector<const Command*>& Commands() {
  // Built once on first use; this order is the order of the usage text.
  static const std::vector<const Command*> kCommands = {
      &CardsCommand(),  &HistoryCommand(), &RangeCommand(), &SearchCommand(),
      &ReportCommand(), &FindCommand(),    &AuditCommand(), &StatsCommand(),
      &ExportCommand(), &ArchiveCommand(), &VerifyCommand()};
  return kCommands;
}

const Command* CommandNamed(const std::string& name) {
  for (const Command* command : Commands()) {
    // The first command with an equal name wins; an unknown name gives null.
    if (name == command->Name) return command;
  }
  return nullptr;
}

std::vector<std::string> UsageLines() {
  std::string text = UsageHead();
  for (const Command* command : Commands()) text += command->Usage;
  text += UsageTail();
  std::vector<std::string> lines;
  // Each command's Usage ends with a line break, so joining and then splitting yields whole lines.
  for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

// The message as raised, then where it happened.
std::vector<std::string> ErrorLines(const JournalError& error) {
  std::vector<std::string> lines = {error.what()};
  // The place line is added only when ErrorPlace finds one.
  if (const std::string place = ErrorPlace(error); !place.empty()) lines.push_back(place);
  return lines;
}

// Nothing is written into the report folder: a file named there is refused before any work.
void RefuseFilesInReportFolder(const CliOptions& options) {
  for (const char* written : {"pdf", "xlsx"}) {
    if (const auto file = options.Get(written)) {
      RefuseWriteIntoReportFolder(ArgumentPath(*file), ArgumentPath(options.Folder), "The file");
    }
  }
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Read before parsing, so a usage error raised by the parser is still written in the requested
  // encoding.
  Encoding encoding = RequestedEncoding(args);
  try {
    const CliOptions options = ParseArguments(args, [](const std::string& name) {
      const Command* command = CommandNamed(name);
      if (command == nullptr) return CommandArguments{};
      return CommandArguments{&command->Options, command->SecondFolder};
    });
    encoding = options.Output;
    if (options.Help) {
      WriteLines(out, UsageLines(), encoding);
      return kExitDone;
    }
    if (options.Version) {
      WriteLines(out, {"ejcli " + VersionText()}, encoding);
      return kExitDone;
    }
    RefuseFilesInReportFolder(options);
    const CommandOutput output = CommandNamed(options.Command)->Execute(options);
    // The files are written before anything goes to out, so a failure while writing them leaves
    // out empty.
    if (const auto pdf = options.Get("pdf")) WritePdf(*pdf, output);
    if (const auto xlsx = options.Get("xlsx")) WriteXlsx(*xlsx, output);
    if (output.PrintTable) {
      WriteTable(*output.Table, out, output.Format, encoding);
    } else {
      WriteLines(out, output.Lines, encoding);
    }
    WriteLines(err, FormatNameWarnings(options), encoding);
    WriteLines(err, output.Notices, encoding);
    return output.ExitStatus;
  } catch (const UsageError& error) {
    // Only usage and other standard errors are converted from UTF-8 here; journal and command
    // errors are written as raised.
    WriteLines(err, {Utf8ToCp1250(error.what()), "Try 'ejcli --help'."}, encoding);
    return kExitUsage;
  } catch (const JournalError& error) {
    WriteLines(err, ErrorLines(error), encoding);
  } catch (const CommandError& error) {
    WriteLines(err, {error.what()}, encoding);
  } catch (const std::exception& error) {
    WriteLines(err, {Utf8ToCp1250(error.what())}, encoding);
  }
  return kExitFailed;
}

}  // namespace ej::cli
