// The archive button driven as a user drives it, on a copy of the bundled sample journal: the
// cards go into the folder the user chooses, which the window remembers; the panel and its table
// say what `ejcli archive` and `ejcli verify` say; Cancel leaves an archive that verifies.
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "app/settings_file.h"
#include "app/window_test_support.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::MemoLines;
using testing::ProgramRun;
using testing::RecordedBoxes;
using testing::RunProgram;

class ArchiveWindowTest : public testing::WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<ej::testing::TempFolder> folder_;  // the report folder
  std::unique_ptr<ej::testing::TempFolder> kept_;    // where the archives go
  std::unique_ptr<RecordedBoxes> boxes_;
  BeforeEachCard beforeEachCard_;

  static QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
  }
  QString Folder() const { return Text(folder_->Path()); }
  QString Archive() const { return Text(kept_->Path() / "archive"); }

  // Chooses the archive button's menu entry (the archive folder answered) and waits for the end.
  void Choose(const char* action) {
    boxes_->folderAnswer = Archive();
    QCoreApplication::processEvents();
    C<QToolButton>("btnArchive")->menu()->findChild<QAction*>(action)->trigger();
    WaitForWork();
  }
  QStringList PanelLines() {
    return MemoLines(Control<JournalTextView>(C("frmResult"), "memResult"));
  }
  static ProgramRun Ejcli(const QStringList& args) { return RunProgram(EJCLI_PATH, args); }

 private slots:
  void init() {
    folder_ = std::make_unique<ej::testing::TempFolder>();
    folder_->CopyFrom(EJ_SAMPLE_JOURNAL);
    kept_ = std::make_unique<ej::testing::TempFolder>();
    boxes_ = std::make_unique<RecordedBoxes>();
    beforeEachCard_ = {};
    Open(Folder(), [this](size_t done) {
      if (beforeEachCard_) beforeEachCard_(done);
    });
    Click("btnByItems");
  }
  void cleanup() {
    window_.reset();
    boxes_.reset();
    kept_.reset();
    folder_.reset();
  }

  void archivesEveryRegisterAndVerifiesWhatChanged() {
    Choose("actArchiveAll");
    QCOMPARE(boxes_->folderDialogs, QStringList({"Select the archive folder|"}));
    QCOMPARE(LoadSetting(home_.Path(), kArchiveFolderKey), Archive());
    // The counts ejcli gives for the same cards archived afresh.
    const QString fresh = Text(kept_->Path() / "fresh");
    const ProgramRun archived = Ejcli({"archive", Folder(), fresh});
    QCOMPARE(archived.Status, 0);
    QCOMPARE(PanelLines().front(),
             QString::fromUtf8(archived.Out).split('\n', Qt::SkipEmptyParts).last());
    QCOMPARE(Ejcli({"verify", Archive()}).Status, 0);

    kept_->Write("archive/ABC12345678.001/2014/03/01/0001.day", "changed by hand");
    Choose("actVerifyArchive");
    QCOMPARE(boxes_->folderDialogs.last(), "Select the archive folder|" + Archive());
    const QStringList lines = PanelLines();
    QCOMPARE(lines.front(), QString("1 error found"));
    QCOMPARE(lines.last(), QString("BDE 20140001  002  reports 29.03.2014 to 24.04.2014  keep "
                                   "until 31.12.2019"));
    QCOMPARE(C<QStatusBar>("StatusBar1")->currentMessage(), QString("Errors: 1, notices: 0"));
    // Its table saves as ejcli verify writes it.
    const QString csv = Text(kept_->Path() / "findings.csv");
    boxes_->saveAnswer = csv;
    Control<QToolButton>(C("frmResult"), "btnSaveCsv")->click();
    QFile saved(csv);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), Ejcli({"verify", Archive(), "--format", "csv"}).Out);
    QVERIFY(boxes_->boxes.empty());
  }

  // Stopped before the second card, the archive holds the first whole, and it verifies.
  void aCancelledArchiveIsSound() {
    QSemaphore reached;
    QSemaphore release;
    beforeEachCard_ = [&](size_t done) {
      if (done != 1) return;
      reached.release();
      release.acquire();
    };
    boxes_->folderAnswer = Archive();
    C<QToolButton>("btnArchive")->menu()->findChild<QAction*>("actArchiveAll")->trigger();
    QVERIFY(reached.tryAcquire(1, 60000));
    QTest::mouseClick(C<QPushButton>("btnCancelFind"), Qt::LeftButton);
    release.release();
    WaitForWork();
    const ProgramRun verified = Ejcli({"verify", Archive()});
    QCOMPARE(verified.Status, 0);
    QCOMPARE(QString::fromUtf8(verified.Out).split('\n', Qt::SkipEmptyParts).size(), 1);
    QVERIFY(boxes_->boxes.empty());
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::ArchiveWindowTest)
#include "archive_window_test.moc"
