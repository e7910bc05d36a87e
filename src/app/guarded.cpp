#include "app/guarded.h"

namespace ej::app {

QString ErrorText(const JournalError& error) {
  const QString place = ToDisplay(ErrorPlace(error));
  // The "." rule applies to the message itself, so the place goes on a line of its own after it.
  return place.isEmpty() ? ToDisplay(error.what())
                         : WithFullStop(ToDisplay(error.what())) + "\n\n" + place;
}

}  // namespace ej::app
