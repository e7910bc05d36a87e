#include "app/window_pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/dialogs.h"
#include "app/display_text.h"
#include "app/journal_text_view.h"
#include "app/main_window.h"

namespace ej::app {
namespace {

// The control named `name`, inside the control named `container` when one is given.
template <typename Widget>
Widget* Find(const QObject& root, const char* name, const char* container = nullptr) {
  const QObject* parent = container == nullptr ? &root : root.findChild<QObject*>(container);
  auto* widget = parent == nullptr ? nullptr : parent->findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no control %s", name);
  return widget;
}

// A key pressed and let go, as the keyboard sends it to the focused control.
void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}

void Click(const QObject& window, const char* button) {
  Find<QAbstractButton>(window, button)->click();
  QApplication::processEvents();
}

void SelectFirstEntry(const QObject& window) {
  auto* list = Find<QListView>(window, "lbReceipts");
  if (list->model()->rowCount() > 0) list->setCurrentIndex(list->model()->index(0, 0));
  QApplication::processEvents();
}

void WaitForSearch(const MainWindow& window) {
  while (window.Searching()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QApplication::processEvents();
}

void SelectFirstRow(const QObject& window) {
  auto* table = Find<QTableView>(window, "tvFound");
  // As a user clicks the first row. (selectRow() would heed the Shift key that an earlier
  // state's key presses may leave the application thinking is held.)
  table->setFocus();
  if (table->model()->rowCount() > 0) {
    table->selectionModel()->setCurrentIndex(
        table->model()->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  QApplication::processEvents();
}

// The Statistics mode's view `view` (in list order) over every register.
void ShowStats(MainWindow& window, int view) {
  Click(window, "rbStatsAll");
  Find<QComboBox>(window, "cbStatsView")->setCurrentIndex(view);
  Click(window, "btnShowStats");
  WaitForSearch(window);
}

// The folder the archive states archive into: beside the pictures.
QString& PicturesArchive() {
  static QString folder;
  return folder;
}

// The pictures' own answers to the window's dialogs: the archive folder for a folder dialog;
// message boxes are not drawn, and nothing is saved or printed.
class PictureDialogs : public DialogSeam {
 public:
  PictureDialogs() { SetDialogSeam(this); }
  ~PictureDialogs() override { SetDialogSeam(nullptr); }
  void Show(QMessageBox::Icon, const QString&, const QString&) override {}
  std::optional<QString> ChooseFolder(const QString&, const QString&) override {
    return PicturesArchive();
  }
  std::optional<QString> SaveFileName(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  bool ConfirmPrinter(QPrinter&) override { return false; }
};

// Chooses an entry of the archive button's menu and waits for its work to end.
void Archive(MainWindow& window, const char* action) {
  Find<QToolButton>(window, "btnArchive")->menu()->findChild<QAction*>(action)->trigger();
  WaitForSearch(window);
}

struct State {
  const char* name;
  std::function<void(MainWindow&)> reach;
};

// In order: each state is reached from the one before.
const State kStates[] = {
    {"settings", [](auto& w) { Click(w, "btnSettings"); }},
    {"items-before-search", [](auto& w) { Click(w, "btnByItems"); }},
    {"items-after-search",
     [](auto& w) {
       Find<QComboBox>(w, "cbVAT")->setCurrentText("C");
       Click(w, "btnSearchItems");
       SelectFirstEntry(w);
     }},
    {"items-listing",
     [](auto& w) {
       Click(w, "rbItemName");
       Click(w, "rbConstName");
       Click(w, "chExcise");
       Find<QLineEdit>(w, "eItemName")->setText(QString::fromUtf8("SER"));
       Click(w, "btnSearchItems");
       auto* view = Find<JournalTextView>(w, "memResult", "frmResultListing");
       view->setFocus();
       for (int line = 0; line < 4; ++line) Press(view, Qt::Key_Down);
       Press(view, Qt::Key_Down, Qt::ShiftModifier);
       Press(view, Qt::Key_End, Qt::ShiftModifier);
     }},
    {"reports-before-search",
     [](auto& w) {
       Click(w, "btnSettings");
       Click(w, "btnByReport");
     }},
    {"reports-after-search", [](auto& w) { Click(w, "btnSearchReports"); }},
    {"find-before-search",
     [](auto& w) {
       Click(w, "btnSettings");
       Click(w, "btnFind");
     }},
    {"find-after-search",
     [](auto& w) {
       Find<QLineEdit>(w, "eFindTotalMin")->setText("100");
       Click(w, "btnFindDocuments");
       WaitForSearch(w);
       SelectFirstRow(w);
     }},
    {"find-polish-text",
     [](auto& w) {
       Find<QLineEdit>(w, "eFindTotalMin")->clear();
       Find<QLineEdit>(w, "eFindText")->setText(QString::fromUtf8("żółty"));
       Find<QLineEdit>(w, "eFindTimeFrom")->setText("18:00");
       Find<QLineEdit>(w, "eFindTimeTo")->setText("09:00");
       Click(w, "btnFindDocuments");
       WaitForSearch(w);
       SelectFirstRow(w);
     }},
    {"find-every-register",
     [](auto& w) {
       for (const char* field : {"eFindText", "eFindTimeFrom", "eFindTimeTo"}) {
         Find<QLineEdit>(w, field)->clear();
       }
       Click(w, "rbFindAll");
       Click(w, "chFindReceipts");
       Click(w, "btnFindDocuments");
       WaitForSearch(w);
       SelectFirstRow(w);
     }},
    {"stats-before-search",
     [](MainWindow& w) {
       Click(w, "btnSettings");
       Click(w, "btnStats");
     }},
    {"stats-day", [](MainWindow& w) { ShowStats(w, 0); }},
    {"stats-month", [](MainWindow& w) { ShowStats(w, 1); }},
    {"stats-weekday", [](MainWindow& w) { ShowStats(w, 2); }},
    {"stats-hour", [](MainWindow& w) { ShowStats(w, 3); }},
    {"stats-item", [](MainWindow& w) { ShowStats(w, 4); }},
    {"stats-cashier", [](MainWindow& w) { ShowStats(w, 5); }},
    {"check-every-register",
     [](MainWindow& w) {
       Click(w, "btnByReport");
       Find<QToolButton>(w, "btnCheck")->menu()->findChild<QAction*>("actCheckAll")->trigger();
       WaitForSearch(w);
     }},
    {"archive-every-register", [](MainWindow& w) { Archive(w, "actArchiveAll"); }},
    // A day file of the archive changed by hand.
    {"verify-archive",
     [](MainWindow& w) {
       std::ofstream(ToPath(PicturesArchive()) / "ABC12345678.002/2014/04/01/0027.day",
                     std::ios::binary | std::ios::app)
           << "X";
       Archive(w, "actVerifyArchive");
     }},
};

// Saves the window as `file`; false when it cannot be written.
bool Save(MainWindow& window, const QString& file) { return window.grab().save(file, "PNG"); }

}  // namespace

bool SaveSampleScreenshot(MainWindow& window, const QString& file) {
  const PictureDialogs dialogs;
  window.show();
  QApplication::processEvents();
  for (const State& state : kStates) {
    state.reach(window);
    if (std::string_view(state.name) == kSampleState) return Save(window, file);
  }
  return false;
}

std::optional<QString> SaveWindowPictures(MainWindow& window, const QString& folder) {
  window.SetClock([] { return DateTime::FromDateAndTime(2026, 12, 12, 9, 5); });
  PicturesArchive() = folder + "/archive";
  std::filesystem::remove_all(ToPath(PicturesArchive()));
  const PictureDialogs dialogs;
  window.show();
  QApplication::processEvents();
  for (const State& state : kStates) {
    state.reach(window);
    const QString file = folder + "/" + state.name + ".png";
    if (!Save(window, file)) return file;
  }
  return std::nullopt;
}

}  // namespace ej::app
