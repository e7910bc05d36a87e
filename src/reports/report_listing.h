// The listing of the daily reports between the head block and the summary of a periodic report.
// The full form shows the starting VAT rates, every rate change and the text of every daily
// report of the range; the short form only the starting rates and the later rate changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "journal/card.h"

namespace ej {

void AppendFullListing(const TSDCard& card, int32_t fromNumber, int32_t toNumber,
                       std::vector<std::string>& lines);

void AppendShortListing(const TSDCard& card, int32_t fromNumber, int32_t toNumber,
                        std::vector<std::string>& lines);

// A daily report's text as the full listing prints it: everything after its first dash rule up
// to its last five lines, without the "ZAPEŁNIENIE PAM. FISKALNEJ" line and the line after it,
// with the day's SHA-1 block before the second line after "Numer kontrolny:".
void AppendReportBody(const TReport& report, std::vector<std::string>& lines);

}  // namespace ej
