/*
 * Formats the version from four numbers defined by the build.
 */
#include "app/version.h"

#ifndef EJ_VERSION_MAJOR
// All four default to zero only when the build leaves EJ_VERSION_MAJOR undefined.
#define EJ_VERSION_MAJOR 0
#define EJ_VERSION_MINOR 0
#define EJ_VERSION_PATCH 0
#define EJ_VERSION_TWEAK 0
#endif

namespace ej::app {

QString FormatVersion(uint16_t major, uint16_t minor, uint16_t release, uint16_t build) {
  return QString("v%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

QString VersionText() {
  return FormatVersion(EJ_VERSION_MAJOR, EJ_VERSION_MINOR, EJ_VERSION_PATCH, EJ_VERSION_TWEAK);
}

}  // namespace ej::app
