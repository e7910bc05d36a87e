// The distinct sale-line names of a report. A busy card has millions of sale lines but a few
// hundred names a day: a name search decides once per distinct name and then reads only the
// sale lines' name numbers, not their scattered texts.
#pragma once

#include <string_view>
#include <vector>

#include "journal/receipt.h"

namespace ej {

// Sets every item's NameIndex to the position of its name in the returned list, which holds
// each distinct name once, in the order first met (names compared byte for byte).
std::vector<std::string_view> NumberItemNames(std::vector<TItem>& items);

}  // namespace ej
