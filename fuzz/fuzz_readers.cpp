// The number, date and amount readers on any text, and amount arithmetic on what they read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/integer.h"
#include "common/journal_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The two halves give two amounts: for 7 bytes, half is 3, so a reads bytes 0 to 2 and b reads
  // bytes 3 to 6.
  const size_t half = size / 2;
  try {
    ej::TryParseInteger(text);
    ej::ParseInteger(text);
    const ej::Amount a = ej::ParseAmount(text.substr(0, half));
    const ej::Amount b = ej::ParseAmount(text.substr(half));
    // size % 5 gives a second argument from 0 to 4 that varies with the input's length.
    ej::FormatAmount(a, static_cast<int>(size % 5));
    ej::RoundAmount(b, static_cast<int>(size % 5));
    // Both calls that take b as the divisor run only when b is not zero.
    if (!b.IsZero()) {
      ej::MulDiv(a, b, 100);
      ej::PercentOf(a, b);
    }
    (void)(a + b);
    (void)(a - b);
  } catch (const ej::JournalError&) {
  }
  // The unary plus turns each capture-less lambda into a plain function pointer, so both have one
  // type and fit in one initializer list.
  for (auto read : {+[](std::string_view t) { return ej::StrToDate(t); },
                    +[](std::string_view t) { return ej::ReadJournalDate(t); }}) {
    try {
      ej::FormatDateTime("dd.MM.yyyy HH:mm", read(text));
    } catch (const ej::JournalError&) {
    }
  }
  try {
    ej::StrToInt(text);
  } catch (const ej::JournalError&) {
  }
  return 0;
}
