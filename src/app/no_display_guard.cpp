/*
 * Holds back Qt log messages while a guard lives. A fatal message is replaced by the no-display
 * line on stderr and exit status 1. When the guard is destroyed, the previous handler returns and
 * each held message is sent again at its level.
 */
#include "app/no_display_guard.h"

#include <QMessageLogger>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ej::app {
namespace {

struct HeldMessage {
  QtMsgType type;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages.push_back({type, text});
    return;
  }
  std::fputs(NoDisplayMessage(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  // _Exit ends the process at once and skips destructors, so the held messages are never printed
  // and the toolkit's own abort is never reached.
  std::_Exit(1);
}

}  // namespace

const char* NoDisplayMessage() {
  return "ejview: there is no display to open the window on. Use ejcli for the same results as "
         "text, or draw the window into a picture: QT_QPA_PLATFORM=offscreen ejview --screenshot "
         "FILE.png [REPORT_FOLDER]";
}

NoDisplayGuard::NoDisplayGuard() { previousHandler = qInstallMessageHandler(HoldMessage); }

NoDisplayGuard::~NoDisplayGuard() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : heldMessages) {
    const QMessageLogger logger;
    switch (message.type) {
      case QtDebugMsg:
        logger.debug("%s", qUtf8Printable(message.text));
        break;
      case QtInfoMsg:
        logger.info("%s", qUtf8Printable(message.text));
        break;
      case QtCriticalMsg:
        logger.critical("%s", qUtf8Printable(message.text));
        break;
      // Warnings, and any other type, go out as warnings.
      default:
        logger.warning("%s", qUtf8Printable(message.text));
        break;
    }
  }
  heldMessages.clear();
}

}  // namespace ej::app
