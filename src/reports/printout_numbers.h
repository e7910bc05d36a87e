// The printout counter of a day file: every printout (a receipt, a non-fiscal document, a report,
// a VAT rate programming) starts with the register's NIP line, and the line after it ends with
// the printout's number.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "journal/report.h"

namespace ej {

struct PrintoutNumber {
  std::optional<int64_t> Number;  // nothing when the line after the NIP line ends otherwise
  uint32_t Line = 0;              // without a number: the NIP line's 1-based line in the file
};

// The day file's printouts in file order.
std::vector<PrintoutNumber> PrintoutNumbers(const TReport& report);

}  // namespace ej
