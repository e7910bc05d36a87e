/*
 * Turns options that the chosen --by value or --show leaves without effect into warnings, so the
 * run goes on; only --xlsx with --show is refused, as a usage error.
 */
#include "cli/ignored_options.h"

#include <algorithm>

namespace ej::cli {
namespace {

// "name", "name or name-vat", "period, numbers or month".
std::string Alternatives(const std::vector<std::string>& values) {
  // ["period", "numbers"] gives "period or numbers", ["month", "period", "numbers"] gives "month,
  // period or numbers", and one name gives just that name.
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += i + 1 == values.size() ? " or " : ", ";
    text += values[i];
  }
  return text;
}

}  // namespace

std::vector<std::string> IgnoredOptionWarnings(const CliOptions& options, const std::string& by,
                                               const std::vector<OptionScope>& scopes) {
  std::vector<std::string> warnings;
  for (const OptionScope& scope : scopes) {
    const auto& applies = scope.AppliesTo;
    // An option that is not given, or is given and lists `by` among its values, adds no warning.
    if (!options.Has(scope.Option) ||
        std::find(applies.begin(), applies.end(), by) != applies.end())
      continue;
    warnings.push_back(std::string("warning: --") + scope.Option + " applies only to --by " +
                       Alternatives(applies) + "; ignored");
  }
  return warnings;
}

std::vector<std::string> ShowOptionWarnings(const CliOptions& options) {
  if (!options.Has("show")) return {};
  if (options.Has("xlsx")) throw UsageError("--xlsx writes a list as a table: not with --show");
  // An explicit --format text is treated the same as no --format.
  if (options.Get("format").value_or("text") == "text") return {};
  return {"warning: --format applies only to a list, not to --show; ignored"};
}

}  // namespace ej::cli
