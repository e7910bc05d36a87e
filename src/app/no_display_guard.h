// Starting the window where there is no display. The toolkit then ends the program with its own
// messages and an abort; while the guard lives, those messages are held back, and a fatal one is
// replaced by one line that says what to run instead, with exit status 1. When the guard goes, the
// messages held back are passed on as they would have been.
#pragma once

#include <QtGlobal>

namespace ej::app {

class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

// The line printed instead of the toolkit's fatal message.
const char* NoDisplayMessage();

}  // namespace ej::app
