// The card selector: the registry of the report folder, the selected register and card, and what
// the chosen card gives the panels (the " Reports " box and the report choices), worked out once
// per card choice. The window's selector frame shows these values after each step; the command
// line reads them the same way. Only the chosen card keeps its day files in memory, and one other
// card read for a search over many cards (two while such a search reads the next card ahead).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "journal/card.h"
#include "journal/card_index.h"
#include "journal/report_choices.h"

namespace ej {

// The five values of the " Reports " box.
struct ReportRangeLabels {
  std::string FromNum;
  std::string ToNum;
  std::string TotalRpt;
  std::string FromDate;
  std::string ToDate;
};

class CardSelector {
 public:
  IndexOptions Options;

  // Discards the registry, scans `folder`, selects the first register and its last card and
  // indexes that card. Throws JournalError when the folder is not a folder (CheckReportFolder),
  // holds no register (NoRegisterMessage), or a history or day file cannot be read; what was done
  // before the error stays, and the values below show it.
  void Load(const std::filesystem::path& folder);
  // The first steps of Load: discards the registry and scans `folder`, selecting nothing.
  void Rescan(const std::filesystem::path& folder);
  // Selects register `index` and entry `cardIndex` of its card list (the last card when -1),
  // indexing that card.
  void SelectEcr(int index, int cardIndex = -1);
  // Selects card `index` of the card list and indexes it again from the disk. The card chosen
  // before gives its day files back. Throws JournalError for a day file that cannot be read; the
  // reports read before it stay, and the box and choices show them.
  void SelectCard(int index);

  const std::filesystem::path& ReportFolder() const { return reportFolder_; }
  const std::vector<std::unique_ptr<TECR>>& Registry() const { return registry_; }
  // The displayed IDs of the registers, in registry order.
  std::vector<std::string> EcrIds() const;
  int SelectedEcrIndex() const { return selectedEcr_; }
  const TECR* SelectedEcr() const;
  // The texts of the card list: the card numbers of the selected register.
  const std::vector<std::string>& CardList() const { return cardList_; }
  int SelectedCardIndex() const { return selectedCard_; }
  // The selected card's position in the register's Cards (FindCardIndex of the selected
  // card-list text), or -1.
  int SelectedCardPosition() const;
  // The card the searches work on, or nullptr.
  const TSDCard* SelectedCard() const;
  // Position of the first card of the selected register whose CardNumber equals the text
  // exactly, or -1.
  int FindCardIndex(std::string_view cardNumber) const;

  // The chosen card's " Reports " box; empty without a card.
  const ReportRangeLabels& Labels() const { return labels_; }
  // The chosen card's month and number lists and default period; empty without a card.
  const ReportChoices& Choices() const { return choices_; }
  // The chosen card's history lines (the info button); none without a card or history.
  std::vector<std::string> History() const;

  // Card `card` of register `ecr` (positions in the registry) with its day files read, indexed
  // as when chosen: the chosen card as it is, any other one now. Only one card besides the chosen
  // one keeps its day files: the one read this way before gives them back. Throws JournalError
  // as SelectCard does; the card is then left without its day files.
  // REQUIRES: the positions lie in the registry.
  const TSDCard& IndexedCard(size_t ecr, size_t card);

  // For reading a card ahead of IndexedCard: card `card` of register `ecr` when it has yet to be
  // indexed (neither the chosen card nor the one IndexedCard read last), otherwise nullptr. The
  // caller may index it with BuildCardIndex, on a thread of its own, and then hand it over with
  // AdoptIndexedCard, or clear its index again.
  TSDCard* CardToIndex(size_t ecr, size_t card);
  // The card, indexed by the caller, becomes the one IndexedCard read last: the one read before
  // gives its day files back.
  const TSDCard& AdoptIndexedCard(TSDCard& card);

 private:
  void ClearRegistry();
  TSDCard* MutableSelectedCard();
  // The box and the choices of the card as indexed.
  void ShowCard(TSDCard& card);

  std::filesystem::path reportFolder_;
  std::vector<std::unique_ptr<TECR>> registry_;
  int selectedEcr_ = -1;
  std::vector<std::string> cardList_;
  int selectedCard_ = -1;
  TSDCard* indexedCard_ = nullptr;  // the chosen card, whose day files are in memory
  TSDCard* otherCard_ = nullptr;    // the card IndexedCard read last, if not the chosen one
  ReportRangeLabels labels_;
  ReportChoices choices_;
};

}  // namespace ej
