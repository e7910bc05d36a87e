/*
 * Builds the "in FILE, line N" text for a JournalError, leaving out the line when it is 0 and
 * returning empty when no file is known.
 */
#include "common/journal_error.h"

#include "common/text.h"

namespace ej {

std::string ErrorPlace(const JournalError& error) {
  if (error.File().empty()) return {};
  std::string place = "in " + EscapeControls(error.File());
  if (error.Line() > 0) place += ", line " + std::to_string(error.Line());
  return place;
}

}  // namespace ej
