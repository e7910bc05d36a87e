// ejcli history: the chosen card's history with its medium status, as the info button shows it.
#include "cli/card_choice.h"
#include "cli/command.h"

namespace ej::cli {
namespace {

CommandOutput History(const CliOptions& options) {
  CardSelector selector;
  const CardChoice choice = FindCard(selector, options);
  const TECR& ecr = *selector.Registry()[static_cast<size_t>(choice.Ecr)];
  // One text, printed line by line: a long history is not split into a string per line.
  const CardHistory& history = ecr.Cards[static_cast<size_t>(choice.Card)]->History;
  if (history.empty()) return {};
  return {{history.Text()}, {}};
}

}  // namespace

const Command& HistoryCommand() {
  static const Command command = {
      "history",
      {"ecr", "card"},
      "  history  FOLDER [--ecr ID] [--card N]   the card's history and medium status\n",
      History};
  return command;
}

}  // namespace ej::cli
