// ejcli archive: the journal of every card in scope (default: every card of every register)
// copied into an archive folder that every command reads as a report folder; a line per file
// copied, grown, changed or kept, then the counts. Exit status kExitFoundErrors when a file on the
// card changed after it was archived (or is too large to be a journal file).
#include "archive/card_archive.h"
#include "cli/card_choice.h"
#include "cli/command.h"
#include "reports/audit_table.h"

namespace ej::cli {
namespace {

CommandOutput Archive(const CliOptions& options) {
  const TableFormat format = TableFormatOf(options.Get("format").value_or("text"));
  CardSelector selector;
  const ScopeChoice scope = ChooseWideScope(selector, options);
  const ArchiveRun run =
      *ArchiveCards(selector, scope.Scope, scope.At(), ArgumentPath(options.SecondFolder));
  return FindingsOutput(std::make_shared<AuditTable>(selector, run.Findings), format,
                        scope.Warnings, {ArchiveSummary(run.Counts)});
}

}  // namespace

const Command& ArchiveCommand() {
  static const Command command = {
      "archive",
      {"ecr", "card", "format"},
      "  archive  SOURCE ARCHIVE [--ecr ID|all] [--card N|all] [--format text|csv|json]\n"
      "                                       copies the journal of every card (or those given)\n"
      "                                       into ARCHIVE, a report folder kept for years, with\n"
      "                                       SHA256SUMS in each card folder; a line per file\n"
      "                                       copied, grown, changed or kept, then the counts\n",
      Archive,
      "archive folder"};
  return command;
}

}  // namespace ej::cli
