// Checking cards as an auditor would: report numbers and printouts that do not follow on, report
// dates that go back, a day without its daily report, receipts and days whose totals do not add
// up. Each card is checked on its own, its day files in index order.
#pragma once

#include <optional>

#include "journal/card_scope.h"
#include "reports/audit_finding.h"

namespace ej {

// The findings of every card of the scope: cards in scope order, each card's findings in
// day-file order, and in a day file: report-number, report-date, printout-number, receipt-total,
// day-totals, day-vat. Throws JournalError for a card that cannot be indexed. Nothing when the
// progress stopped it.
std::optional<AuditFindings> AuditCards(CardSelector& selector, CardScope scope, CardPosition at,
                                        const CardProgress& progress = {});

}  // namespace ej
