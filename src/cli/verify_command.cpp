// ejcli verify: every journal file of the archive's cards in scope (default: all) against their
// SHA256SUMS, a finding per file missing, changed or not listed; then, in text, a line per card
// with its reports' dates and the day until which it must be kept. Exit status kExitFoundErrors
// when a finding is an error.
#include "archive/archive_verify.h"
#include "cli/card_choice.h"
#include "cli/command.h"
#include "reports/audit_table.h"

namespace ej::cli {
namespace {

CommandOutput Verify(const CliOptions& options) {
  const TableFormat format = TableFormatOf(options.Get("format").value_or("text"));
  CardSelector selector;
  const ScopeChoice scope = ChooseWideScope(selector, options);
  const VerifyRun run = *VerifyArchive(selector, scope.Scope, scope.At());
  const CardNames names(selector);
  std::vector<std::string> keeping;
  for (const CardKeeping& card : run.Cards) keeping.push_back(KeepingLine(card, names));
  return FindingsOutput(std::make_shared<AuditTable>(selector, run.Findings), format,
                        scope.Warnings, keeping);
}

}  // namespace

const Command& VerifyCommand() {
  static const Command command = {
      "verify",
      {"ecr", "card", "format", "xlsx"},
      "  verify   ARCHIVE [--ecr ID|all] [--card N|all] [--format text|csv|json]\n"
      "                                       every archived file against SHA256SUMS (missing,\n"
      "                                       changed: errors; unlisted, no sums: notices), then\n"
      "                                       a line per card: its reports' dates and the day\n"
      "                                       until which it must be kept\n",
      Verify};
  return command;
}

}  // namespace ej::cli
