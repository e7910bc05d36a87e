// Checking an archive years later: every journal file of each archived card folder against the
// card's SHA256SUMS, and until when each card must be kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "journal/card_names.h"
#include "journal/card_scope.h"
#include "reports/audit_finding.h"

namespace ej {

struct CardKeeping {
  uint32_t Ecr = 0;  // registry positions of the register and the card
  uint32_t Card = 0;
  DateTime FirstReport;  // the first and last dated daily report; zero without one
  DateTime LastReport;
  DateTime KeepUntil;  // zero without a dated daily report
};

// Findings, cards in scope order: a listed file that is missing or whose bytes differ ("missing",
// "changed": errors), a SHA256SUMS line that is no hash and path ("sums-line": error), a journal
// file the sums do not list ("unlisted") and a card folder without sums ("no-sums"): notices.
// Then the keeping of every card in scope.
struct VerifyRun {
  AuditFindings Findings;
  std::vector<CardKeeping> Cards;
};

// Verifies the scope's cards of the archive (scanned, nothing indexed). Throws JournalError when
// a file cannot be read for another reason than being missing. Nothing when the progress stopped
// it.
std::optional<VerifyRun> VerifyArchive(const CardSelector& archive, CardScope scope,
                                       CardPosition at, const CardProgress& progress = {});

// The day until which the law asks to keep a card whose last daily report is dated `last`: five
// years from the end of the year in which the VAT of that month fell due (the 25th of the next
// month), so March 2014 gives 31.12.2019 and December 2014 gives 31.12.2020.
DateTime KeepUntil(DateTime last);

// A card's line: register, card, its reports' dates and the keeping day, parted by TAB
// ("ABC 12345678	002	reports 01.03.2014 to 25.04.2014	keep until 31.12.2019").
std::string KeepingLine(const CardKeeping& card, const CardNames& names);

}  // namespace ej
