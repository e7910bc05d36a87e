// What the window's result panel shows of an archive run and of a verification: the counts (or
// the findings' summary), each finding as a check's panel shows it, and the cards' keeping days.
#pragma once

#include <string>
#include <vector>

#include "archive/archive_verify.h"
#include "archive/card_archive.h"
#include "reports/audit_table.h"

namespace ej {

std::vector<std::string> ArchiveText(const AuditTable& table, const ArchiveCounts& counts);

// The findings as AuditText shows them, then a line per card, its fields parted by two blanks.
std::vector<std::string> VerifyText(const AuditTable& table, const std::vector<CardKeeping>& cards,
                                    const CardNames& names);

}  // namespace ej
