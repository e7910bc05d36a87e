#include "cli/commands.h"

#include "cli/audit_command.h"
#include "cli/card_choice.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/export_command.h"
#include "cli/find_command.h"
#include "cli/item_search_command.h"
#include "cli/report_command.h"
#include "cli/stats_command.h"
#include "common/cp1250.h"
#include "common/journal_error.h"
#include "common/text.h"
#include "common/version.h"
#include "journal/card_registry.h"
#include "journal/report_folder_guard.h"

namespace ej::cli {
namespace {

CommandOutput Cards(const CliOptions& options) {
  CardSelector selector;
  ScanFolder(selector, options);
  CommandOutput output;
  if (selector.Registry().empty())
    output.Notices.push_back(NoRegisterMessage(selector.ReportFolder()));
  for (const auto& ecr : selector.Registry()) {
    for (const auto& card : ecr->Cards)
      output.Lines.push_back(ecr->EcrId + "\t" + card->CardNumber);
  }
  return output;
}

CommandOutput History(const CliOptions& options) {
  CardSelector selector;
  const CardChoice choice = FindCard(selector, options);
  const TECR& ecr = *selector.Registry()[static_cast<size_t>(choice.Ecr)];
  // One text, printed line by line: a long history is not split into a string per line.
  const CardHistory& history = ecr.Cards[static_cast<size_t>(choice.Card)]->History;
  if (history.empty()) return {};
  return {{history.Text()}, {}};
}

CommandOutput Range(const CliOptions& options) {
  CardSelector selector;
  SelectCard(selector, options);
  const ReportRangeLabels& labels = selector.Labels();
  return {{"From number: " + labels.FromNum, "To number: " + labels.ToNum,
           "Total reports: " + labels.TotalRpt, "From date: " + labels.FromDate,
           "To date: " + labels.ToDate},
          {}};
}

// A command: its name, the options it takes besides the global ones, and what it runs.
struct Command {
  const char* Name;
  std::vector<std::string> Options;
  CommandOutput (*Execute)(const CliOptions&);
};

const std::vector<Command>& Commands() {
  static const std::vector<Command> kCommands = {
      {"cards", {}, Cards},
      {"history", {"ecr", "card"}, History},
      {"range", {"ecr", "card"}, Range},
      {"search",
       {"ecr", "card", "by", "vat", "name", "contains", "listing", "numbers", "from", "to", "show",
        "pdf", "format", "xlsx"},
       SearchCommand},
      {"report", {"ecr", "card", "by", "month", "from", "to", "short", "pdf"}, ReportCommand},
      {"find",
       {"ecr", "card", "from", "to", "kind", "text", "total", "total-min", "total-max", "time-from",
        "time-to", "receipt-from", "receipt-to", "show", "format", "xlsx"},
       FindCommand},
      {"audit", {"ecr", "card", "format", "xlsx"}, AuditCommand},
      {"stats", {"ecr", "card", "from", "to", "by", "top", "format", "xlsx"}, StatsCommand},
      {"export", {"ecr", "card", "out", "format"}, ExportCommand},
  };
  return kCommands;
}

const Command* CommandNamed(const std::string& name) {
  for (const Command& command : Commands()) {
    if (name == command.Name) return &command;
  }
  return nullptr;
}

// The message as raised, then where it happened.
std::vector<std::string> ErrorLines(const JournalError& error) {
  std::vector<std::string> lines = {error.what()};
  if (const std::string place = ErrorPlace(error); !place.empty()) lines.push_back(place);
  return lines;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Encoding encoding = RequestedEncoding(args);
  try {
    const CliOptions options = ParseArguments(args, [](const std::string& name) {
      const Command* command = CommandNamed(name);
      return command == nullptr ? nullptr : &command->Options;
    });
    encoding = options.Output;
    if (options.Help) {
      std::vector<std::string> usage;
      for (std::string_view line : SplitLines(kUsage)) usage.emplace_back(line);
      WriteLines(out, usage, encoding);
      return 0;
    }
    if (options.Version) {
      WriteLines(out, {"ejcli " + VersionText()}, encoding);
      return 0;
    }
    for (const char* written : {"pdf", "xlsx"}) {
      if (const auto file = options.Get(written)) {
        RefuseWriteIntoReportFolder(ArgumentPath(*file), ArgumentPath(options.Folder), "The file");
      }
    }
    const CommandOutput output = CommandNamed(options.Command)->Execute(options);
    if (const auto pdf = options.Get("pdf")) WritePdf(*pdf, output);
    if (const auto xlsx = options.Get("xlsx")) WriteXlsx(*xlsx, output);
    if (output.PrintTable) {
      WriteTable(out, *output.Table, output.Format, encoding, output.TableHeader);
    } else {
      WriteLines(out, output.Lines, encoding);
    }
    WriteLines(err, output.Notices, encoding);
    return output.ExitStatus;
  } catch (const UsageError& error) {
    WriteLines(err, {Utf8ToCp1250(error.what()), "Try 'ejcli --help'."}, encoding);
    return 2;
  } catch (const JournalError& error) {
    WriteLines(err, ErrorLines(error), encoding);
  } catch (const CommandError& error) {
    WriteLines(err, {error.what()}, encoding);
  } catch (const std::exception& error) {
    WriteLines(err, {Utf8ToCp1250(error.what())}, encoding);
  }
  return 1;
}

}  // namespace ej::cli
