// The item listing of the item search: every sale line of the selected card whose name matches,
// one 94-column line each in walk order, under a four-line header, followed by the quantity and
// amount totals per currency and sign of quantity.
//
// Only fiscal receipts that were not cancelled are listed. The range is checked first
// (JournalError); no selected card gives no lines at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/cell_table.h"
#include "common/date_time.h"
#include "journal/report.h"
#include "search/search_context.h"

namespace ej {

// The sale lines whose name equals the text (letter case significant) or, by part, contains it
// (an empty text matches nothing).
std::vector<std::string> ListItems(const SearchContext& context, const SearchRange& range,
                                   std::string_view name, NameMode mode);

// The same sale lines as a table: report, receipt, date, name, quantity, amount, currency, vat.
std::shared_ptr<CellTable> ListedItemsTable(const SearchContext& context, const SearchRange& range,
                                            std::string_view name, NameMode mode);

// One listed sale line: report number, receipt number, document date, name, quantity, amount,
// currency and VAT rate text, 94 columns when every value fits.
std::string ItemListingLine(const TReport& report, const TReceipt& receipt, const TItem& item);

// Adds a sale line to the first group of its currency with the same sign of quantity (a
// quantity of 0 or less goes with the negative ones), or opens a new group.
void AddToCurrencySums(std::vector<TCurrencySums>& groups, const TItem& item,
                       std::string_view currencyName);

// "POZ.: 3          ILOŚĆ: 2.500      KWOTA: 12.50      PLN"
std::string CurrencySumsLine(const TCurrencySums& group);

}  // namespace ej
