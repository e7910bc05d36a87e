// The program's version: "v" and the four numbers joined by ".", compiled in from the build.
#pragma once

#include <cstdint>
#include <string>

namespace ej {

std::string FormatVersion(uint16_t major, uint16_t minor, uint16_t release, uint16_t build);

// This build's version ("v0.1.0.0" for version 0.1.0); "v0.0.0.0" for a build without one.
std::string VersionText();

}  // namespace ej
