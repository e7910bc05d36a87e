// The Find mode driven as a user drives it, on a copy of the bundled sample journal: its table and
// the texts it shows hold exactly what `ejcli find` prints for the same criteria; the fields take
// only their kind of value; a search can be stopped, and one that fails shows nothing half-done.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/card_work.h"
#include "app/display_text.h"
#include "app/journal_text_view.h"
#include "app/main_window.h"
#include "app/window_test_support.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::MemoLines;
using testing::ProgramRun;
using testing::RecordedBoxes;
using testing::RunProgram;

// Each slot gets a fresh copy of the sample journal and a fresh window. init opens that window and
// switches it to Find mode with Ctrl+4. cleanup destroys the window first, before the hook and the
// folder it works on.
class FindModeTest : public testing::WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<ej::testing::TempFolder> folder_;
  // The window reaches this member through the lambda given to Open, so a slot can set or replace
  // it after the window exists. While it is empty, the window's hook does nothing.
  BeforeEachCard beforeEachCard_;  // what the window's work over many cards runs before a card
  std::unique_ptr<RecordedBoxes> boxes_;

  QString Folder() const { return QString::fromStdString(folder_->Path().string()); }
  QTableView* Table() { return C<QTableView>("tvFound"); }

  // Standard output and error are joined, so a message ejcli writes to error is compared as well.
  // Only a negative status (ejcli did not finish) gives the marker text; other exit codes still
  // return their output.
  QString Ejcli(const QStringList& args, const char* encoding = "utf8") {
    const ProgramRun ejcli =
        RunProgram(EJCLI_PATH, QStringList({"--encoding", encoding, "find", Folder()}) + args);
    if (ejcli.Status < 0) return "ejcli did not finish";
    return QString::fromUtf8(ejcli.Out + ejcli.Err);
  }

  // Sets the fields, clicks Find and waits for the search to end.
  void Find(const std::function<void()>& fill = {}) {
    if (fill) fill();
    Click("btnFindDocuments");
    WaitForWork();
  }

  // The table's rows as ejcli's text lines: the cells parted by TAB.
  QString TableText() {
    const QStringList rows = testing::RowTexts(Table()->model());
    // Each row ends in '\n', matching ejcli's lines. An empty table gives an empty string, not a
    // lone newline.
    return rows.isEmpty() ? QString() : rows.join('\n') + '\n';
  }

  void SetText(const char* field, const QString& text) { C<QLineEdit>(field)->setText(text); }

 private slots:
  void init() {
    folder_ = std::make_unique<ej::testing::TempFolder>();
    folder_->CopyFrom(EJ_SAMPLE_JOURNAL);
    boxes_ = std::make_unique<RecordedBoxes>();
    // The lambda reads beforeEachCard_ on every call, so a hook set later in the slot is seen by
    // the window's work thread.
    Open(Folder(), [this](size_t done) {
      if (beforeEachCard_) beforeEachCard_(done);
    });
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));  // a shortcut needs the active window
    // Ctrl+4 switches to Find mode.
    QTest::keyClick(window_.get(), Qt::Key_4, Qt::ControlModifier);
    QVERIFY(C("pnlFind")->isVisible());
    // Lets queued events from the mode switch run before the slot touches the Find fields.
    QCoreApplication::processEvents();
  }
  void cleanup() {
    window_.reset();
    beforeEachCard_ = nullptr;
    boxes_.reset();
    folder_.reset();
  }

  void findsWhatEjcliFinds_data() {
    // A row's function takes the test object because the window it fills is created by init, which
    // runs after this data function and before each row.
    QTest::addColumn<std::function<void(FindModeTest*)>>("fill");
    QTest::addColumn<QStringList>("args");
    // An empty function leaves every field as init left it, matched by ejcli with no criteria.
    QTest::newRow("this card, everything") << std::function<void(FindModeTest*)>() << QStringList();
    QTest::newRow("every register, a Polish word and a time window past midnight")
        << std::function<void(FindModeTest*)>([](FindModeTest* t) {
             t->C<QRadioButton>("rbFindAll")->click();
             t->SetText("eFindText", QString::fromUtf8("żółty"));
             t->SetText("eFindTimeFrom", "18:00");
             // A start later than the end is a window across midnight, from 18:00 to 09:00 the
             // next morning.
             t->SetText("eFindTimeTo", "09:00");
           })
        << QStringList({"--ecr", "all", "--text", QString::fromUtf8("żółty"), "--time-from",
                        "18:00", "--time-to", "09:00"});
    QTest::newRow("this register, kinds, a period and totals")
        << std::function<void(FindModeTest*)>([](FindModeTest* t) {
             t->C<QRadioButton>("rbFindRegister")->click();
             // Clicking toggles the box. With receipts off, the kinds left are those listed in the
             // row's `--kind` argument.
             t->C<QCheckBox>("chFindReceipts")->click();
             t->C<QCheckBox>("chFindFrom")->click();
             t->C<QDateEdit>("dtpFindFrom")->setDate(QDate(2014, 3, 20));
             // The comma decimal is typed in the field and passed unchanged to ejcli as well.
             t->SetText("eFindTotalMin", "40,5");
             t->SetText("eFindTotalMax", "150");
           })
        << QStringList({"--card", "all", "--kind", "cancelled,non-fiscal,report", "--from",
                        "20.03.2014", "--total-min", "40,5", "--total-max", "150"});
    QTest::newRow("receipt numbers and an exact total")
        << std::function<void(FindModeTest*)>([](FindModeTest* t) {
             t->SetText("eFindReceiptFrom", "340");
             t->SetText("eFindReceiptTo", "400");
             t->SetText("eFindTotal", "44.46");
           })
        << QStringList({"--receipt-from", "340", "--receipt-to", "400", "--total", "44.46"});
  }
  void findsWhatEjcliFinds() {
    QFETCH(std::function<void(FindModeTest*)>, fill);
    QFETCH(QStringList, args);
    Find([&] {
      if (fill) fill(this);
    });
    const QString expected = Ejcli(args);
    // Guards against both sides being empty, which would otherwise compare equal.
    QVERIFY2(!expected.isEmpty(), "ejcli finds something");
    QCOMPARE(TableText(), expected);
    // The count in the status bar equals ejcli's line count; for example, 5 printed lines must
    // show "Found: 5".
    QCOMPARE(C<QStatusBar>("StatusBar1")->currentMessage(),
             QString("Found: %1").arg(expected.count('\n')));
  }

  // A row chosen by the mouse or the arrow keys shows what `ejcli find --show K` prints.
  void choosingARowShowsItsDocument() {
    C<QRadioButton>("rbFindAll")->click();
    Find();
    Table()->setFocus();
    // Clicks column 1 of model row 2, the third row, matching the 1-based `--show 3`.
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                      Table()->visualRect(Table()->model()->index(2, 1)).center());
    auto shown = [this] {
      // Joined with a trailing newline so the panel compares directly with ejcli's printed
      // document.
      return MemoLines(Control<JournalTextView>(C("frmResultFind"), "memResult")).join('\n') + '\n';
    };
    QCOMPARE(shown(), Ejcli({"--ecr", "all", "--show", "3"}));
    QTest::keyClick(Table(), Qt::Key_Down);
    QCOMPARE(shown(), Ejcli({"--ecr", "all", "--show", "4"}));
    // Ctrl+Home moves the current row to the first row, and the shown document follows it.
    QTest::keyClick(Table(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Table()->currentIndex().row(), 0);
    QCOMPARE(shown(), Ejcli({"--ecr", "all", "--show", "1"}));
  }

  void sortingByAColumnKeepsTheRowsAndTheirDocuments() {
    Find([this] { C<QCheckBox>("chFindReports")->click(); });
    // Clicks 5 pixels into header section 6, Total in the copied header order, which sorts the
    // view by that column.
    QTest::mouseClick(Table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(Table()->horizontalHeader()->sectionViewportPosition(6) + 5, 5));
    const QAbstractItemModel* model = Table()->model();
    // More than ten rows, so that first-not-above-last says something about the order.
    QVERIFY(model->rowCount() > 10);
    const double first = model->index(0, 6).data().toString().toDouble();
    const double last = model->index(model->rowCount() - 1, 6).data().toString().toDouble();
    QVERIFY2(first <= last, "sorted by the total");
    // After sorting, row 0 of the view must show its own document, not the one at row 0 before the
    // sort. The check looks for the first six characters of its Document cell.
    Table()->selectRow(0);
    const QString id = model->index(0, 5).data().toString();
    const QStringList shown = MemoLines(Control<JournalTextView>(C("frmResultFind"), "memResult"));
    QVERIFY2(shown.join('\n').contains(id.left(6)), qPrintable(id));
  }

  void copyAndSaveAsCsv() {
    Find([this] { SetText("eFindText", "KAWA"); });
    QTest::mouseClick(C<QToolButton>("btnCopyFound"), Qt::LeftButton);
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    // The clipboard starts with a header row; the rows that follow match the table text.
    QCOMPARE(copied.first(), QString("Register\tCard\tDate\tTime\tKind\tDocument\tTotal"));
    QCOMPARE(copied.mid(1).join('\n'), TableText());
    // Not into the report folder, which the window reads: it says so and writes nothing.
    const QString refused = QString::fromStdString((folder_->Path() / "found.csv").string());
    boxes_->saveAnswer = refused;
    QTest::mouseClick(C<QToolButton>("btnSaveFoundCsv"), Qt::LeftButton);
    QCOMPARE(boxes_->Texts(),
             QStringList({"The file \"" + refused +
                          "\" lies in the report folder, which the program never writes into."}));
    QVERIFY(!QFile::exists(refused));
    // Cleared so later checks of Texts() see only boxes shown after this point.
    boxes_->boxes.clear();

    const ej::testing::TempFolder outside;
    const QString file = QString::fromStdString((outside.Path() / "found.csv").string());
    boxes_->saveAnswer = file;
    QTest::mouseClick(C<QToolButton>("btnSaveFoundCsv"), Qt::LeftButton);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), Ejcli({"--text", "KAWA", "--format", "csv"}));
    const QString workbook = QString::fromStdString((outside.Path() / "found.xlsx").string());
    boxes_->saveAnswer = workbook;
    QTest::mouseClick(C<QToolButton>("btnSaveFoundXlsx"), Qt::LeftButton);
    QFile excel(workbook);
    QVERIFY(excel.open(QIODevice::ReadOnly));
    // Only the first two bytes are checked: the zip signature every workbook file starts with.
    QCOMPARE(excel.read(2), QByteArray("PK"));  // a zip archive, as every workbook is
  }

  // Each field takes only what its kind of value allows; Enter in any of them searches.
  void fieldsTakeTheirValuesAndEnterSearches() {
    const struct {
      const char* field;
      const char* typed;
      const char* kept;
    } cases[] = {
        {"eFindTotal", "12,345a", "12,34"}, {"eFindTimeFrom", "25:", "2"},
        {"eFindTimeTo", "09:5x9", "09:59"}, {"eFindReceiptFrom", "12a3", "123"},
        {"eFindText", "ser 日本", "ser "},
    };
    for (const auto& c : cases) {
      auto* field = C<QLineEdit>(c.field);
      // Cleared before typing so each case starts from an empty field.
      field->clear();
      field->setFocus();
      testing::Type(field, QString::fromUtf8(c.typed));
      QCOMPARE(field->text(), QString::fromUtf8(c.kept));
    }
    for (const auto& c : cases) C<QLineEdit>(c.field)->clear();
    auto* text = C<QLineEdit>("eFindText");
    text->setText("PIEROGI");
    // Return in a field starts the search without the button; WaitForWork then waits for the work
    // to end.
    QTest::keyClick(text, Qt::Key_Return);
    WaitForWork();
    QCOMPARE(TableText(), Ejcli({"--text", "PIEROGI"}));

    // A time with nothing after the colon is refused before any card is read.
    SetText("eFindTimeFrom", "12:");
    Find();
    QCOMPARE(boxes_->Texts().last(), QString("The time '12:' is not complete."));
    // The refused search leaves the PIEROGI result shown.
    QCOMPARE(TableText(), Ejcli({"--text", "PIEROGI"}));  // the previous result stays
  }

  // Stopped before its second card, a search leaves the previous result as it was.
  void cancelKeepsThePreviousResult() {
    Find([this] { SetText("eFindText", "PIEROGI"); });
    const QString before = TableText();
    QSemaphore reached;
    QSemaphore release;
    // The hook holds the work thread before it reads its second card (done == 1). It signals
    // `reached` and then blocks on `release`, so the window can be inspected mid-search.
    beforeEachCard_ = [&](size_t done) {
      if (done != 1) return;
      reached.release();
      release.acquire();
    };
    // With every register chosen the search spans more than one card, so a second card exists to
    // be held before.
    C<QRadioButton>("rbFindAll")->click();
    SetText("eFindText", "");
    QCoreApplication::processEvents();
    QTest::mouseClick(C<QPushButton>("btnFindDocuments"), Qt::LeftButton);
    // Up to 60 seconds for the work thread to reach the hook.
    QVERIFY(reached.tryAcquire(1, 60000));
    QVERIFY(window_->Searching());
    QVERIFY(C("pnlFindProgress")->isVisible());
    QVERIFY2(!C("pnlReports")->isEnabled(), "nothing may change the cards while they are read");
    // Cancel is clicked while the thread is still held, then released, so the stop request is
    // already set when the work goes on.
    QTest::mouseClick(C<QPushButton>("btnCancelFind"), Qt::LeftButton);
    release.release();
    WaitForWork();
    QVERIFY(C("pnlReports")->isEnabled());
    QVERIFY(!C("pnlFindProgress")->isVisible());
    // A stopped search leaves the table exactly as the earlier search left it.
    QCOMPARE(TableText(), before);
  }

  // A card that cannot be read stops a search over every register: the error names its file, and
  // the previous result stays.
  void aBrokenCardStopsTheSearch() {
    Find([this] { SetText("eFindText", "PIEROGI"); });
    const QString before = TableText();
    // Adds a day file for a further register whose sale line carries the VAT letter X, making that
    // card unreadable for a search over every register.
    folder_->Write("BDE20140001.001/2014/03/30/0099.day",
                   ej::testing::DayText(ej::testing::FiscalReceipt({"CHLEB 1x3.00      3.00 X"},
                                                                   ej::testing::Total())));
    C<QRadioButton>("rbFindAll")->click();
    Find();
    // The error box gives the message, a blank line, then "in " and the place: the file name and
    // the line within it.
    QVERIFY2(boxes_->Texts().last().startsWith("Incorrect VAT rate!\n\nin "),
             qPrintable(boxes_->Texts().last()));
    QVERIFY(boxes_->Texts().last().contains("0099.day, line 5"));
    QCOMPARE(TableText(), before);
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::FindModeTest)
#include "find_mode_test.moc"
