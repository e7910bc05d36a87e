// A day file named as findings and exports name it: its path relative to the report folder, the
// parts joined by "/" on every system (ABC12345678.001/2014/03/29/0025.day), in journal text.
#pragma once

#include <filesystem>
#include <string>

#include "journal/card.h"

namespace ej {

std::string RelativeDayFile(const std::filesystem::path& reportFolder, const TDay& day,
                            const TReport& report);

}  // namespace ej
