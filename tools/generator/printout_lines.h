// The pieces of a register's 42-column printout lines: money, zero-padded numbers, a left and a
// right text spread over the line, the dash rule, dates; all text in Windows-1250.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/date_time.h"
#include "generator/random.h"

namespace ej::generator {

// Typed UTF-8 in the journal's Windows-1250.
std::string Cp(std::string_view utf8);
// Money in hundredths: "12.34", "-0.50".
std::string Money(int64_t cents);
// The number with leading zeros up to `width` digits.
std::string Digits(int64_t value, int width);
// `left`, blanks, `right`: 42 bytes unless the two do not fit with one blank between them.
std::string Pad(std::string_view left, std::string_view right);
// The 40 dashes with a blank on each side.
std::string DashRule();
// "dd-MM-yyyy", as the printout writes dates.
std::string DateText(DateTime date);
DateTime AddDays(DateTime date, int64_t days);
bool IsSunday(DateTime date);
// `digits` random lower-case hexadecimal digits.
std::string Hex(Random& random, int digits);

}  // namespace ej::generator
