/*
 * Writes version numbers as "v" and four numbers joined by dots. The build's macros, when defined,
 * give this build's numbers.
 */
#include "common/version.h"

#include "common/format.h"

namespace ej {

std::string FormatVersion(uint16_t major, uint16_t minor, uint16_t release, uint16_t build) {
  return Format("v%d.%d.%d.%d", {major, minor, release, build});
}

std::string VersionText() {
#ifdef EJ_VERSION_MAJOR
  return FormatVersion(EJ_VERSION_MAJOR, EJ_VERSION_MINOR, EJ_VERSION_PATCH, EJ_VERSION_TWEAK);
#else
  return FormatVersion(0, 0, 0, 0);
#endif
}

}  // namespace ej
