// Reading the values of ejcli's options; a value that cannot be read is a usage error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "cli/cli_options.h"
#include "common/date_time.h"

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
