#include "archive/archive_text.h"

#include <algorithm>

namespace ej {

std::vector<std::string> ArchiveText(const AuditTable& table, const ArchiveCounts& counts) {
  std::vector<std::string> lines = AuditText(table);
  lines.front() = ArchiveSummary(counts);
  return lines;
}

std::vector<std::string> VerifyText(const AuditTable& table, const std::vector<CardKeeping>& cards,
                                    const CardNames& names) {
  std::vector<std::string> lines = AuditText(table);
  lines.emplace_back();
  for (const CardKeeping& card : cards) {
    std::string line = KeepingLine(card, names);
    std::replace(line.begin(), line.end(), '\t', ' ');
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace ej
