// Choosing the card a command works on, as the window's card selector does after a load: the
// first register and its last card, unless --ecr or --card name others.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "cli/cli_options.h"
#include "journal/card_selector.h"

namespace ej::cli {

// A command that cannot be done: no register, an unknown register or card (Windows-1250).
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CardChoice {
  int Ecr = 0;
  int Card = 0;  // position in the register's card list
};

// Scans options.Folder into the selector, selecting and indexing nothing.
void ScanFolder(CardSelector& selector, const CliOptions& options);

// Scans options.Folder into the selector (nothing indexed yet) and finds the card.
// Throws CommandError; JournalError when a history cannot be read.
CardChoice FindCard(CardSelector& selector, const CliOptions& options);

// What the window's range inputs hold once a card is chosen: the card's first and last report
// dates, and the first and last entries of its report-number list (none without reports).
struct ChosenCardRange {
  DateTime FromDate;
  DateTime ToDate;
  std::optional<int32_t> FromNumber;
  std::optional<int32_t> ToNumber;
};

// FindCard, then selects and indexes that card with the parallel build.
void SelectCard(CardSelector& selector, const CliOptions& options);

// REQUIRES: a card is selected.
ChosenCardRange DefaultRange(const CardSelector& selector);

struct NumberRange {
  int32_t From = 0;
  int32_t To = 0;
};

// The given report numbers, the others from the card's list; nothing when a number is needed
// and the card has none.
std::optional<NumberRange> NumbersOrDefaults(std::optional<int32_t> from, std::optional<int32_t> to,
                                             const ChosenCardRange& card);

}  // namespace ej::cli
