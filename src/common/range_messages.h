// The texts of the two range errors that every search raises; the window loads translated ones.
#pragma once

#include <string>

namespace ej {

inline constexpr const char* kDefaultIncorrectPeriodMsg = "Incorrect period!";
inline constexpr const char* kDefaultIncorrectNumRptMsg = "Incorrect numbers of reports!";

struct RangeMessages {
  std::string IncorrectPeriodMsg = kDefaultIncorrectPeriodMsg;  // To before From
  std::string IncorrectNumRptMsg = kDefaultIncorrectNumRptMsg;  // To below From
};

}  // namespace ej
