#include "common/version.h"

namespace ej {

std::string FormatVersion(uint16_t major, uint16_t minor, uint16_t release, uint16_t build) {
  return "v" + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release) +
         "." + std::to_string(build);
}

std::string VersionText() {
#ifdef EJ_VERSION_MAJOR
  return FormatVersion(EJ_VERSION_MAJOR, EJ_VERSION_MINOR, EJ_VERSION_PATCH, EJ_VERSION_TWEAK);
#else
  return FormatVersion(0, 0, 0, 0);
#endif
}

}  // namespace ej
