// What the periodic report works on: the selected card, the register text of its footer, the
// clock that gives "today" and the footer time, the range error texts, and the notifier through
// which it tells the user that there are no reports (the core shows nothing itself).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "common/range_messages.h"
#include "journal/card.h"

namespace ej {

// The periodic report's form and selection; the values are those the report panel maps onto.
enum class TPeriodicMode : uint8_t {
  pmFullPeriod = 0,
  pmFullNumbers = 1,
  pmShortPeriod = 2,
  pmShortNumbers = 3,
  pmFullMonth = 4,
};

// The three full modes write the daily reports' texts; the two short ones only rate changes.
inline bool IsFullMode(TPeriodicMode mode) {
  return mode == TPeriodicMode::pmFullPeriod || mode == TPeriodicMode::pmFullNumbers ||
         mode == TPeriodicMode::pmFullMonth;
}
inline bool IsShortMode(TPeriodicMode mode) {
  return mode == TPeriodicMode::pmShortPeriod || mode == TPeriodicMode::pmShortNumbers;
}

// The messages the window would show in an information box; the caller decides how.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual void Inform(std::string_view text) = 0;  // Windows-1250
};

// A notifier that keeps the messages in order, for the caller to show when it is ready: the
// window after its hourglass, the command line on standard error.
class KeptNotices : public Notifier {
 public:
  void Inform(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

using Clock = std::function<DateTime()>;

struct ReportContext {
  const TSDCard& Card;
  std::string EcrText;  // the selected register's ID, printed in the footer
  RangeMessages Messages;
  Clock Now;
  Notifier& Notices;
};

}  // namespace ej
