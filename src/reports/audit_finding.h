// What a check of a card found: an error an auditor would question, or a notice worth knowing
// (a counter reset, a day still open, a check that could not be made).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ej {

enum class Severity : uint8_t { kError, kNotice };

// "error", "notice".
std::string_view SeverityName(Severity severity);

struct AuditFinding {
  uint32_t Ecr = 0;  // registry positions of the register and the card
  uint32_t Card = 0;
  Severity Level = Severity::kError;
  std::string_view Check;  // "report-number", "report-date", ...
  std::string File;        // the day file relative to the report folder, "/"-separated; may be ""
  std::string Detail;      // the numbers, letters and amounts involved (Windows-1250)
};

struct AuditFindings {
  std::vector<AuditFinding> Findings;  // cards in scope order, each card's in day-file order

  size_t Errors() const;
  size_t Notices() const { return Findings.size() - Errors(); }
};

}  // namespace ej
