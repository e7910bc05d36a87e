// The card selector frame: the register and card lists, the load, info and check buttons and the
// " Reports " box. The core's CardSelector holds the registry and does every step; the frame
// shows its values after each one, also when a step fails half-way, and tells the window.
#pragma once

#include <QIcon>
#include <QWidget>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "journal/card_scope.h"
#include "journal/card_selector.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace ej::app {

class CardSelectorFrame : public QWidget {
  Q_OBJECT

 public:
  explicit CardSelectorFrame(QWidget* parent = nullptr);

  const CardSelector& Selector() const { return selector_; }
  // For the searches over many cards, which read other cards than the chosen one (the selection
  // stays as it is).
  CardSelector& MutableSelector() { return selector_; }

  // Scans the report folder and chooses the first register's last card (the window does this on
  // entering a search mode). Raises the core's errors after the lists show what was done.
  void Load(const std::filesystem::path& folder);

 signals:
  // The selection changed (or a step failed half-way): what pointed into the old one is stale,
  // and the chosen card's values are in Selector().
  void selectionChanged();
  // The info button: the chosen card's history lines.
  void historyShown(const std::vector<std::string>& lines);
  // The check button: check the chosen card, its register's cards or every register's.
  void checkRequested(ej::CardScope scope);
  // The archive button: archive the chosen card, its register's cards or every register's; or
  // verify an archive.
  void archiveRequested(ej::CardScope scope);
  void verifyRequested();

 private:
  // The load button: the report folder scanned again, as it is now.
  void Reload();
  // A register or a card chosen in its list.
  void RegisterChosen();
  void CardChosen();
  // The info button.
  void ShowHistory();
  void ShowSelection();
  // A picture button that does its action on the chosen card, and whose arrow offers it for every
  // card of the register (`actions` second) or of every register (third).
  QToolButton* NewScopeButton(const char* name, const QIcon& picture, const char* menu,
                              const std::array<const char*, 3>& actions,
                              void (CardSelectorFrame::*request)(ej::CardScope));
  // Runs a selector step, then shows the selection, also when the step fails.
  template <typename Action>
  void Step(Action&& step);

  CardSelector selector_;
  QComboBox* cbEcrID_;
  QComboBox* cbSDID_;
  QLabel* lblFromNum_;
  QLabel* lblToNum_;
  QLabel* lblTotalRpt_;
  QLabel* lblFromDate_;
  QLabel* lblToDate_;
  QToolButton* btnCheck_;    // enabled with a card chosen
  QToolButton* btnArchive_;  // the same
};

}  // namespace ej::app
