// The window and ejcli on the bundled sample journal: for each selection, the window's panel (or
// found-entry list) holds exactly the lines that `ejcli --encoding cp1250` prints, the panel's
// save button writes exactly those bytes, and its PDF button the file that `ejcli --pdf` writes.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/display_text.h"
#include "app/main_window.h"
#include "app/result_panel.h"
#include "app/window_test_support.h"
#include "output/saved_text.h"

namespace ej::app {

using testing::Control;
using testing::ProgramRun;
using testing::RunProgram;

// One window on the bundled sample journal serves every slot, so whatever a case leaves set (the
// mode, a ticked box, a selected entry) is still there for the next case. Each case therefore sets
// again every control it depends on before the case's own choices are applied.
class CliParityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  // Before a save button is clicked, `saveAnswer` is set to the file the save dialog should
  // return. Each slot ends by checking that `boxes` stayed empty, so any message box the window
  // showed fails the slot.
  testing::RecordedBoxes boxes_;

  template <typename Widget = QAbstractButton>
  Widget* C(const char* name) {
    return Control<Widget>(window_.get(), name);
  }
  void Click(const char* name) { C(name)->click(); }

  // Passes ejcli the same fixed "now" that initTestCase gives the window's clock, so anything
  // stamped with the current time matches byte for byte.
  static QByteArray Ejcli(const QStringList& args, const char* encoding = "cp1250") {
    const ProgramRun ejcli = RunProgram(
        EJCLI_PATH, QStringList({"--encoding", encoding, "--now", "12.12.2026 09:05"}) + args);
    // On a nonzero exit the method returns a marker text, not empty bytes, so the comparison that
    // follows fails with a readable value instead of matching an empty panel.
    if (ejcli.Status != 0) {
      qWarning() << "ejcli failed:" << args << ejcli.Err;
      return "ejcli failed";
    }
    return ejcli.Out;
  }

  // The lines shown as the saved file would hold them.
  static QByteArray Saved(const std::vector<std::string>& lines) {
    // Both sides of each comparison go through SavedText, so the panel's lines are measured in the
    // same bytes the panel's save button would write.
    const std::string bytes = SavedText(lines);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }

  QByteArray ShownEntries() {
    // The list shows display text; ToJournal turns each row back into Windows-1250 journal bytes
    // before it is shaped as a saved file.
    std::vector<std::string> texts;
    for (const QString& text : testing::ListTexts(C<QListView>("lbReceipts"))) {
      texts.push_back(ToJournal(text));
    }
    return Saved(texts);
  }

  QByteArray Panel(const char* name) { return Saved(C<ResultPanel>(name)->Lines()); }

  // The bytes of a file, which is then removed.
  static QByteArray TakeFile(const QString& file) {
    QFile taken(file);
    // If the button wrote nothing, open fails and readAll returns empty bytes, which the
    // comparison then rejects.
    taken.open(QIODevice::ReadOnly);
    const QByteArray bytes = taken.readAll();
    // Removing the file lets the next case reuse the same fixed temporary name.
    taken.remove();
    return bytes;
  }

  // What one of the panel's buttons writes: "btnSave" the text, "btnPdf" the PDF, "btnSaveCsv" the
  // result's table.
  QByteArray SavedThrough(const char* panel, const char* button) {
    const QString file = QDir::temp().filePath("ej_cli_parity_saved.out");
    // Set before the click so the recorder's save dialog returns this file as the user's choice.
    boxes_.saveAnswer = file;
    Control<QToolButton>(C<ResultPanel>(panel), button)->click();
    return TakeFile(file);
  }

  // What ejcli --pdf writes for `args`.
  static QByteArray EjcliPdf(const QStringList& args) {
    const QString file = QDir::temp().filePath("ej_cli_parity_ejcli.pdf");
    // The text Ejcli returns is ignored here; only the file named after `--pdf` is read.
    Ejcli(args + QStringList{"--pdf", file});
    return TakeFile(file);
  }

  void ItemSearch(const std::function<void()>& choose) {
    // Unchecking excise and choosing full-name, period search puts back options an earlier case
    // may have changed; only then does `choose` apply the case's own.
    C<QToolButton>("btnByItems")->click();
    C<QCheckBox>("chExcise")->setChecked(false);
    Click("rbFullName");
    Click("rbByPeriodItems");
    choose();
    Click("btnSearchItems");
  }

 private slots:
  void initTestCase() {
    window_ = std::make_unique<MainWindow>(EJ_SAMPLE_JOURNAL);
    // The same moment that Ejcli passes as `--now`.
    window_->SetClock([] { return DateTime::FromDateAndTime(2026, 12, 12, 9, 5); });
    window_->show();
    C<QToolButton>("btnByItems")->click();
  }

  void foundEntriesListingsAndCopies() {
    auto name = [this](const char* text) {
      Click("rbItemName");
      C<QLineEdit>("eItemName")->setText(QString::fromUtf8(text));
    };
    const struct {
      QStringList args;
      std::function<void()> choose;
      const char* panel;  // nullptr: the found-entry list
      // The value is 1-based, as ejcli's `--show K` is.
      int show;           // the entry whose copy is compared, 0 for none
    } cases[] = {
        {{"--by", "vat", "--vat", "C"},
         [&] {
           Click("rbVAT");
           C<QComboBox>("cbVAT")->setCurrentText("C");
         },
         nullptr,
         0},
        {{"--by", "name", "--name", "CHLEB ZWYKŁY"}, [&] { name("CHLEB ZWYKŁY"); }, nullptr, 0},
        {{"--by", "name", "--name", "CHLEB", "--contains", "--numbers"},
         [&] {
           name("CHLEB");
           Click("rbConstName");
           Click("rbByRptNUmItems");
         },
         nullptr,
         0},
        {{"--by", "name", "--name", "CHLEB", "--contains", "--listing"},
         [&] {
           name("CHLEB");
           Click("rbConstName");
           Click("chExcise");
         },
         "frmResultListing",
         0},
        {{"--by", "name-vat", "--name", "CHLEB ZWYKŁY", "--vat", "C"},
         [&] {
           name("CHLEB ZWYKŁY");
           Click("rbItemVAT");
           C<QComboBox>("cbVAT")->setCurrentText("C");
         },
         nullptr,
         0},
        {{"--by", "cancelled", "--numbers"},
         [&] {
           Click("rbCancelled");
           Click("rbByRptNUmItems");
         },
         nullptr,
         0},
        {{"--by", "non-fiscal"}, [&] { Click("rbNoFiscalReceipts"); }, nullptr, 0},
        {{"--by", "reports", "--numbers"},
         [&] {
           Click("rbReports");
           Click("rbByRptNUmItems");
         },
         nullptr,
         0},
        {{"--by", "vat", "--vat", "A", "--show", "7"},
         [&] {
           Click("rbVAT");
           C<QComboBox>("cbVAT")->setCurrentText("A");
         },
         "frmResultByItems",
         7},
        {{"--by", "reports", "--show", "3"}, [&] { Click("rbReports"); }, "frmResultByItems", 3},
    };
    for (const auto& c : cases) {
      ItemSearch(c.choose);
      if (c.show > 0) {
        auto* list = C<QListView>("lbReceipts");
        // `show` is 1-based while model rows start at 0, so `--show 7` selects row 6.
        list->setCurrentIndex(list->model()->index(c.show - 1, 0));
      }
      const QByteArray shown = c.panel ? Panel(c.panel) : ShownEntries();
      QVERIFY2(!shown.isEmpty(), qPrintable(c.args.join(' ')));
      const QByteArray printed = Ejcli(QStringList({"search", EJ_SAMPLE_JOURNAL}) + c.args);
      QCOMPARE(shown, printed);
      // Only panel cases also check the text save and the PDF. For the found-entry list, the text
      // comparison above is the whole check.
      if (c.panel) {
        QCOMPARE(SavedThrough(c.panel, "btnSave"), printed);
        QCOMPARE(SavedThrough(c.panel, "btnPdf"),
                 EjcliPdf(QStringList({"search", EJ_SAMPLE_JOURNAL}) + c.args));
      }
      // Cases that show one entry's copy skip the table. For the found-entry list, the table comes
      // from the Items result panel's CSV button. It is compared with ejcli run with the utf8
      // encoding, not cp1250.
      if (c.show == 0) {
        // The found list, or the listing, as a table: what `--format csv` prints.
        QCOMPARE(SavedThrough(c.panel ? c.panel : "frmResultByItems", "btnSaveCsv"),
                 Ejcli(QStringList({"search", EJ_SAMPLE_JOURNAL}) + c.args +
                           QStringList({"--format", "csv"}),
                       "utf8"));
      }
    }
    QVERIFY(boxes_.boxes.empty());
  }

  void periodicReports() {
    const struct {
      QStringList args;
      const char* selection;
      bool full;
    } cases[] = {
        {{"--by", "month"}, "rbByMonth", true},
        {{"--by", "period"}, "rbByPeriod", true},
        {{"--by", "period", "--short"}, "rbByPeriod", false},
        // The open day's report (48) has no date yet, which the number report refuses.
        {{"--by", "numbers", "--to", "47"}, "rbByNumber", true},
        {{"--by", "numbers", "--to", "47", "--short"}, "rbByNumber", false},
    };
    C<QToolButton>("btnByReport")->click();
    for (const auto& c : cases) {
      Click(c.selection);
      Click(c.full ? "rbFull" : "rbShort");
      // Set in every case. Only the number selection passes `--to 47` to ejcli, so the other
      // selections are expected to give the same output whatever this box holds.
      C<QComboBox>("cbToReportNum")->setCurrentText("47");
      Click("btnSearchReports");
      const QByteArray shown = Panel("frmResult");
      QVERIFY2(!shown.isEmpty(), qPrintable(c.args.join(' ')));
      const QByteArray printed = Ejcli(QStringList({"report", EJ_SAMPLE_JOURNAL}) + c.args);
      QCOMPARE(shown, printed);
      QCOMPARE(SavedThrough("frmResult", "btnSave"), printed);
      // One layout for a saved PDF, whichever front end makes it.
      const QByteArray pdf = SavedThrough("frmResult", "btnPdf");
      // If both sides failed to write, both would read as empty and compare equal. The header
      // check stops that from passing.
      QVERIFY(pdf.startsWith("%PDF-"));
      QCOMPARE(pdf, EjcliPdf(QStringList({"report", EJ_SAMPLE_JOURNAL}) + c.args));
    }
    // Error boxes go to the recorder and would not block the test, so this is the only place they
    // show up.
    QVERIFY(boxes_.boxes.empty());
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::CliParityTest)
#include "cli_parity_test.moc"
