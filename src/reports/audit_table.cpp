/*
 * Presents audit findings in two ways. AuditTable serves them as table rows through TableSource,
 * naming the register and card with the CardNames taken at construction. AuditText builds the
 * result panel's lines from the same rows, reading the register and card cells back through At, so
 * both views name a card alike. Summary counts errors and notices with AuditFindings::Errors and
 * Notices.
 */
#include "reports/audit_table.h"

namespace ej {
namespace {

// Column indexes in the order Columns lists them; At and AuditText both rely on this order.
enum AuditColumn { kRegister, kCard, kSeverity, kCheck, kFile, kDetail };

// A detail line of the panel: indented, and 80 columns at most, so that it prints whole.
constexpr size_t kTextWidth = 80;
constexpr std::string_view kIndent = "    ";

// The text in lines of at most `width` characters, broken at blanks; a word longer than the
// width stands alone on its line.
std::vector<std::string> Wrapped(std::string_view text, size_t width) {
  // Starts with one empty line, so empty text gives one empty line rather than none.
  std::vector<std::string> lines(1);
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    // A new line is started only when the current line already has text, so an overlong word stays
    // whole on a line of its own. At width 10, "aaaa bbbb cc" gives "aaaa bbbb" (9 characters),
    // then "cc", since 9 + 1 + 2 > 10.
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back().push_back(' ');
    lines.back().append(word);
    // After the last word, find returned npos, and emptying the text ends the loop.
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return lines;
}

std::string Counted(size_t count, const char* noun) {
  // Adds "s" for every count but one: "0 errors", "1 error", "2 errors".
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string Summary(const AuditFindings& findings) {
  const size_t errors = findings.Errors();
  const size_t notices = findings.Notices();
  if (errors == 0) {
    return notices == 0 ? "No errors found" : "No errors found; " + Counted(notices, "notice");
  }
  // For example, 2 errors and 1 notice give "2 errors and 1 notice found"; 0 errors and 3 notices
  // give "No errors found; 3 notices".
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
    // A column index past the six gives an empty cell.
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
      // Uses the same register and card texts the table's cells show.
      place = table.At(row, kRegister).Text + ", card " + table.At(row, kCard).Text;
    }
    // An empty line before each finding sets it apart from the summary and from the finding before
    // it.
    lines.push_back("");
    lines.push_back(std::string(SeverityName(finding.Level)) + "  " + std::string(finding.Check) +
                    "  " + place);
    // The wrap width leaves room for the indent: 80 - 4 = 76 characters of detail, 80 with the
    // indent.
    for (const std::string& line : Wrapped(finding.Detail, kTextWidth - kIndent.size())) {
      lines.push_back(std::string(kIndent) + line);
    }
  }
  return lines;
}

}  // namespace ej
