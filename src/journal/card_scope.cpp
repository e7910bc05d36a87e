#include "journal/card_scope.h"

namespace ej {

std::vector<CardPosition> CardsInScope(const CardSelector& selector, CardScope scope,
                                       CardPosition at) {
  std::vector<CardPosition> cards;
  const auto& registry = selector.Registry();
  for (size_t e = 0; e < registry.size(); ++e) {
    if (scope != CardScope::kEveryRegister && e != at.Ecr) continue;
    for (size_t c = 0; c < registry[e]->Cards.size(); ++c) {
      if (scope == CardScope::kCard && c != at.Card) continue;
      cards.push_back({e, c});
    }
  }
  return cards;
}

bool ForEachCardInScope(CardSelector& selector, CardScope scope, CardPosition at,
                        const CardProgress& progress,
                        const std::function<void(const TSDCard&, CardPosition)>& visit) {
  const std::vector<CardPosition> cards = CardsInScope(selector, scope, at);
  for (size_t i = 0; i < cards.size(); ++i) {
    if (progress && !progress(i, cards.size())) return false;
    visit(selector.IndexedCard(cards[i].Ecr, cards[i].Card), cards[i]);
  }
  if (progress) progress(cards.size(), cards.size());
  return true;
}

}  // namespace ej
