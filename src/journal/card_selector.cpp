/*
 * Keeps the scanned registry, the selected register and card, and the panel values of the chosen
 * card. Choosing flows SelectEcr to SelectCard to BuildCardIndex to ShowCard. indexedCard_ marks
 * the chosen card and otherCard_ the one card read for a multi-card walk. Every path that replaces
 * either clears the old card's index, so at most these two hold day files besides a card being
 * read ahead by the caller.
 */
#include "journal/card_selector.h"

#include "common/format.h"
#include "common/journal_error.h"
#include "journal/card_registry.h"

namespace ej {

// indexedCard_ and otherCard_ point into registry_, so they are reset together with it.
void CardSelector::ClearRegistry() {
  registry_.clear();
  selectedEcr_ = -1;
  cardList_.clear();
  selectedCard_ = -1;
  indexedCard_ = nullptr;
  otherCard_ = nullptr;
  labels_ = {};
  choices_ = {};
}

void CardSelector::Load(const std::filesystem::path& folder) {
  Rescan(folder);
  // Rescan can succeed with no register; the selector is then left cleared when this throws.
  if (registry_.empty()) throw JournalError(NoRegisterMessage(folder));
  SelectEcr(0);
}

void CardSelector::Rescan(const std::filesystem::path& folder) {
  ClearRegistry();
  // The folder is kept even when CheckReportFolder throws.
  reportFolder_ = folder;
  CheckReportFolder(folder);
  ScanReportFolder(folder, registry_);
}

void CardSelector::SelectEcr(int index, int cardIndex) {
  // An out-of-range index leaves the selection unchanged.
  if (index < 0 || index >= static_cast<int>(registry_.size())) return;
  selectedEcr_ = index;
  cardList_.clear();
  selectedCard_ = -1;
  labels_ = {};
  choices_ = {};
  for (const auto& card : registry_[static_cast<size_t>(index)]->Cards) {
    cardList_.push_back(card->CardNumber);
  }
  if (cardList_.empty()) return;
  // With cardIndex -1 and three cards, card 2 is chosen.
  SelectCard(cardIndex < 0 ? static_cast<int>(cardList_.size()) - 1 : cardIndex);
}

void CardSelector::SelectCard(int index) {
  // An out-of-range index is ignored and the chosen card stays indexed.
  if (index < 0 || index >= static_cast<int>(cardList_.size())) return;
  selectedCard_ = index;
  labels_ = {};
  choices_ = {};
  // Only the chosen card's day files stay in memory: a busy card holds hundreds of megabytes.
  if (indexedCard_ != nullptr) indexedCard_->ClearIndex();
  indexedCard_ = nullptr;
  TSDCard* card = MutableSelectedCard();
  if (card == nullptr) return;
  // The chosen card stops being the other card, so a later IndexedCard or AdoptIndexedCard does
  // not clear it.
  if (card == otherCard_) otherCard_ = nullptr;
  // The old index is dropped so the card is read again from the disk.
  if (!card->Years.empty()) card->ClearIndex();
  indexedCard_ = card;
  try {
    BuildCardIndex(*card, Options);
  } catch (...) {
    // The box and the lists show the reports read before the failing day file: what the
    // searches now see.
    ShowCard(*card);
    throw;
  }
  ShowCard(*card);
}

void CardSelector::ShowCard(TSDCard& card) {
  const int32_t lo = LowestReportNumber(card);
  const int32_t hi = HighestReportNumber(card);
  labels_.FromNum = Format("%.4d", {lo});
  labels_.ToNum = Format("%.4d", {hi});
  // With reports 17 to 45 the total is 45 - 17 + 1 = 29. When both ends are 0 the total is 0, and
  // the 64-bit sum cannot overflow.
  const int64_t total = lo == 0 && hi == 0 ? 0 : int64_t{hi} - lo + 1;
  labels_.TotalRpt = Format("%d", {total});
  auto dateLabel = [](DateTime date) {
    // A zero date shows as an empty label.
    return date.IsZero() ? std::string() : FormatDateTime("dd.MM.yyyy", date);
  };
  labels_.FromDate = dateLabel(card.FirstReportDate);
  labels_.ToDate = dateLabel(card.LastReportDate);
  choices_ = FillReportChoices(card);
}

const TSDCard& CardSelector::IndexedCard(size_t ecr, size_t card) {
  TSDCard* wanted = registry_[ecr]->Cards[card].get();
  // The other card is reused only while it still holds its index.
  if (wanted == indexedCard_ || (wanted == otherCard_ && !wanted->Years.empty())) return *wanted;
  if (otherCard_ != nullptr) otherCard_->ClearIndex();
  otherCard_ = wanted;
  try {
    BuildCardIndex(*wanted, Options);
  } catch (...) {
    // Unlike SelectCard, a failing other card keeps none of what it read.
    wanted->ClearIndex();
    otherCard_ = nullptr;
    throw;
  }
  return *wanted;
}

TSDCard* CardSelector::CardToIndex(size_t ecr, size_t card) {
  TSDCard* wanted = registry_[ecr]->Cards[card].get();
  // Uses the same test as IndexedCard, so reading ahead skips cards already in memory.
  if (wanted == indexedCard_ || (wanted == otherCard_ && !wanted->Years.empty())) return nullptr;
  return wanted;
}

const TSDCard& CardSelector::AdoptIndexedCard(TSDCard& card) {
  if (otherCard_ != nullptr && otherCard_ != &card) otherCard_->ClearIndex();
  otherCard_ = &card;
  return card;
}

std::vector<std::string> CardSelector::EcrIds() const {
  std::vector<std::string> ids;
  for (const auto& ecr : registry_) ids.push_back(ecr->EcrId);
  return ids;
}

std::vector<std::string> CardSelector::History() const {
  const TSDCard* card = SelectedCard();
  return card == nullptr ? std::vector<std::string>() : card->History.Lines();
}

const TECR* CardSelector::SelectedEcr() const {
  return selectedEcr_ >= 0 ? registry_[static_cast<size_t>(selectedEcr_)].get() : nullptr;
}

int CardSelector::FindCardIndex(std::string_view cardNumber) const {
  const TECR* ecr = SelectedEcr();
  if (ecr == nullptr) return -1;
  for (size_t i = 0; i < ecr->Cards.size(); ++i) {
    if (ecr->Cards[i]->CardNumber == cardNumber) return static_cast<int>(i);
  }
  return -1;
}

int CardSelector::SelectedCardPosition() const {
  if (selectedCard_ < 0) return -1;
  // selectedCard_ indexes cardList_, and the text is mapped back to a Cards position; with
  // duplicate numbers the first one wins.
  return FindCardIndex(cardList_[static_cast<size_t>(selectedCard_)]);
}

TSDCard* CardSelector::MutableSelectedCard() {
  const int position = SelectedCardPosition();
  return position < 0 ? nullptr
                      : registry_[static_cast<size_t>(selectedEcr_)]->Cards[position].get();
}

const TSDCard* CardSelector::SelectedCard() const {
  const int position = SelectedCardPosition();
  return position < 0 ? nullptr : SelectedEcr()->Cards[static_cast<size_t>(position)].get();
}

}  // namespace ej
