// The settings file, the folder button and the log file, with the per-user folder pointed at a
// temporary folder. The program's base name is this test's executable name.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/display_text.h"
#include "app/log_file.h"
#include "app/main_window.h"
#include "app/settings_file.h"
#include "app/user_folder.h"
#include "app/window_test_support.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::RecordedBoxes;

class SettingsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ej::testing::TempFolder> home_;
  std::filesystem::path programFolder_;

  static QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
  }
  std::string SavedFile() { return ej::testing::ReadBytes(SettingsFilePath()); }

 private slots:
  void init() {
    home_ = std::make_unique<ej::testing::TempFolder>();
    SetLocalAppDataFolderForTests(Text(home_->Path()));
    programFolder_ = home_->Path() / ProgramBaseName().toStdString();
  }
  void cleanup() {
    CloseLogFile();
    SetLocalAppDataFolderForTests({});
    home_.reset();
  }

  void theFirstStartMakesTheFolderAndAnEmptyLogButNoSettings() {
    OpenLogFile();
    OpenLogFile();
    MainWindow window;
    const std::string base = ProgramBaseName().toStdString();
    const std::filesystem::path log = programFolder_ / (base + ".log");
    QVERIFY(std::filesystem::is_directory(programFolder_));
    QCOMPARE(ej::testing::ReadBytes(log), std::string());
    QVERIFY(!std::filesystem::exists(programFolder_ / (base + ".ini")));
    QCOMPARE(Control<QLineEdit>(&window, "eRptFolder")->text(), QString());
    CloseLogFile();
    CloseLogFile();
    home_->Write(base + "/" + base + ".log", "kept");
    OpenLogFile();
    CloseLogFile();
    QCOMPARE(ej::testing::ReadBytes(log), std::string("kept"));
  }

  void theFolderButton() {
    const std::filesystem::path existing = home_->MakeFolder("Raporty kasa");
    const struct {
      const char* what;
      QString typed;
      std::optional<QString> chosen;
      QString folder;  // ReportFolder and the saved Path afterwards
      QString shown;   // eRptFolder afterwards
      QString dialogStart;
    } cases[] = {
        {"an existing folder typed, then cancel", "  " + Text(existing) + " ", std::nullopt,
         Text(existing), "  " + Text(existing) + " ", Text(existing)},
        {"a missing folder typed, then cancel", "/no/such/folder", std::nullopt, "",
         "/no/such/folder", ""},
        {"a folder chosen", "", Text(existing), Text(existing), Text(existing), ""},
    };
    for (const auto& c : cases) {
      MainWindow window;
      RecordedBoxes dialogs;
      dialogs.folderAnswer = c.chosen;
      Control<QLineEdit>(&window, "eRptFolder")->setText(c.typed);
      Control<QToolButton>(&window, "BitBtn1")->click();
      QCOMPARE(dialogs.folderDialogs, QStringList({"Select a report folders|" + c.dialogStart}));
      QCOMPARE(window.ReportFolder(), c.folder);
      QCOMPARE(Control<QLineEdit>(&window, "eRptFolder")->text(), c.shown);
      QCOMPARE(QString::fromStdString(SavedFile()),
               "[Settings]\r\nPath=" + QString::fromStdString(ToJournal(c.folder)) + "\r\n");
      QVERIFY2(dialogs.boxes.empty(), c.what);
      QCOMPARE(MainWindow().ReportFolder(), c.folder);
    }
  }

  void aSavedPathLosesItsBlanksAndQuotes() {
    for (const char* saved : {"Path=  /data/raporty  \r\n", "Path=\"/data/raporty\"\r\n",
                              "path = '/data/raporty'\r\n"}) {
      home_->Write(ProgramBaseName().toStdString() + "/" + ProgramBaseName().toStdString() + ".ini",
                   std::string("[settings]\r\n") + saved);
      MainWindow window;
      QCOMPARE(window.ReportFolder(), QString("/data/raporty"));
      QCOMPARE(Control<QLineEdit>(&window, "eRptFolder")->text(), QString("/data/raporty"));
    }
  }

  void aFolderOnTheCommandLineWinsAndIsNotSaved() {
    home_->Write(ProgramBaseName().toStdString() + "/" + ProgramBaseName().toStdString() + ".ini",
                 "[Settings]\r\nPath=/saved\r\n");
    MainWindow window(QString("/given"));
    QCOMPARE(window.ReportFolder(), QString("/given"));
    QCOMPARE(SavedFile(), std::string("[Settings]\r\nPath=/saved\r\n"));
  }

  // A per-user folder that cannot be made: the window starts and works; only the folder button
  // says what went wrong, and keeps the new folder for this run.
  void anUnwritablePerUserFolder() {
    home_->Write("blocked", "a file where the folder should be");
    SetLocalAppDataFolderForTests(Text(home_->Path() / "blocked"));
    OpenLogFile();
    const std::filesystem::path existing = home_->MakeFolder("Raporty");
    MainWindow window;
    RecordedBoxes dialogs;
    dialogs.folderAnswer = Text(existing);
    Control<QToolButton>(&window, "BitBtn1")->click();
    QCOMPARE(dialogs.Texts(),
             QStringList({"Unable to write to " + Text(SettingsFilePath()) + "."}));
    QCOMPARE(window.ReportFolder(), Text(existing));
    QCOMPARE(Control<QLineEdit>(&window, "eRptFolder")->text(), Text(existing));
    Control<QToolButton>(&window, "btnByItems")->click();
    QCOMPARE(dialogs.boxes.size(), size_t(2));
    QVERIFY2(dialogs.Texts().last().startsWith("No register in the report folder "),
             "the only other box says the folder holds no register");
  }

  // On a fresh account not even the per-user data folder exists yet: the settings and the log
  // are kept all the same.
  void aFreshAccountGetsEveryFolderMade() {
    const std::filesystem::path fresh = home_->Path() / ".local" / "share";
    SetLocalAppDataFolderForTests(Text(fresh));
    OpenLogFile();
    const std::string base = ProgramBaseName().toStdString();
    QVERIFY(std::filesystem::is_regular_file(fresh / base / (base + ".log")));
    const std::filesystem::path existing = home_->MakeFolder("Raporty");
    MainWindow window;
    RecordedBoxes dialogs;
    dialogs.folderAnswer = Text(existing);
    Control<QToolButton>(&window, "BitBtn1")->click();
    QVERIFY2(dialogs.boxes.empty(), qPrintable(dialogs.Texts().join('|')));
    QCOMPARE(MainWindow().ReportFolder(), Text(existing));
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::SettingsTest)
#include "settings_test.moc"
