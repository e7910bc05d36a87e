// The fixed-pitch font of journal text: "Courier New" 10 pt, or a metric-compatible substitute,
// or the system's fixed font, so that 42-column lines line up.
#pragma once

#include <QFont>

namespace ej::app {

QFont JournalFont();

}  // namespace ej::app
