// Looking reports up by number in a card's index. Every walk is in index order (years, months,
// days, day files); several reports may carry one number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/date_time.h"
#include "journal/card.h"

namespace ej {

// The position of the last report in index order with that number, if any.
std::optional<ReportPosition> LocateReport(const TSDCard& card, int32_t number);

// The report at a position found by LocateReport.
const TReport& ReportAt(const TSDCard& card, const ReportPosition& position);

// The date of the first report in index order with that number; 0 when there is none.
DateTime ReportDateByNumber(const TSDCard& card, int32_t number);

// The trimmed NIP line of the first report in index order with that number; empty when none.
std::string NipLineByNumber(const TSDCard& card, int32_t number);

}  // namespace ej
