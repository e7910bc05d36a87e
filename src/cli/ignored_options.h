// Options that the chosen --by value makes meaningless, as the window's disabled controls are:
// ejcli runs without them and says so on standard error.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace ej::cli {

// An option and the --by values it applies to.
struct OptionScope {
  const char* Option;
  std::vector<std::string> AppliesTo;
};

// "warning: --name applies only to --by name or name-vat; ignored" for every option given that
// does not apply to `by`, in the order of `scopes`.
std::vector<std::string> IgnoredOptionWarnings(const CliOptions& options, const std::string& by,
                                               const std::vector<OptionScope>& scopes);

// --show prints one document's text, not a table: a --format csv or json beside it is ignored
// with "warning: --format applies only to a list, not to --show; ignored"; a workbook cannot be
// made of it (--xlsx with --show is a usage error). Nothing when --show is not given.
std::vector<std::string> ShowOptionWarnings(const CliOptions& options);

}  // namespace ej::cli
