// The findings of a check as a table, one row each: register (as `cards` prints it), card number,
// severity, check, day file and detail; and as the lines the window's result panel shows.
#pragma once

#include <string>
#include <vector>

#include "common/table.h"
#include "journal/card_names.h"
#include "reports/audit_finding.h"

namespace ej {

class AuditTable : public TableSource {
 public:
  // Takes the findings; the register and card names are read from the selector's registry now.
  AuditTable(const CardSelector& selector, AuditFindings findings);

  const std::vector<Column>& Columns() const override;
  size_t RowCount() const override { return findings_.Findings.size(); }
  Cell At(size_t row, size_t column) const override;

  const AuditFindings& Findings() const { return findings_; }

 private:
  AuditFindings findings_;
  CardNames names_;
};

// The check as the result panel shows it: a summary line ("No errors found", or how many errors
// and notices), then for each finding an empty line, a line of its severity, check and day file
// (which names the card) and its detail, indented and broken into lines of 80 columns at most.
std::vector<std::string> AuditText(const AuditTable& table);

}  // namespace ej
