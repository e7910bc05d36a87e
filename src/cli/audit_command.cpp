#include "cli/audit_command.h"

#include "cli/card_choice.h"
#include "reports/audit_table.h"
#include "reports/card_audit.h"

namespace ej::cli {

CommandOutput AuditCommand(const CliOptions& options) {
  const TableFormat format = TableFormatOf(options.Get("format").value_or("text"));
  CardSelector selector;
  const ScopeChoice scope = ChooseScope(selector, options);
  auto table =
      std::make_shared<AuditTable>(selector, *AuditCards(selector, scope.Scope, scope.At()));
  CommandOutput output;
  output.Notices = scope.Warnings;
  output.ExitStatus = table->Findings().Errors() > 0 ? kFoundErrors : 0;
  output.Table = std::move(table);
  output.PrintTable = true;
  output.Format = format;
  return output;
}

}  // namespace ej::cli
