// The card selector frame: the register and card lists, the load and info buttons and the
// " Reports " box. The core's CardSelector holds the registry and does every step; the frame
// mirrors its lists and labels after each one, also when a step fails half-way.
#pragma once

#include <QWidget>

#include "journal/card_selector.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace ej::app {

class CardSelectorFrame : public QWidget {
  Q_OBJECT

 public:
  explicit CardSelectorFrame(QWidget* parent = nullptr);

  // The registry and its events (OnClearResults, OnReportRange, OnShowHistory), which the owner
  // assigns; ReportFolder is set before each load.
  CardSelector& Selector() { return selector_; }
  const CardSelector& Selector() const { return selector_; }

  // The handlers of the load button, the two lists and the info button. Each raises the core's
  // errors after the lists show what was done.
  void btnLoadClick();
  void cbEcrIDChange();
  void cbSDIDChange();
  void btnInfoClick();

 signals:
  // The lists and labels show the selector's state again, after a step that worked or failed.
  void selectionShown();

 private:
  void ShowSelection();
  // Runs a selector step with the frame's lists kept in step with the selector.
  template <typename Step>
  void Mirrored(Step&& step);

  CardSelector selector_;
  QComboBox* cbEcrID_;
  QComboBox* cbSDID_;
  QLabel* lblFromNum_;
  QLabel* lblToNum_;
  QLabel* lblTotalRpt_;
  QLabel* lblFromDate_;
  QLabel* lblToDate_;
};

}  // namespace ej::app
