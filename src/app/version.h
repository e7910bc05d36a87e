// The program's version text, "v" and four numbers, compiled in from the build.
#pragma once

#include <QString>
#include <cstdint>

namespace ej::app {

QString FormatVersion(uint16_t major, uint16_t minor, uint16_t release, uint16_t build);
// This build's version, "v0.1.0.0" for version 0.1.0.
QString VersionText();

}  // namespace ej::app
