// ejcli audit: what an auditor would question on a card, a register's cards or every register's
// cards: the findings as a table (register, card, severity, check, file, detail) in the --format,
// exit status kExitFoundErrors when one of them is an error.
#include "cli/card_choice.h"
#include "cli/command.h"
#include "reports/audit_table.h"
#include "reports/card_audit.h"

namespace ej::cli {
namespace {

CommandOutput Audit(const CliOptions& options) {
  const TableFormat format = TableFormatOf(options.Get("format").value_or("text"));
  CardSelector selector;
  const ScopeChoice scope = ChooseScope(selector, options);
  return FindingsOutput(
      std::make_shared<AuditTable>(selector, *AuditCards(selector, scope.Scope, scope.At())),
      format, scope.Warnings);
}

}  // namespace

const Command& AuditCommand() {
  static const Command command = {
      "audit",
      {"ecr", "card", "format", "xlsx"},
      "  audit    FOLDER [--ecr ID|all] [--card N|all] [--format text|csv|json]\n"
      "                                       what an auditor would question: report numbers,\n"
      "                                       report dates and printouts that do not follow on,\n"
      "                                       receipts and days whose totals do not add up;\n"
      "                                       one line each (register, card, severity, check,\n"
      "                                       day file, detail)\n",
      Audit};
  return command;
}

}  // namespace ej::cli
