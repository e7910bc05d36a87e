// The hourglass while a long step runs; the cursor comes back on every path, errors included.
#pragma once

#include <QApplication>
#include <QCursor>

namespace ej::app {

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ej::app
