// The cards a search, a check or a statistic covers: the chosen card, every card of its register,
// or every card of every register. Their cards are read one after another, each indexed as when
// chosen, the next one while the caller works on the one before; only the card read last keeps
// its day files besides the chosen one.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "journal/card_selector.h"

namespace ej {

enum class CardScope { kCard, kRegister, kEveryRegister };

// A card's registry positions: its register, and the card in the register's Cards.
struct CardPosition {
  size_t Ecr = 0;
  size_t Card = 0;
};

// The scope's cards in scope order: registers in registry order, cards in card order. `at` names
// the card of kCard and the register of kRegister.
std::vector<CardPosition> CardsInScope(const CardSelector& selector, CardScope scope,
                                       CardPosition at);

// Told how many cards of the scope are done and how many there are, before each card and at the
// end; returns false to stop.
using CardProgress = std::function<bool(size_t done, size_t total)>;

// Calls visit(card, position) for each card of the scope with its day files read, in scope
// order. False when the progress stopped it. A JournalError of a card that cannot be indexed
// ends it.
bool ForEachCardInScope(CardSelector& selector, CardScope scope, CardPosition at,
                        const CardProgress& progress,
                        const std::function<void(const TSDCard&, CardPosition)>& visit);

}  // namespace ej
