// Shared pieces of the window tests: the window on a report folder with its controls by name,
// recording message boxes, and the texts the window shows.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListView>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

#include "app/dialogs.h"
#include "app/journal_text_view.h"
#include "app/main_window.h"
#include "testing/temp_folder.h"

namespace ej::app::testing {

// The control named `name` under `root`; the test binary stops with the name when there is none.
template <typename Widget>
Widget* Control(const QObject* root, const char* name) {
  auto* widget = root->findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no control %s", name);
  return widget;
}

// Dialogs answered without a user: each box shown is kept; the folder dialog gives the prepared
// folder (nothing: cancelled) and keeps where it opened.
class RecordedBoxes : public DialogSeam {
 public:
  struct Box {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
  };

  RecordedBoxes() { SetDialogSeam(this); }
  ~RecordedBoxes() override { SetDialogSeam(nullptr); }
  void Show(QMessageBox::Icon icon, const QString& caption, const QString& text) override {
    boxes.push_back({icon, caption, text});
  }
  QStringList Texts() const {
    QStringList texts;
    for (const Box& box : boxes) texts << box.text;
    return texts;
  }

  std::optional<QString> ChooseFolder(const QString& title, const QString& start) override {
    folderDialogs << title + "|" + start;
    return folderAnswer;
  }

  std::optional<QString> SaveFileName(const QString& filter, const QString& suffix,
                                      const QString& start) override {
    saveDialogs << filter + "|" + suffix + "|" + start;
    return saveAnswer;
  }
  // Prints into the PDF file `pdfAnswer`; cancels when there is none.
  bool ConfirmPrinter(QPrinter& printer) override {
    ++printDialogs;
    if (!pdfAnswer) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*pdfAnswer);
    return true;
  }

  std::vector<Box> boxes;
  QStringList folderDialogs;
  std::optional<QString> folderAnswer;
  QStringList saveDialogs;
  std::optional<QString> saveAnswer;
  int printDialogs = 0;
  std::optional<QString> pdfAnswer;
};

// Typed text, Polish letters included, one key event per character (QTest's key clicks take
// only ASCII).
inline void Type(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
  }
}

inline QStringList ListTexts(const QListView* list) {
  QStringList texts;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    texts << list->model()->index(row, 0).data().toString();
  }
  return texts;
}

// The cells of a table model: one column's, or each row's joined by TAB as ejcli's text lines are.
inline QStringList ColumnTexts(const QAbstractItemModel* model, int column) {
  QStringList cells;
  for (int row = 0; row < model->rowCount(); ++row) {
    cells << model->index(row, column).data().toString();
  }
  return cells;
}
inline QString RowText(const QAbstractItemModel* model, int row) {
  QStringList cells;
  for (int column = 0; column < model->columnCount(); ++column) {
    cells << model->index(row, column).data().toString();
  }
  return cells.join('\t');
}
inline QStringList RowTexts(const QAbstractItemModel* model) {
  QStringList rows;
  for (int row = 0; row < model->rowCount(); ++row) rows << RowText(model, row);
  return rows;
}

inline QStringList MemoLines(const JournalTextView* memo) {
  QStringList lines;
  for (int line = 0; line < memo->LineCount(); ++line) lines << memo->LineText(line);
  return lines;
}

// What a run of the command-line program printed; status -1 when it did not end within a minute.
struct ProgramRun {
  int Status = -1;
  QByteArray Out;
  QByteArray Err;
};

inline ProgramRun RunProgram(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  ProgramRun run;
  if (!process.waitForFinished(60000)) return run;
  run.Status = process.exitCode();
  run.Out = process.readAllStandardOutput();
  run.Err = process.readAllStandardError();
  return run;
}

// The base of the tests that drive the whole window: the window on a report folder, shown, with
// the settings the folder button saves kept in a folder of the test's own.
class WindowTest : public QObject {
 protected:
  void Open(const QString& reportFolder, BeforeEachCard onEachCard = {}) {
    window_ = std::make_unique<MainWindow>(reportFolder,
                                           WindowSeams{home_.Path(), std::move(onEachCard)});
    window_->SetClock([] { return DateTime::FromDateAndTime(2026, 12, 12, 9, 5); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename Widget = QWidget>
  Widget* C(const char* name) const {
    return Control<Widget>(window_.get(), name);
  }

  // As a user clicks: on a control laid out on the screen. Buttons by mouse; radio buttons and
  // check boxes as the keyboard's space bar or a click on their caption does (QTest's clicks on
  // them may read as double clicks).
  void Click(const char* name) {
    QCoreApplication::processEvents();
    auto* button = C<QAbstractButton>(name);
    if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
      if (button->isEnabled()) button->click();
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }

  // Waits for the work over many cards to end.
  void WaitForWork() { QTRY_VERIFY_WITH_TIMEOUT(!window_->Searching(), 60000); }

  ej::testing::TempFolder home_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace ej::app::testing
