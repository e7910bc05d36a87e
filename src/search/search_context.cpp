/*
 * Checks a search range before any search runs, and finds the card the selector has chosen
 * together with its register and card positions.
 */
#include "search/search_context.h"

#include "common/journal_error.h"

namespace ej {

void CheckRange(const SearchRange& range, const RangeMessages& messages) {
  // Only the bounds of the chosen kind are checked; the other pair is ignored.
  if (range.ByNumbers && range.ToNumber < range.FromNumber) {
    throw JournalError(messages.IncorrectNumRptMsg);
  }
  if (!range.ByNumbers) CheckPeriod(range.FromDate, range.ToDate, messages);
}

ChosenCard ChosenCardOf(const CardSelector& selector) {
  ChosenCard scope;
  scope.Card = selector.SelectedCard();
  // Without a card both indices keep -1.
  if (scope.Card != nullptr) {
    scope.EcrIndex = selector.SelectedEcrIndex();
    scope.CardIndex = selector.SelectedCardPosition();
  }
  return scope;
}

}  // namespace ej
