// The head block that opens each part of a periodic report and the summary block that closes
// it, in the register's 42-column printout style (Windows-1250).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "reports/periodic_totals.h"
#include "reports/report_context.h"

namespace ej {

// The centred NIP text, today's date, then the title and the number and date lines of the mode.
void AppendReportHeader(std::string_view nipText, int32_t fromNumber, int32_t toNumber,
                        DateTime fromDate, DateTime toDate, TPeriodicMode mode, DateTime today,
                        std::vector<std::string>& lines);

// The title, the sales and VAT lines of the present letters, the totals, the counters, the
// currency text and the footer with the time and "PL " and the register text.
void AppendPeriodSummary(const TPeriodTotals& totals, int32_t fromNumber, int32_t toNumber,
                         DateTime fromDate, DateTime toDate, TPeriodicMode mode, DateTime now,
                         std::string_view ecrText, std::vector<std::string>& lines);

// The centred rule of 40 dashes (byte 0x96) with one blank on each side.
std::string DashRule();

}  // namespace ej
