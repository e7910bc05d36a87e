#include "reports/audit_table.h"

namespace ej {
namespace {

enum AuditColumn { kRegister, kCard, kSeverity, kCheck, kFile, kDetail };

std::string Counted(size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string Summary(const AuditFindings& findings) {
  const size_t errors = findings.Errors();
  const size_t notices = findings.Notices();
  if (errors == 0) {
    return notices == 0 ? "No errors found" : "No errors found; " + Counted(notices, "notice");
  }
  std::string summary = Counted(errors, "error");
  if (notices > 0) summary.append(" and ").append(Counted(notices, "notice"));
  return summary + " found";
}

}  // namespace

AuditTable::AuditTable(const CardSelector& selector, AuditFindings findings)
    : findings_(std::move(findings)), names_(selector) {}

const std::vector<Column>& AuditTable::Columns() const {
  static const std::vector<Column> kColumns = {
      {"register", CellKind::kText}, {"card", CellKind::kText}, {"severity", CellKind::kText},
      {"check", CellKind::kText},    {"file", CellKind::kText}, {"detail", CellKind::kText},
  };
  return kColumns;
}

Cell AuditTable::At(size_t row, size_t column) const {
  const AuditFinding& finding = findings_.Findings[row];
  switch (column) {
    case kRegister:
      return Cell::OfText(names_.EcrId(finding.Ecr));
    case kCard:
      return Cell::OfText(names_.CardNumber(finding.Ecr, finding.Card));
    case kSeverity:
      return Cell::OfText(std::string(SeverityName(finding.Level)));
    case kCheck:
      return Cell::OfText(std::string(finding.Check));
    case kFile:
      return Cell::OfText(finding.File);
    case kDetail:
      return Cell::OfText(finding.Detail);
    default:
      return Cell::None();
  }
}

std::vector<std::string> AuditText(const AuditTable& table) {
  std::vector<std::string> lines = {Summary(table.Findings())};
  for (size_t row = 0; row < table.RowCount(); ++row) {
    const AuditFinding& finding = table.Findings().Findings[row];
    // The day file names its register and card; a finding without one names them itself.
    std::string place = finding.File;
    if (place.empty()) {
      place = table.At(row, kRegister).Text + ", card " + table.At(row, kCard).Text;
    }
    lines.push_back("");
    lines.push_back(std::string(SeverityName(finding.Level)) + "  " + std::string(finding.Check) +
                    "  " + place);
    lines.push_back("    " + finding.Detail);
  }
  return lines;
}

}  // namespace ej
