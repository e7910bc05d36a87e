// The settings file, the folder button and the log file, with the program's folder in a temporary
// folder. The program's base name is this test's executable name.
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

// Each test gets a fresh temporary home from init. Cleanup closes the log before deleting that
// home, so the log file is not left open inside a folder being removed.
class SettingsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ej::testing::TempFolder> home_;
  std::filesystem::path programFolder_;

  static QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
  }
  // Raw bytes of the settings file, so the tests can check the exact layout and CRLF line ends
  // that were written.
  std::string SavedFile() { return ej::testing::ReadBytes(SettingsFilePath(programFolder_)); }
  // A window started as the program starts, without a folder on the command line.
  std::unique_ptr<MainWindow> Started() {
    // std::nullopt stands for no folder given on the command line, and the seams point the window
    // at the temporary program folder.
    return std::make_unique<MainWindow>(std::nullopt, WindowSeams{programFolder_, {}});
  }

 private slots:
  void init() {
    home_ = std::make_unique<ej::testing::TempFolder>();
    programFolder_ = ProgramDataFolder(Text(home_->Path()));
    // The program folder is the base name directly under the given home, which is what the later
    // tests rely on when they write paths by hand.
    QCOMPARE(programFolder_, home_->Path() / ProgramBaseName().toStdString());
  }
  void cleanup() {
    CloseLogFile();
    home_.reset();
  }

  // Opening and closing the log twice checks that repeated calls do no harm. The last part writes
  // "kept" into the log and checks that opening it again does not truncate it.
  void theFirstStartMakesTheFolderAndAnEmptyLogButNoSettings() {
    OpenLogFile(programFolder_);
    OpenLogFile(programFolder_);
    const auto window = Started();
    const std::string base = ProgramBaseName().toStdString();
    const std::filesystem::path log = programFolder_ / (base + ".log");
    QVERIFY(std::filesystem::is_directory(programFolder_));
    QCOMPARE(ej::testing::ReadBytes(log), std::string());
    QVERIFY(!std::filesystem::exists(programFolder_ / (base + ".ini")));
    QCOMPARE(Control<QLineEdit>(window.get(), "eRptFolder")->text(), QString());
    CloseLogFile();
    CloseLogFile();
    home_->Write(base + "/" + base + ".log", "kept");
    OpenLogFile(programFolder_);
    CloseLogFile();
    QCOMPARE(ej::testing::ReadBytes(log), std::string("kept"));
  }

  void theFolderButton() {
    const std::filesystem::path existing = home_->MakeFolder("Raporty kasa");
    // Each row gives what is typed, what the folder dialog answers (nullopt for cancel), and then
    // the expected folder, field text and dialog start folder.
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
      const auto window = Started();
      RecordedBoxes dialogs;
      dialogs.folderAnswer = c.chosen;
      Control<QLineEdit>(window.get(), "eRptFolder")->setText(c.typed);
      Control<QToolButton>(window.get(), "BitBtn1")->click();
      // A recorded dialog is its title and its start folder joined by a bar.
      QCOMPARE(dialogs.folderDialogs, QStringList({"Select a report folders|" + c.dialogStart}));
      QCOMPARE(window->ReportFolder(), c.folder);
      QCOMPARE(Control<QLineEdit>(window.get(), "eRptFolder")->text(), c.shown);
      // The setting is saved even on cancel: in the second row, Path is saved empty.
      QCOMPARE(QString::fromStdString(SavedFile()),
               "[Settings]\r\nPath=" + QString::fromStdString(ToJournal(c.folder)) + "\r\n");
      QVERIFY2(dialogs.boxes.empty(), c.what);
      // A second window started afresh reads the saved value back, so the file round-trips.
      QCOMPARE(Started()->ReportFolder(), c.folder);
    }
  }

  void aSavedPathLosesItsBlanksAndQuotes() {
    // Three spellings of the same path: padded with blanks, in double quotes, and in single quotes
    // with a lowercase section and key and blanks around the equals sign.
    for (const char* saved : {"Path=  /data/raporty  \r\n", "Path=\"/data/raporty\"\r\n",
                              "path = '/data/raporty'\r\n"}) {
      home_->Write(ProgramBaseName().toStdString() + "/" + ProgramBaseName().toStdString() + ".ini",
                   std::string("[settings]\r\n") + saved);
      const auto window = Started();
      QCOMPARE(window->ReportFolder(), QString("/data/raporty"));
      QCOMPARE(Control<QLineEdit>(window.get(), "eRptFolder")->text(), QString("/data/raporty"));
    }
  }

  void aFolderOnTheCommandLineWinsAndIsNotSaved() {
    home_->Write(ProgramBaseName().toStdString() + "/" + ProgramBaseName().toStdString() + ".ini",
                 "[Settings]\r\nPath=/saved\r\n");
    // The command-line folder is used, and the saved file keeps its old bytes.
    MainWindow window(QString("/given"), WindowSeams{programFolder_, {}});
    QCOMPARE(window.ReportFolder(), QString("/given"));
    QCOMPARE(SavedFile(), std::string("[Settings]\r\nPath=/saved\r\n"));
  }

  // A per-user folder that cannot be made: the window starts and works; only the folder button
  // says what went wrong, and keeps the new folder for this run.
  void anUnwritablePerUserFolder() {
    // A plain file named "blocked" sits where the program folder's parent should be, so the folder
    // can never be made.
    home_->Write("blocked", "a file where the folder should be");
    programFolder_ = ProgramDataFolder(Text(home_->Path() / "blocked"));
    OpenLogFile(programFolder_);
    const std::filesystem::path existing = home_->MakeFolder("Raporty");
    const auto window = Started();
    RecordedBoxes dialogs;
    dialogs.folderAnswer = Text(existing);
    Control<QToolButton>(window.get(), "BitBtn1")->click();
    QCOMPARE(dialogs.Texts(),
             QStringList({"Unable to write to " + Text(SettingsFilePath(programFolder_)) + "."}));
    QCOMPARE(window->ReportFolder(), Text(existing));
    QCOMPARE(Control<QLineEdit>(window.get(), "eRptFolder")->text(), Text(existing));
    Control<QToolButton>(window.get(), "btnByItems")->click();
    // Exactly two boxes: the write failure from the folder button and the empty-folder message
    // from item mode.
    QCOMPARE(dialogs.boxes.size(), size_t(2));
    QVERIFY2(dialogs.Texts().last().startsWith("No register in the report folder "),
             "the only other box says the folder holds no register");
  }

  // On a fresh account not even the per-user data folder exists yet: the settings and the log
  // are kept all the same.
  void aFreshAccountGetsEveryFolderMade() {
    const std::filesystem::path fresh = home_->Path() / ".local" / "share";
    programFolder_ = ProgramDataFolder(Text(fresh));
    const std::string base = ProgramBaseName().toStdString();
    const std::filesystem::path existing = home_->MakeFolder("Raporty");
    {
      const auto window = Started();  // the settings first: the log may not be there to make it
      RecordedBoxes dialogs;
      dialogs.folderAnswer = Text(existing);
      Control<QToolButton>(window.get(), "BitBtn1")->click();
      QVERIFY2(dialogs.boxes.empty(), qPrintable(dialogs.Texts().join('|')));
      QCOMPARE(Started()->ReportFolder(), Text(existing));
    }
    // With .local removed again, OpenLogFile faces missing parent folders too, and the check below
    // shows it makes all of them.
    std::filesystem::remove_all(home_->Path() / ".local");
    OpenLogFile(programFolder_);
    QVERIFY(std::filesystem::is_regular_file(fresh / base / (base + ".log")));
  }
};

}  // namespace ej::app

// QTEST_MAIN provides the main function that runs each private slot as a test, with init before
// and cleanup after each one.
QTEST_MAIN(ej::app::SettingsTest)
#include "settings_test.moc"
