// Choosing the card a command works on, as the window's card selector does after a load: the
// first register and its last card, unless --ecr or --card name others.
#pragma once

#include <stdexcept>

#include "cli/cli_options.h"
#include "journal/card_scope.h"
#include "journal/card_selector.h"

namespace ej::cli {

// A command that cannot be done: a missing report folder, no register, an unknown register or
// card (Windows-1250).
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CardChoice {
  int Ecr = 0;
  int Card = 0;  // position in the register's card list
};

// Scans options.Folder into the selector, selecting and indexing nothing. Throws JournalError
// when the folder does not exist or is not a folder.
void ScanFolder(CardSelector& selector, const CliOptions& options);

// Scans options.Folder into the selector (nothing indexed yet) and finds the card: --ecr as
// "ABC 12345678" or "ABC12345678", letter case ignored; --card exactly. Throws CommandError,
// naming the valid registers or cards; JournalError when a history cannot be read.
CardChoice FindCard(CardSelector& selector, const CliOptions& options);

// FindCard, then selects and indexes that card with the parallel build.
void SelectCard(CardSelector& selector, const CliOptions& options);

// The cards a command over many cards covers: --ecr all (every register; --card is then ignored
// with a warning), --card all (every card of the register), or the one card FindCard finds.
struct ScopeChoice {
  CardScope Scope = CardScope::kCard;
  CardChoice Card;
  std::vector<std::string> Warnings;

  // The card of kCard, the register of kRegister.
  CardPosition At() const {
    return {static_cast<size_t>(Card.Ecr), static_cast<size_t>(Card.Card)};
  }
};
ScopeChoice ChooseScope(CardSelector& selector, const CliOptions& options);

// ChooseScope, but every card of every register when neither --ecr nor --card is given (archive,
// verify). Throws CommandError for a folder without a register.
ScopeChoice ChooseWideScope(CardSelector& selector, const CliOptions& options);

}  // namespace ej::cli
