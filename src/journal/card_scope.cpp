#include "journal/card_scope.h"

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace ej {
namespace {

// The next card of the scope, indexed on a thread of its own while the caller works on the card
// before it: the disk and both cores stay busy, where reading and searching card after card would
// leave one of them idle in turn. A card it reads and does not hand over gives its day files back.
class NextCard {
 public:
  NextCard() = default;
  NextCard(const NextCard&) = delete;
  NextCard& operator=(const NextCard&) = delete;
  ~NextCard() { Drop(); }

  // Starts indexing card `position` when it has yet to be indexed.
  void Start(CardSelector& selector, CardPosition position) {
    Drop();
    card_ = selector.CardToIndex(position.Ecr, position.Card);
    if (card_ == nullptr) return;
    position_ = position;
    try {
      thread_ = std::jthread([this, options = selector.Options] {
        try {
          BuildCardIndex(*card_, options);
        } catch (...) {
          error_ = std::current_exception();
        }
      });
    } catch (const std::system_error&) {
      card_ = nullptr;  // no thread to be had: the card is indexed when its turn comes
    }
  }

  // Card `position` when it was read ahead: waits for it and hands it over, or raises what
  // indexing it raised (the card is then left without its day files); nullptr otherwise.
  const TSDCard* Take(CardSelector& selector, CardPosition position) {
    if (card_ == nullptr || position.Ecr != position_.Ecr || position.Card != position_.Card) {
      return nullptr;
    }
    thread_.join();
    TSDCard* card = std::exchange(card_, nullptr);
    if (error_) {
      card->ClearIndex();
      std::rethrow_exception(std::exchange(error_, nullptr));
    }
    return &selector.AdoptIndexedCard(*card);
  }

 private:
  void Drop() {
    if (thread_.joinable()) thread_.join();
    if (card_ != nullptr) card_->ClearIndex();
    card_ = nullptr;
    error_ = nullptr;
  }

  TSDCard* card_ = nullptr;
  CardPosition position_;
  std::exception_ptr error_;
  std::jthread thread_;
};

}  // namespace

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
  NextCard next;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (progress && !progress(i, cards.size())) return false;
    const TSDCard* card = next.Take(selector, cards[i]);
    if (card == nullptr) card = &selector.IndexedCard(cards[i].Ecr, cards[i].Card);
    if (i + 1 < cards.size()) next.Start(selector, cards[i + 1]);
    visit(*card, cards[i]);
  }
  if (progress) progress(cards.size(), cards.size());
  return true;
}

}  // namespace ej
