// The Historia.dat of a generated card: the register's cards so far with their first and last
// reports, the last one open while it is still in the register.
#pragma once

#include <string>
#include <vector>

#include "common/date_time.h"
#include "generator/day_writer.h"

namespace ej::generator {

struct CardSpan {
  int FirstReport = 0;
  int LastReport = 0;
  DateTime FirstDate;
  DateTime LastDate;
};

std::string HistoryText(const RegisterState& reg, const std::vector<CardSpan>& cards,
                        bool lastOpen);

}  // namespace ej::generator
