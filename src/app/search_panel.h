// What every search panel beside the card selector has: its search button, the period it starts
// with for the chosen card, and a signal when asked to search. The window walks its panels
// through this.
#pragma once

#include <QWidget>

#include "journal/report_choices.h"

class QPushButton;

namespace ej::app {

class SearchPanelWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual QPushButton* SearchButton() const = 0;
  // The chosen card's period, as the panel shows it.
  virtual void SetPeriod(const CardPeriod& period) = 0;

 signals:
  // The search button was pressed.
  void searchClicked();
};

}  // namespace ej::app
