/*
 * Turns ejcli's argument list into a CliOptions. Each "--name" or "--name=value" is looked up in
 * one flat option table, and anything without a leading dash is kept as a positional argument, so
 * options may come before or after the command. Help, version, encoding and now are then taken out
 * of the option map as global options, and the command is resolved through the caller's optionsOf
 * callback. The callback decides how many folders must follow and which options may remain. The
 * usage text is also assembled here, along with RequestedEncoding, which finds the --encoding in
 * the raw arguments when full parsing has failed.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "cli/exit_status.h"
#include "common/journal_error.h"

namespace ej::cli {
namespace {

// Every option: its name and whether a value follows it. Which commands take which options is
// the command table's to say.
struct OptionRule {
  const char* name;
  bool takesValue;
};

// Searched linearly by FindOption, so order has no effect. A new option needs an entry here, or it
// is "unknown option", and a place in its command's list, or CheckApplies rejects it with "does
// not apply".
const OptionRule kOptions[] = {
    {"encoding", true}, {"now", true},          {"help", false},      {"version", false},
    {"ecr", true},      {"card", true},         {"by", true},         {"vat", true},
    {"name", true},     {"contains", false},    {"listing", false},   {"numbers", false},
    {"show", true},     {"from", true},         {"to", true},         {"month", true},
    {"short", false},   {"pdf", true},          {"kind", true},       {"text", true},
    {"total", true},    {"total-min", true},    {"total-max", true},  {"time-from", true},
    {"time-to", true},  {"receipt-from", true}, {"receipt-to", true}, {"format", true},
    {"top", true},      {"xlsx", true},         {"out", true},        {"incremental", false},
};

// Exact, case-sensitive match on the name without dashes; null for any name not in kOptions, which
// ParseArguments turns into "unknown option '--NAME'".
const OptionRule* FindOption(std::string_view name) {
  for (const OptionRule& rule : kOptions) {
    if (name == rule.name) return &rule;
  }
  return nullptr;
}

// The names come from kEncodings, so the error lists them as the table joins them, e.g. "use utf8
// or cp1250".
Encoding ParseEncoding(const std::string& value) {
  if (const auto encoding = kEncodings.FromName(value)) return *encoding;
  throw UsageError("invalid value '" + value + "' for --encoding: use " +
                   kEncodings.Joined(", ", " or "));
}

// Exactly two ASCII digits with a value of at most max: "09" passes with max 23, "24" fails. The
// unsigned char cast keeps std::isdigit defined for bytes above 127.
bool IsTwoDigits(std::string_view text, int max) {
  return text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::isdigit(static_cast<unsigned char>(text[1])) && std::stoi(std::string(text)) <= max;
}

// "dd.MM.yyyy HH:mm"
DateTime ParseNow(const std::string& value) {
  const std::string_view text = value;
  // The fixed shape is checked first: "12.12.2026 09:05" has length 16, the space at index 10, the
  // colon at 13, hours at 11–12 (at most 23) and minutes at 14–15 (at most 59).
  if (text.size() == 16 && text[10] == ' ' && text[13] == ':' &&
      IsTwoDigits(text.substr(11, 2), 23) && IsTwoDigits(text.substr(14, 2), 59)) {
    try {
      // Only the first ten characters go to StrToDate. A JournalError from an impossible date such
      // as 31.02.2026 is caught, so it ends in the same --now usage error as a badly shaped value.
      const DateTime date = StrToDate(text.substr(0, 10));
      return DateTime::FromDateAndTime(date.Year(), date.Month(), date.Day(),
                                       std::stoi(value.substr(11, 2)),
                                       std::stoi(value.substr(14, 2)));
    } catch (const JournalError&) {
    }
  }
  throw UsageError("invalid value '" + value + "' for --now: use \"dd.MM.yyyy HH:mm\"");
}

// Runs after help, version, encoding and now have been erased, so only command options are
// checked. The map iterates alphabetically, so when several options do not apply, the
// alphabetically first one is named.
void CheckApplies(const CliOptions& options, const std::vector<std::string>& commandOptions) {
  for (const auto& [name, value] : options.Values) {
    if (std::find(commandOptions.begin(), commandOptions.end(), name) == commandOptions.end()) {
      throw UsageError("option --" + name + " does not apply to the " + options.Command +
                       " command");
    }
  }
}

}  // namespace

// kEncodings.Joined("|", "|") yields "utf8|cp1250", the form the help test expects at the start of
// the output.
std::string UsageHead() {
  return "Usage: ejcli [--encoding " + kEncodings.Joined("|", "|") +
         "] [--now \"dd.MM.yyyy HH:mm\"] COMMAND REPORT_FOLDER "
         "[options]\n"
         "\n"
         "Reads the electronic journal cards copied into REPORT_FOLDER.\n"
         "\n"
         "Commands:\n";
}

// The notes after the commands' lines, up to the global options.
constexpr const char* kUsageNotes =
    "\n"
    "Defaults: search --by vat with --vat A; report --by period (--by month: the card's\n"
    "first month). Without --from and --to the range is the whole card: its first and last\n"
    "report dates (on a card still open, up to its last dated document), or its first and last\n"
    "report numbers; a periodic report by numbers ends at the last closed report. Options the\n"
    "command does not use (one the chosen --by makes meaningless, --card with --ecr all,\n"
    "--format beside --show) are ignored with a warning. Nothing is written into the report\n"
    "folder: --pdf, --xlsx and --out are refused there.\n"
    "\n"
    "Dates are dd.MM.yyyy; with --numbers (search) or --by numbers (report), --from and --to\n"
    "are report numbers. The card is the first register's last card unless --ecr or --card\n"
    "say otherwise: --ecr as 'cards' prints it (\"ABC 12345678\") or as its folder spells it\n"
    "(ABC12345678), --card as the folder's extension (001).\n"
    "\n";

// The global options after --encoding.
constexpr const char* kUsageOptions =
    "                           Windows-1250 bytes with CR LF\n"
    "  --now \"dd.MM.yyyy HH:mm\" the date and time a periodic report prints (default: now)\n"
    "  --format text|csv|json   find, audit, stats (search and export: csv or json): TAB-\n"
    "                           separated lines (naming their columns first where they vary:\n"
    "                           stats), CSV with a header, or a JSON object per line (jsonl is\n"
    "                           the same); for find,\n"
    "                           amounts take a dot or a comma, --text any letter case, a time\n"
    "                           window from later to earlier wraps midnight\n"
    "  --xlsx FILE              search, find, stats, audit, verify: also write the table as an\n"
    "                           Excel workbook\n"
    "  --pdf FILE               also write the result to FILE as the window prints it: two\n"
    "                           columns on A4 with page numbers (an item listing full width)\n"
    "  --help (-h), --version\n"
    "\n";

// The parenthesised std::string makes every following + a string concatenation instead of pointer
// arithmetic on kUsageNotes. The --encoding description is split: kUsageOptions begins with the
// continuation of that line. The exit-status numbers come from the shared constants, so the text
// follows them.
std::string UsageTail() {
  return kUsageNotes + ("  --encoding " + kEncodings.Joined("|", "|")) +
         "   output as UTF-8 with LF (default) or as the journal's\n" + kUsageOptions +
         "Errors go to standard error, the message first. Exit status: " +
         std::to_string(kExitDone) + " done, " + std::to_string(kExitFailed) +
         " the operation\nfailed, " + std::to_string(kExitUsage) + " usage error, " +
         std::to_string(kExitFoundErrors) +
         " audit or verify found an error,\n"
         "or archive found a card file changed after it was archived.\n";
}

// Returns a copy of the value; a flag yields an empty string and an option not given yields
// nullopt.
std::optional<std::string> CliOptions::Get(const std::string& name) const {
  const auto found = Values.find(name);
  if (found == Values.end()) return std::nullopt;
  return found->second;
}

CliOptions ParseArguments(const std::vector<std::string>& args, const CommandOptionsOf& optionsOf) {
  CliOptions options;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    // Only the exact argument "-h" is an alias; any other single-dash argument is rejected below,
    // e.g. "-x".
    const std::string& arg = args[i] == "-h" ? "--help" : args[i];
    // A bare "-" counts as positional, like any argument that does not start with a dash.
    if (!arg.starts_with("-") || arg == "-") {
      positional.push_back(arg);
      continue;
    }
    if (!arg.starts_with("--")) throw UsageError("unknown option '" + arg + "'");
    // For "--encoding=cp1250" the equals sign is at index 10, so the name is substr(2, 8) =
    // "encoding"; without '=' the whole rest is the name.
    const size_t equals = arg.find('=');
    const std::string name =
        arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const OptionRule* rule = FindOption(name);
    if (rule == nullptr) throw UsageError("unknown option '--" + name + "'");
    std::string value;
    if (!rule->takesValue) {
      if (equals != std::string::npos) throw UsageError("option --" + name + " takes no value");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      throw UsageError("option --" + name + " needs a value");
    }
    // A repeated option keeps its last value.
    options.Values[name] = value;
  }
  // erase returns the count removed, so these flags are recorded and never reach CheckApplies.
  options.Help = options.Values.erase("help") != 0;
  options.Version = options.Values.erase("version") != 0;
  // Encoding and now are validated before the help/version return, so a bad --encoding still fails
  // even alongside --help.
  if (const auto encoding = options.Get("encoding")) options.Output = ParseEncoding(*encoding);
  if (const auto now = options.Get("now")) options.Now = ParseNow(*now);
  options.Values.erase("encoding");
  options.Values.erase("now");
  // Help and version need neither command nor folder: "--help" alone and "cards --version" both
  // succeed here.
  if (options.Help || options.Version) return options;

  // The order of checks fixes which message wins: missing command, unknown command, missing report
  // folder, missing second folder, extra argument, then options that do not apply.
  if (positional.empty()) throw UsageError("missing command");
  options.Command = positional[0];
  const CommandArguments command = optionsOf(options.Command);
  if (command.Options == nullptr) throw UsageError("unknown command '" + options.Command + "'");
  if (positional.size() < 2) throw UsageError("missing report folder");
  const size_t folders = command.SecondFolder == nullptr ? 1 : 2;
  if (positional.size() < folders + 1) {
    // SecondFolder is the name as a message gives it, e.g. "missing archive folder".
    throw UsageError(std::string("missing ") + command.SecondFolder);
  }
  if (positional.size() > folders + 1) {
    // Only the first surplus positional is named, e.g. "unexpected argument 'more'".
    throw UsageError("unexpected argument '" + positional[folders + 1] + "'");
  }
  options.Folder = positional[1];
  if (folders == 2) options.SecondFolder = positional[2];
  CheckApplies(options, *command.Options);
  return options;
}

// Scans the raw arguments without validating them. A later valid name overrides an earlier one,
// while an invalid name or a trailing "--encoding" with no value leaves the previous choice. An
// error can therefore be written in the encoding the user asked for, even when ParseArguments
// threw.
Encoding RequestedEncoding(const std::vector<std::string>& args) {
  Encoding encoding = Encoding::kUtf8;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i].starts_with("--encoding=")) {
      value = args[i].substr(11);
    } else if (args[i] == "--encoding" && i + 1 < args.size()) {
      value = args[i + 1];
    } else {
      continue;
    }
    encoding = kEncodings.FromName(value).value_or(encoding);
  }
  return encoding;
}

}  // namespace ej::cli
