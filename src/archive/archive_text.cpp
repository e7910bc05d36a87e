/*
 * Both texts start from AuditText's lines: an archive run swaps its first line for the counts'
 * summary, and a verification keeps them all and adds a blank line and one line per card.
 */
#include "archive/archive_text.h"

namespace ej {

std::vector<std::string> ArchiveText(const AuditTable& table, const ArchiveCounts& counts) {
  std::vector<std::string> lines = AuditText(table);
  // Relies on AuditText giving at least one line.
  lines.front() = ArchiveSummary(counts);
  return lines;
}

std::vector<std::string> VerifyText(const AuditTable& table, const std::vector<CardKeeping>& cards,
                                    const CardNames& names) {
  std::vector<std::string> lines = AuditText(table);
  lines.emplace_back();
  for (const CardKeeping& card : cards) {
    // Fields parted by two blanks, as a finding's heading is.
    std::string line;
    // Each TAB becomes two blanks; every other character is copied.
    for (const char c : KeepingLine(card, names)) c == '\t' ? line.append("  ") : line.append(1, c);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace ej
