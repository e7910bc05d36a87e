// The names a table shows for the registry positions of a register and a card: the register's
// displayed ID and the card number, copied from the registry when the table is made.
#pragma once

#include <string>
#include <vector>

#include "journal/card_selector.h"

namespace ej {

class CardNames {
 public:
  explicit CardNames(const CardSelector& selector) : ecrIds_(selector.EcrIds()) {
    for (const auto& ecr : selector.Registry()) {
      cardNumbers_.emplace_back();
      for (const auto& card : ecr->Cards) cardNumbers_.back().push_back(card->CardNumber);
    }
  }

  // REQUIRES: the positions lay in the registry when the names were copied.
  const std::string& EcrId(size_t ecr) const { return ecrIds_[ecr]; }
  const std::string& CardNumber(size_t ecr, size_t card) const { return cardNumbers_[ecr][card]; }

 private:
  std::vector<std::string> ecrIds_;
  std::vector<std::vector<std::string>> cardNumbers_;
};

}  // namespace ej
