// Reading the values of ejcli's options; a value that cannot be read is a usage error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "cli/card_choice.h"
#include "cli/cli_options.h"
#include "common/date_time.h"
#include "common/name_table.h"

namespace ej::cli {

// "dd.MM.yyyy"
DateTime DateValue(const std::string& option, const std::string& value);
// A whole number: decimal digits with an optional sign, within 32 bits. The message of a value
// that is not one names what the option takes (`what`: "report number", "receipt number").
int32_t IntegerValue(const std::string& option, const std::string& value, const char* what);
// A report number (--from and --to with numbers).
int32_t NumberValue(const std::string& option, const std::string& value);

// --show K: a found entry, counted from 1.
size_t ShowIndex(const std::string& value);
// Throws CommandError "--show K is past the last of N `what`" when entry K is not among `count`.
void CheckShown(size_t shown, size_t count, const char* what);

// A value that `names` names; otherwise a usage error that lists the names:
// "invalid value 'price' for --by: use vat, name, ... or reports".
template <typename Enum, size_t N>
Enum NamedValue(const std::string& option, const std::string& value,
                const NameTable<Enum, N>& names) {
  if (const auto named = names.FromName(value)) return *named;
  throw UsageError("invalid value '" + value + "' for --" + option + ": use " +
                   names.Joined(", ", " or "));
}

// A count of one or more of `what` (--top N: "number of items").
size_t CountValue(const std::string& option, const std::string& value, const char* what);

// Reads the value of `option`, if given, with `read`.
template <typename Read>
auto Optional(const CliOptions& options, const char* option, Read&& read)
    -> std::optional<decltype(read(std::declval<const std::string&>()))> {
  const auto value = options.Get(option);
  if (!value) return std::nullopt;
  return read(*value);
}

// --from and --to: dates, or report numbers when `numbers`.
struct RangeOptions {
  std::optional<DateTime> FromDate;
  std::optional<DateTime> ToDate;
  std::optional<int32_t> FromNumber;
  std::optional<int32_t> ToNumber;
};

RangeOptions ReadRange(const CliOptions& options, bool numbers);

}  // namespace ej::cli
