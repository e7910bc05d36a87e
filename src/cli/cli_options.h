// The command line of ejcli: the command, the report folder and the options, read with the usual
// conventions ("--opt value" or "--opt=value", global options before or after the command).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "common/name_table.h"
#include "output/table_writers.h"

namespace ej::cli {

// A command line that cannot be run as written; the message says what is wrong (UTF-8).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Encoding = TextEncoding;

inline constexpr NameTable<Encoding, 2> kEncodings({{{"utf8", Encoding::kUtf8},
                                                     {"cp1250", Encoding::kCp1250}}});

struct CliOptions {
  bool Help = false;
  bool Version = false;
  Encoding Output = Encoding::kUtf8;
  std::optional<DateTime> Now;
  std::string Command;
  std::string Folder;
  std::string SecondFolder;  // the folder after the report folder (archive's ARCHIVE)
  // Every other option given, by name without the dashes; a flag has an empty value.
  std::map<std::string, std::string> Values;

  bool Has(const std::string& name) const { return Values.count(name) != 0; }
  std::optional<std::string> Get(const std::string& name) const;
};

// A file or folder named on the command line (UTF-8), as the file system's path.
inline std::filesystem::path ArgumentPath(const std::string& argument) {
  return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

// What a command takes besides the global options: its own options (null for an unknown
// command), and the name of a second folder after the report folder, if it takes one.
struct CommandArguments {
  const std::vector<std::string>* Options = nullptr;
  const char* SecondFolder = nullptr;  // as a message names it: "archive folder"
};
using CommandOptionsOf = std::function<CommandArguments(const std::string&)>;

// Throws UsageError for an unknown option or command, a missing value or argument, an option
// that does not apply to the command, and a bad --encoding or --now value. The values of the
// command's own options are checked when the command runs.
CliOptions ParseArguments(const std::vector<std::string>& args, const CommandOptionsOf& optionsOf);

// The --encoding given so far, for reporting an error in it; UTF-8 when there is none or it is
// not valid.
Encoding RequestedEncoding(const std::vector<std::string>& args);

// ejcli --help: the text before the commands' own lines, and after them.
std::string UsageHead();
std::string UsageTail();

}  // namespace ej::cli
