// Draws the window on a report folder in the states a user meets, one PNG each, for the README's
// pictures and for looking at the layout: each mode before and after its first search.
//   QT_QPA_PLATFORM=offscreen window_pictures OUT_FOLDER REPORT_FOLDER [WIDTHxHEIGHT]
//       [CAPTION_FILE]
// Without a size the window keeps its minimum size; a caption file replaces the built-in captions.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "app/captions.h"
#include "app/journal_text_view.h"
#include "app/main_window.h"
#include "files/ini_file.h"

namespace {

// The control named `name`, inside the control named `container` when one is given.
template <typename Widget>
Widget* Find(const QObject& root, const char* name, const char* container = nullptr) {
  // A container that cannot be found leaves no parent to search in, so it ends up in the same
  // fatal error as a missing control.
  const QObject* parent = container == nullptr ? &root : root.findChild<QObject*>(container);
  auto* widget = parent == nullptr ? nullptr : parent->findChild<Widget*>(name);
  // qFatal stops the program, so a renamed control fails loudly rather than giving a picture of
  // the wrong state.
  if (widget == nullptr) qFatal("no control %s", name);
  return widget;
}

void Click(const QObject& window, const char* button) {
  Find<QAbstractButton>(window, button)->click();
  // Lets the window handle the click's effects before the next step or the grab.
  QApplication::processEvents();
}

void SelectFirstEntry(const QObject& window) {
  auto* list = Find<QListView>(window, "lbReceipts");
  // An empty list is left unselected rather than failing, so a report folder with no matches still
  // gives a picture.
  if (list->model()->rowCount() > 0) list->setCurrentIndex(list->model()->index(0, 0));
  QApplication::processEvents();
}

void WaitForSearch(const ej::app::MainWindow& window) {
  while (window.Searching()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QApplication::processEvents();
}

void SelectFirstRow(const QObject& window) {
  auto* table = Find<QTableView>(window, "tvFound");
  // As a user clicks the first row. (selectRow() would heed the Shift key that an earlier
  // state's key clicks leave the application thinking is held.)
  table->setFocus();
  if (table->model()->rowCount() > 0) {
    table->selectionModel()->setCurrentIndex(
        table->model()->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  QApplication::processEvents();
}

// The Statistics mode's view `view` (in list order) over every register.
void ShowStats(ej::app::MainWindow& window, int view) {
  Click(window, "rbStatsAll");
  // The index follows the combo box's list order, which the stats states below rely on: 0 is by
  // day through 5 by cashier.
  Find<QComboBox>(window, "cbStatsView")->setCurrentIndex(view);
  Click(window, "btnShowStats");
  WaitForSearch(window);
}

// One picture: the file name it is saved under and the steps that bring the window to it from the
// state before.
struct State {
  const char* name;
  std::function<void(ej::app::MainWindow&)> reach;
};

// The states run in this order on one window, and each starts where the one before left off:
// "items-listing" relies on items mode from earlier, "find-polish-text" clears the minimum total
// that "find-after-search" typed, and "find-every-register" clears the text and times in turn.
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
       auto* view = Find<ej::app::JournalTextView>(w, "memResult", "frmResultListing");
       view->setFocus();
       QTest::keyClick(view, Qt::Key_Down);
       QTest::keyClick(view, Qt::Key_Down);
       QTest::keyClick(view, Qt::Key_Down);
       QTest::keyClick(view, Qt::Key_Down);
       // Moves four lines down, then selects from there to the end, so the picture shows a
       // selection in the listing.
       QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
       QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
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
     [](ej::app::MainWindow& w) {
       Click(w, "btnSettings");
       Click(w, "btnStats");
     }},
    {"stats-day", [](ej::app::MainWindow& w) { ShowStats(w, 0); }},
    {"stats-month", [](ej::app::MainWindow& w) { ShowStats(w, 1); }},
    {"stats-weekday", [](ej::app::MainWindow& w) { ShowStats(w, 2); }},
    {"stats-hour", [](ej::app::MainWindow& w) { ShowStats(w, 3); }},
    {"stats-item", [](ej::app::MainWindow& w) { ShowStats(w, 4); }},
    {"stats-cashier", [](ej::app::MainWindow& w) { ShowStats(w, 5); }},
    {"check-every-register",
     [](ej::app::MainWindow& w) {
       Click(w, "btnByReport");
       // The check over every register has no button of its own; it is reached through the action
       // in btnCheck's menu.
       Find<QToolButton>(w, "btnCheck")->menu()->findChild<QAction*>("actCheckAll")->trigger();
       WaitForSearch(w);
     }},
};

}  // namespace

int main(int argc, char** argv) {
  // Built before the argument check, so Qt can first take its own options out of argc and argv.
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_pictures OUT_FOLDER REPORT_FOLDER [WxH] [CAPTION_FILE]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  ej::app::MainWindow window(QString::fromLocal8Bit(argv[2]));
  // A fixed clock makes anything that shows the current time the same in each run.
  window.SetClock([] { return ej::DateTime::FromDateAndTime(2026, 12, 12, 9, 5); });
  if (argc > 4) window.UseCaptions(ej::IniFile(argv[4]));
  if (argc > 3) {
    // "800x600" resizes to 800 by 600; a missing or unreadable part reads as 0, which leaves that
    // side at the minimum size.
    const QStringList size = QString(argv[3]).split('x');
    window.resize(size.value(0).toInt(), size.value(1).toInt());
  }
  window.show();
  QApplication::processEvents();
  for (const State& state : kStates) {
    state.reach(window);
    const QString file = out + "/" + state.name + ".png";
    // Stops at the first file that cannot be written, with exit code 1; the files already written
    // stay.
    if (!window.grab().save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
    // Each written path goes to standard output as it is saved.
    std::printf("%s\n", qPrintable(file));
  }
  return 0;
}
