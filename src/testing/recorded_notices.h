// A notifier that keeps what the periodic report tells the user, for the tests to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/report_context.h"

namespace ej::testing {

struct RecordedNotices : Notifier {
  std::vector<std::string> texts;
  void Inform(std::string_view text) override { texts.emplace_back(text); }
};

}  // namespace ej::testing
