// The check button driven as a user drives it, on a copy of the bundled sample journal with two
// defects put in: the report result panel holds exactly the findings `ejcli audit` prints for the
// same scope, under a summary line, and the status bar counts them.
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "app/journal_text_view.h"
#include "app/main_window.h"
#include "app/window_test_support.h"
#include "common/cp1250.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::MemoLines;
using testing::ProgramRun;
using testing::RecordedBoxes;
using testing::RunProgram;

// A sale line of the sample up to its amount (Windows-1250).
const std::string kJuice =
    "SOK POMARA\xD1"
    "CZOWY 1L 1x5.49" +
    std::string(10, ' ');

class CheckCardTest : public testing::WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<ej::testing::TempFolder> folder_;
  std::unique_ptr<RecordedBoxes> boxes_;

  QString Folder() const { return QString::fromStdString(folder_->Path().string()); }

  // Replaces the first `from` in the day file with `to`.
  void Change(const char* file, const std::string& from, const std::string& to) {
    const std::filesystem::path path = folder_->Path() / file;
    std::string text = ej::testing::ReadBytes(path);
    const size_t at = text.find(from);
    QVERIFY2(at != std::string::npos, file);
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
  }

  // ejcli audit's findings as the panel shows them: each finding's heading and detail lines.
  QStringList EjcliFindings(const QStringList& scope) {
    const ProgramRun ejcli = RunProgram(EJCLI_PATH, QStringList({"audit", Folder()}) + scope);
    if (ejcli.Status < 0) return {"ejcli did not finish"};
    QStringList lines;
    for (const QString& row : QString::fromUtf8(ejcli.Out).split('\n')) {
      const QStringList fields = row.split('\t');
      if (fields.size() != 6) continue;
      lines << "" << fields[2] + "  " + fields[3] + "  " + fields[4] << "    " + fields[5];
    }
    return lines;
  }

  // Clicks the button, or chooses `action` from its menu, and waits for the check to end.
  void Check(const char* action = nullptr) {
    QCoreApplication::processEvents();
    if (action == nullptr) {
      QTest::mouseClick(C<QToolButton>("btnCheck"), Qt::LeftButton, {}, QPoint(10, 10));
    } else {
      C<QToolButton>("btnCheck")->menu()->findChild<QAction*>(action)->trigger();
    }
    WaitForWork();
  }

  // The panel's lines, each finding's detail joined again into one line.
  QStringList PanelLines() {
    QStringList lines;
    for (const QString& line : MemoLines(Control<JournalTextView>(C("frmResult"), "memResult"))) {
      if (line.startsWith("    ") && !lines.isEmpty() && lines.back().startsWith("    ")) {
        lines.back() += " " + line.mid(4);
      } else {
        lines << line;
      }
    }
    return lines;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ej::testing::TempFolder>();
    folder_->CopyFrom(EJ_SAMPLE_JOURNAL);
    // A sale line of card 002 changed without its total, and a VAT amount of card 001 changed.
    Change("ABC12345678.002/2014/03/29/0025.day", kJuice + "5.49 A", kJuice + "6.49 A");
    Change("ABC12345678.001/2014/03/01/0001.day", "KWOTA PTU A                          60.24",
           "KWOTA PTU A                          61.24");
    boxes_ = std::make_unique<RecordedBoxes>();
    Open(Folder());
    Click("btnByItems");
  }
  void cleanup() {
    window_.reset();
    boxes_.reset();
    folder_.reset();
  }

  void theChosenCard() {
    Check();
    const QStringList lines = PanelLines();
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.front(), QString("2 errors and 1 notice found"));
    QCOMPARE(lines.mid(1), EjcliFindings({}));
    QCOMPARE(C<QStatusBar>("StatusBar1")->currentMessage(), QString("Errors: 2, notices: 1"));
    QVERIFY(boxes_->boxes.empty());
  }

  // The findings as a table, as ejcli audit writes it with --format csv.
  void theFindingsSaveAsCsv() {
    Check("actCheckAll");
    const ej::testing::TempFolder outside;
    const QString file = QString::fromStdString((outside.Path() / "findings.csv").string());
    boxes_->saveAnswer = file;
    Control<QToolButton>(C("frmResult"), "btnSaveCsv")->click();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const ProgramRun ejcli =
        RunProgram(EJCLI_PATH, {"audit", Folder(), "--ecr", "all", "--format", "csv"});
    QVERIFY(ejcli.Status >= 0);
    QCOMPARE(saved.readAll(), ejcli.Out);
  }

  void everyRegisterFromTheMenu() {
    Check("actCheckAll");
    const QStringList lines = PanelLines();
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.front(), QString("3 errors and 2 notices found"));
    QCOMPARE(lines.mid(1), EjcliFindings({"--ecr", "all"}));
    Check("actCheckRegister");
    QCOMPARE(PanelLines().mid(1), EjcliFindings({"--card", "all"}));
  }

  // The check reads the chosen card as it was loaded; loading it again reads it afresh.
  void aCleanCardSaysSo() {
    Change("ABC12345678.002/2014/03/29/0025.day", kJuice + "6.49 A", kJuice + "5.49 A");
    QTest::mouseClick(C<QToolButton>("btnLoad"), Qt::LeftButton);  // the card as it is now
    Check();
    QCOMPARE(PanelLines().front(), QString("No errors found; 1 notice"));
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::CheckCardTest)
#include "check_card_test.moc"
