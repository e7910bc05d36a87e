// Every handler that calls the core runs inside Guarded: an error it raises is shown in the
// error box and the event loop goes on; whatever the handler did before the error stays done.
#pragma once

#include <QObject>
#include <QWidget>
#include <exception>
#include <new>
#include <optional>
#include <utility>

#include "app/dialogs.h"
#include "app/display_text.h"
#include "common/journal_error.h"

namespace ej::app {

// The error box's text: the message, then where it happened when known.
QString ErrorText(const JournalError& error);

// Runs fn; what the error box says of an error it raises, or nothing when it raises none.
template <typename Fn>
std::optional<QString> ErrorOf(Fn&& fn) {
  try {
    std::forward<Fn>(fn)();
    return std::nullopt;
  } catch (const JournalError& error) {
    return ErrorText(error);
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& error) {
    return QString::fromLocal8Bit(error.what());
  }
}

template <typename Handler>
void Guarded(QWidget* owner, Handler&& handler) {
  if (const std::optional<QString> error = ErrorOf(std::forward<Handler>(handler))) {
    ShowErrorBox(owner, *error);
  }
}

// Connects the sender's signal to `handler`, run inside Guarded with `owner` owning the error box.
template <typename Sender, typename Signal, typename Handler>
void ConnectGuarded(Sender* sender, Signal signal, QWidget* owner, Handler handler) {
  QObject::connect(sender, signal, owner, [owner, handler] { Guarded(owner, handler); });
}

}  // namespace ej::app
