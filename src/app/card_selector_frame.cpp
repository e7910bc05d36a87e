/*
 * Builds the frame that lets the user choose a register and one of its cards and shows the chosen
 * card's report range. Every list choice and the load button go through Step. Step calls the
 * CardSelector and then ShowSelection, which refills both lists and the five value labels from the
 * selector with the lists' signals blocked, whether the call succeeded or threw. It then emits
 * selectionChanged. The check and archive buttons only emit requests carrying a CardScope, and the
 * info button emits the chosen card's history. Captions and hints are not set here; they come
 * later by the controls' object names.
 */
#include "app/card_selector_frame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include "app/display_text.h"
#include "app/drawn_icon.h"
#include "app/guarded.h"
#include "app/wait_cursor.h"

namespace ej::app {
namespace {

// The label starts with no text. Its caption comes from the translation, found by its object name.
QLabel* NamedLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

// The bold labels hold values and are filled by ShowSelection.
QLabel* ValueLabel(const QString& name, QWidget* parent) {
  QLabel* label = NamedLabel(name, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// An archive box: the lid, the box and its label.
QIcon ArchiveIcon(const QPalette& palette) {
  // The 28 passed to DrawnIcon matches the icon size PictureButton gives its buttons.
  return DrawnIcon(
      palette,
      [](QPainter& painter) {
        painter.setBrush(QColor(0xd9, 0xb3, 0x7a));
        painter.drawRect(QRectF(3.5, 9.5, 17, 12));
        painter.setBrush(QColor(0xb8, 0x8a, 0x4e));
        painter.drawRect(QRectF(2.5, 5.5, 19, 4));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(8.5, 12.5, 7, 4));
      },
      28);
}

// A 28×28 icon sits inside a fixed 45×45 button. NewScopeButton widens its buttons afterwards to
// make room for the menu arrow.
QToolButton* PictureButton(const QString& name, const QIcon& icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(28, 28));
  button->setFixedSize(45, 45);
  return button;
}

// Clearing and refilling the list fires currentIndexChanged, so the caller must block the list's
// signals. An index of -1 leaves the list with no current item.
void FillList(QComboBox* list, const std::vector<std::string>& texts, int selected) {
  list->clear();
  for (const std::string& text : texts) list->addItem(ToDisplay(text));
  list->setCurrentIndex(selected);
}

}  // namespace

CardSelectorFrame::CardSelectorFrame(QWidget* parent) : QWidget(parent) {
  setObjectName("frmSelectECR_Items");
  cbEcrID_ = new QComboBox(this);
  cbEcrID_->setObjectName("cbEcrID");
  // A register ID ("ABC 12345678") always shows whole, however narrow the window.
  cbEcrID_->setMinimumContentsLength(12);
  cbEcrID_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbSDID_ = new QComboBox(this);
  cbSDID_->setObjectName("cbSDID");
  auto* btnLoad = PictureButton("btnLoad", style()->standardIcon(QStyle::SP_BrowserReload), this);
  auto* btnInfo =
      PictureButton("btnInfo", style()->standardIcon(QStyle::SP_MessageBoxInformation), this);
  // The menu's three actions map in order to kCard, kRegister and kEveryRegister.
  btnCheck_ = NewScopeButton("btnCheck", style()->standardIcon(QStyle::SP_DialogApplyButton),
                             "mnuCheck", {"actCheckCard", "actCheckRegister", "actCheckAll"},
                             &CardSelectorFrame::checkRequested);
  btnArchive_ = NewScopeButton("btnArchive", ArchiveIcon(palette()), "mnuArchive",
                               {"actArchiveCard", "actArchiveRegister", "actArchiveAll"},
                               &CardSelectorFrame::archiveRequested);
  btnArchive_->menu()->addSeparator();
  // Verify sits below a separator on the archive menu only. It emits a signal without a scope.
  QAction* verify = btnArchive_->menu()->addAction("actVerifyArchive");
  verify->setObjectName("actVerifyArchive");
  connect(verify, &QAction::triggered, this, &CardSelectorFrame::verifyRequested);

  auto* gbInfoRpt = new QGroupBox(this);
  gbInfoRpt->setObjectName("gbInfoRpt");
  lblFromNum_ = ValueLabel("lblFromNum", gbInfoRpt);
  lblToNum_ = ValueLabel("lblToNum", gbInfoRpt);
  lblTotalRpt_ = ValueLabel("lblTotalRpt", gbInfoRpt);
  lblFromDate_ = ValueLabel("lblFromDate", gbInfoRpt);
  lblToDate_ = ValueLabel("lblToDate", gbInfoRpt);
  // The box is three rows of caption and value pairs. Columns 1 and 3 stretch, so the values take
  // the spare width.
  auto* box = new QGridLayout(gbInfoRpt);
  box->setVerticalSpacing(2);
  box->addWidget(NamedLabel("lblFromNumStr", gbInfoRpt), 0, 0);
  box->addWidget(lblFromNum_, 0, 1);
  box->addWidget(NamedLabel("lblFromDateStr", gbInfoRpt), 0, 2);
  box->addWidget(lblFromDate_, 0, 3);
  box->addWidget(NamedLabel("lblToNumStr", gbInfoRpt), 1, 0);
  box->addWidget(lblToNum_, 1, 1);
  box->addWidget(NamedLabel("lblToDateStr", gbInfoRpt), 1, 2);
  box->addWidget(lblToDate_, 1, 3);
  box->addWidget(NamedLabel("lblTotalRptStr", gbInfoRpt), 2, 0);
  box->addWidget(lblTotalRpt_, 2, 1);
  box->setColumnStretch(1, 1);
  box->setColumnStretch(3, 1);

  // Captions are on row 0 and lists on row 1. The four buttons span both rows in columns 2 to 5,
  // and the reports box fills row 2 across all six columns. The register list gets 3 parts of the
  // spare width and the card list 2.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  QLabel* lblECRID = NamedLabel("lblECRID", this);
  QLabel* lblSDID = NamedLabel("lblSDID", this);
  lblECRID->setBuddy(cbEcrID_);
  lblSDID->setBuddy(cbSDID_);
  layout->addWidget(lblECRID, 0, 0);
  layout->addWidget(cbEcrID_, 1, 0);
  layout->addWidget(lblSDID, 0, 1);
  layout->addWidget(cbSDID_, 1, 1);
  layout->addWidget(btnLoad, 0, 2, 2, 1);
  layout->addWidget(btnInfo, 0, 3, 2, 1);
  layout->addWidget(btnCheck_, 0, 4, 2, 1);
  layout->addWidget(btnArchive_, 0, 5, 2, 1);
  layout->addWidget(gbInfoRpt, 2, 0, 1, 6);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);

  // Step rethrows the selector's errors, so these handlers can throw. They are connected through
  // ConnectGuarded rather than plain connect.
  ConnectGuarded(btnLoad, &QToolButton::clicked, this, [this] { Reload(); });
  ConnectGuarded(btnInfo, &QToolButton::clicked, this, [this] { ShowHistory(); });
  ConnectGuarded(cbEcrID_, &QComboBox::currentIndexChanged, this, [this] { RegisterChosen(); });
  ConnectGuarded(cbSDID_, &QComboBox::currentIndexChanged, this, [this] { CardChosen(); });
}

QToolButton* CardSelectorFrame::NewScopeButton(const char* name, const QIcon& picture,
                                               const char* menu,
                                               const std::array<const char*, 3>& actions,
                                               void (CardSelectorFrame::*request)(CardScope)) {
  QToolButton* button = PictureButton(name, picture, this);
  button->setFixedSize(57, 45);
  // With MenuButtonPopup, a click on the button's face emits the request for the chosen card
  // alone. The arrow opens the scope menu.
  button->setPopupMode(QToolButton::MenuButtonPopup);
  // The menu is parented to the button, so Qt deletes it along with the button.
  auto* scopes = new QMenu(button);
  scopes->setObjectName(menu);
  const CardScope scopeOf[] = {CardScope::kCard, CardScope::kRegister, CardScope::kEveryRegister};
  for (size_t i = 0; i < actions.size(); ++i) {
    QAction* action = scopes->addAction(actions[i]);
    action->setObjectName(actions[i]);
    // `request` points to one of the frame's signals, and each action emits it with its own scope.
    connect(action, &QAction::triggered, this,
            [this, request, scope = scopeOf[i]] { emit(this->*request)(scope); });
  }
  button->setMenu(scopes);
  connect(button, &QToolButton::clicked, this,
          [this, request] { emit(this->*request)(CardScope::kCard); });
  return button;
}

template <typename Action>
void CardSelectorFrame::Step(Action&& step) {
  WaitCursor wait;
  try {
    // If the step throws, the selection is still shown before the error goes on. The lists then
    // show whatever the selector already changed.
    step();
  } catch (...) {
    ShowSelection();
    throw;
  }
  ShowSelection();
}

void CardSelectorFrame::Load(const std::filesystem::path& folder) {
  Step([this, &folder] { selector_.Load(folder); });
}

// Rescans the folder the selector last loaded, picking up files added or removed since.
void CardSelectorFrame::Reload() { Load(selector_.ReportFolder()); }

void CardSelectorFrame::RegisterChosen() {
  const int index = cbEcrID_->currentIndex();
  // The index is captured by value when the step is set up.
  Step([this, index] { selector_.SelectEcr(index); });
}

void CardSelectorFrame::CardChosen() {
  const int index = cbSDID_->currentIndex();
  Step([this, index] { selector_.SelectCard(index); });
}

void CardSelectorFrame::ShowHistory() {
  // Without a chosen card the info button does nothing.
  if (selector_.SelectedCard() != nullptr) emit historyShown(selector_.History());
}

void CardSelectorFrame::ShowSelection() {
  // Without these blockers, refilling the lists would fire currentIndexChanged. That would run
  // RegisterChosen or CardChosen, which would call Step and this method again.
  const QSignalBlocker blockEcr(cbEcrID_);
  const QSignalBlocker blockCard(cbSDID_);
  FillList(cbEcrID_, selector_.EcrIds(), selector_.SelectedEcrIndex());
  FillList(cbSDID_, selector_.CardList(), selector_.SelectedCardIndex());
  const ReportRangeLabels& labels = selector_.Labels();
  lblFromNum_->setText(ToDisplay(labels.FromNum));
  lblToNum_->setText(ToDisplay(labels.ToNum));
  lblTotalRpt_->setText(ToDisplay(labels.TotalRpt));
  lblFromDate_->setText(ToDisplay(labels.FromDate));
  lblToDate_->setText(ToDisplay(labels.ToDate));
  // Check and archive both act on the chosen card, so neither is enabled while none is chosen.
  btnCheck_->setEnabled(selector_.SelectedCard() != nullptr);
  btnArchive_->setEnabled(selector_.SelectedCard() != nullptr);
  // Emitted after every step, including failed ones, because anything that pointed into the old
  // selection may now be stale.
  emit selectionChanged();
}

}  // namespace ej::app
