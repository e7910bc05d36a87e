/*
 * Parses option values into dates, whole numbers, counts and --show indices, and turns each
 * unreadable value into a UsageError that names the option. CheckShown alone throws CommandError,
 * because whether K is too large depends on the search's result.
 */
#include "cli/option_values.h"

#include "common/integer.h"
#include "common/journal_error.h"

namespace ej::cli {

DateTime DateValue(const std::string& option, const std::string& value) {
  try {
    // StrToDate's JournalError becomes a usage error, so a bad date is reported as a usage error
    // and not as a failed operation.
    return StrToDate(value);
  } catch (const JournalError&) {
    throw UsageError("invalid date '" + value + "' for --" + option + ": use dd.MM.yyyy");
  }
}

int32_t IntegerValue(const std::string& option, const std::string& value, const char* what) {
  if (const auto number = TryParseInteger(value)) return *number;
  throw UsageError("invalid " + std::string(what) + " '" + value + "' for --" + option);
}

int32_t NumberValue(const std::string& option, const std::string& value) {
  return IntegerValue(option, value, "report number");
}

size_t ShowIndex(const std::string& value) {
  const int32_t k = IntegerValue("show", value, "entry number");
  // IntegerValue runs first, so "x" is an invalid entry number, while 0 or -1 parses but is
  // refused here.
  if (k < 1) throw UsageError("invalid value '" + value + "' for --show: entries count from 1");
  return static_cast<size_t>(k);
}

void CheckShown(size_t shown, size_t count, const char* what) {
  // K equal to count is the last entry and passes.
  if (shown > count) {
    throw CommandError("--show " + std::to_string(shown) + " is past the last of " +
                       std::to_string(count) + " " + what);
  }
}

size_t CountValue(const std::string& option, const std::string& value, const char* what) {
  const int32_t count = IntegerValue(option, value, what);
  if (count < 1)
    throw UsageError("invalid value '" + value + "' for --" + option + ": use 1 or more");
  return static_cast<size_t>(count);
}

RangeOptions ReadRange(const CliOptions& options, bool numbers) {
  RangeOptions range;
  const auto from = options.Get("from");
  const auto to = options.Get("to");
  // Only one pair is filled: with `numbers`, a --from of "01.03.2014" is an invalid report number;
  // without it, the same --from is read as a date and FromNumber stays empty.
  if (numbers) {
    if (from) range.FromNumber = NumberValue("from", *from);
    if (to) range.ToNumber = NumberValue("to", *to);
  } else {
    if (from) range.FromDate = DateValue("from", *from);
    if (to) range.ToDate = DateValue("to", *to);
  }
  return range;
}

}  // namespace ej::cli
