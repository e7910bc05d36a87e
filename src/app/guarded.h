// Every handler that calls the core runs inside Guarded: an error it raises is shown in the
// error box and the event loop goes on; whatever the handler did before the error stays done.
#pragma once

#include <QObject>
#include <QWidget>
#include <exception>
#include <new>
#include <utility>

#include "app/dialogs.h"
#include "app/display_text.h"
#include "common/journal_error.h"

namespace ej::app {

// The error box's text: the message, then where it happened when known.
QString ErrorText(const JournalError& error);

template <typename Handler>
void Guarded(QWidget* owner, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const JournalError& error) {
    ShowErrorBox(owner, ErrorText(error));
  } catch (const std::bad_alloc&) {
    ShowErrorBox(owner, "Out of memory");
  } catch (const std::exception& error) {
    ShowErrorBox(owner, QString::fromLocal8Bit(error.what()));
  }
}

// Connects the sender's signal to `handler`, run inside Guarded with `owner` owning the error box.
template <typename Sender, typename Signal, typename Handler>
void ConnectGuarded(Sender* sender, Signal signal, QWidget* owner, Handler handler) {
  QObject::connect(sender, signal, owner, [owner, handler] { Guarded(owner, handler); });
}

}  // namespace ej::app
