// ejcli cards: every register and card of the report folder, in the card selector's order.
#include "cli/card_choice.h"
#include "cli/command.h"
#include "journal/card_registry.h"

namespace ej::cli {
namespace {

CommandOutput Cards(const CliOptions& options) {
  CardSelector selector;
  ScanFolder(selector, options);
  CommandOutput output;
  if (selector.Registry().empty()) {
    output.Notices.push_back(NoRegisterMessage(selector.ReportFolder()));
  }
  for (const auto& ecr : selector.Registry()) {
    for (const auto& card : ecr->Cards)
      output.Lines.push_back(ecr->EcrId + "\t" + card->CardNumber);
  }
  return output;
}

}  // namespace

const Command& CardsCommand() {
  static const Command command = {
      "cards",
      {},
      "  cards    FOLDER                      every register and card of the folder\n",
      Cards};
  return command;
}

}  // namespace ej::cli
