// Values as a user types them into a search: an amount written with a dot or a comma and at most
// two decimals ("44.46", "44,46", "44", "-3.5"), and a time of day as HH:MM. The window's fields
// and the command line read them by the same rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/amount.h"

namespace ej {

std::optional<Amount> TypedAmount(std::string_view text);

// Minutes after midnight of "HH:MM", 00:00 to 23:59.
std::optional<uint16_t> TypedTime(std::string_view text);

}  // namespace ej
