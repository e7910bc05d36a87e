// The periodic report over a range of report numbers of the selected card: split into parts
// where the register changed its currency, each part written as its head block, the listing of
// its daily reports and its summary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "reports/report_context.h"

namespace ej {

// "BRAK", a non-breaking space, "RAPORTÓW" (Windows-1250).
std::string NoReportsMessage();

// Appends the report for the numbers From to To (inclusive); the dates are printed in the head
// blocks and checked by the summaries. With To 0 it tells the notifier NoReportsMessage() and
// writes nothing. Throws JournalError (IncorrectPeriodMsg, "Integer overflow"); the lines are
// then left with what was written before the error.
void BuildPeriodicReport(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                         DateTime fromDate, DateTime toDate, TPeriodicMode mode,
                         std::vector<std::string>& lines);

}  // namespace ej
