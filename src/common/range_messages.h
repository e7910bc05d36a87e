// The texts of the two range errors that every search raises; the window loads translated ones.
#pragma once

#include <optional>
#include <string>

#include "common/date_time.h"
#include "common/journal_error.h"

namespace ej {

inline constexpr const char* kDefaultIncorrectPeriodMsg = "Incorrect period!";
inline constexpr const char* kDefaultIncorrectNumRptMsg = "Incorrect numbers of reports!";

struct RangeMessages {
  std::string IncorrectPeriodMsg = kDefaultIncorrectPeriodMsg;  // To before From
  std::string IncorrectNumRptMsg = kDefaultIncorrectNumRptMsg;  // To below From
};

// The one check of a period, wherever one is chosen: To before From is IncorrectPeriodMsg. An end
// left open holds any date.
inline void CheckPeriod(std::optional<DateTime> from, std::optional<DateTime> to,
                        const RangeMessages& messages) {
  if (from && to && *to < *from) throw JournalError(messages.IncorrectPeriodMsg);
}

}  // namespace ej
