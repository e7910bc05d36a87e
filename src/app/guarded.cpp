#include "app/guarded.h"

#include "common/text.h"

namespace ej::app {

QString ErrorText(const JournalError& error) {
  QString text = ToDisplay(error.what());
  if (error.File().empty()) return text;
  // The "." rule applies to the message itself, so the place goes on a line of its own after it.
  if (!text.isEmpty() && text.back() > QChar('.')) text += '.';
  text += "\n\nin " + ToDisplay(EscapeControls(error.File()));
  if (error.Line() > 0) text += QString(", line %1").arg(error.Line());
  return text;
}

}  // namespace ej::app
