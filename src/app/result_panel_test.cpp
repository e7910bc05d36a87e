// Saving and printing a result panel. Printing goes to PDF files, read back with poppler's
// pdfinfo and pdftotext as a reader of the printout would.
#include "app/result_panel.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/window_test_support.h"
#include "common/cp1250.h"
#include "output/saved_text.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::RecordedBoxes;

class ResultPanelTest : public QObject {
  Q_OBJECT

 private:
  // A new temporary folder is made for each test and removed after it, so files from one test
  // never reach another.
  std::unique_ptr<ej::testing::TempFolder> folder_;

  QString Path(const char* name) const {
    return QString::fromStdString((folder_->Path() / name).string());
  }

  // Waits up to 60 seconds; a tool that does not finish gives a marker text that the matchers
  // below never match.
  static QString Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000)) return "(" + tool + " did not finish)";
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  static int PageCount(const QString& pdf) {
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(Poppler("pdfinfo", {pdf}));
    // -1 when pdfinfo reports no page count, which fails every comparison with a real count.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }

  // Each page's footer, as "k / N".
  static QStringList Footers(const QString& pdf) {
    QStringList footers;
    // pdftotext ends each page with a form feed, so the split gives one piece per page; pages
    // without a "STRONA:" footer add nothing.
    const QStringList pages = Poppler("pdftotext", {"-layout", pdf, "-"}).split('\f');
    for (const QString& page : pages) {
      const auto match = QRegularExpression("STRONA:\\s*(\\d+)\\s*/ (\\d+)").match(page);
      if (match.hasMatch()) footers << match.captured(1) + " / " + match.captured(2);
    }
    return footers;
  }

 private slots:
  void init() { folder_ = std::make_unique<ej::testing::TempFolder>(); }
  void cleanup() { folder_.reset(); }

  // The printed pages are read back with poppler's tools; without them those tests are skipped.
  static void NeedPoppler() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
      QSKIP("poppler-utils (pdfinfo, pdftotext) reads the printouts: bash scripts/setup.sh");
    }
  }

  // Each case starts with an old wynik.txt and no wynik.log, so every write or refusal is seen on
  // its own.
  void savingWritesTheJournalBytes() {
    ResultPanel panel("frmResult");
    panel.SetLines(
        {"      NIP: 111-222-33-44", "WALUTA  PLN\r\nKURS 1.0000", Utf8ToCp1250("ŁĄKA"), ""});
    RecordedBoxes dialogs;
    const struct {
      const char* what;
      std::optional<QString> answer;
      QString file;  // what is written, or nothing
    } cases[] = {
        {"a name without extension gets .txt", Path("wynik"), Path("wynik.txt")},
        {"the same file again is replaced", Path("wynik.txt"), Path("wynik.txt")},
        {"another extension stays", Path("wynik.log"), Path("wynik.log")},
        {"cancel", std::nullopt, QString()},
    };
    for (const auto& c : cases) {
      // The old text is longer than the new file, so a write that did not replace the whole file
      // would leave its tail and fail the comparison.
      folder_->Write("wynik.txt", "old bytes, longer than the new ones would ever be");
      std::filesystem::remove(folder_->Path() / "wynik.log");
      dialogs.saveAnswer = c.answer;
      QTest::mouseClick(panel.SaveButton(), Qt::LeftButton);
      if (c.file.isEmpty()) {
        QCOMPARE(ej::testing::ReadBytes(folder_->Path() / "wynik.txt"),
                 std::string("old bytes, longer than the new ones would ever be"));
        continue;
      }
      // The line with CR LF inside has become two lines, the third line is in its Windows-1250
      // bytes, and every line, the empty last one too, ends with CR LF.
      QCOMPARE(ej::testing::ReadBytes(c.file.toStdString()),
               std::string("      NIP: 111-222-33-44\r\nWALUTA  PLN\r\nKURS 1.0000\r\n"
                           "\xA3\xA5KA\r\n\r\n"));
      QVERIFY2(dialogs.boxes.empty(), c.what);
    }
    // Each dialog is recorded as filter|extension|start: the first starts from nothing, the second
    // from the file the first one saved.
    QCOMPARE(dialogs.saveDialogs.at(0), QString("Text file (*.txt)|txt|"));
    QCOMPARE(dialogs.saveDialogs.at(1), "Text file (*.txt)|txt|" + Path("wynik.txt"));

    // A folder that does not exist gives one error box naming the file, and the save does not
    // create the folder.
    dialogs.saveAnswer = Path("no/such/folder/wynik.txt");
    QTest::mouseClick(panel.SaveButton(), Qt::LeftButton);
    QCOMPARE(dialogs.boxes.size(), size_t(1));
    QVERIFY2(dialogs.boxes[0].text.startsWith("Cannot create file \"" +
                                              Path("no/such/folder/wynik.txt") + "\". "),
             qPrintable(dialogs.boxes[0].text));
    QVERIFY(!std::filesystem::exists(folder_->Path() / "no"));
  }

  // The report folder is often the register's own SD card: a file chosen there, to save, to make
  // a PDF of or to print into, is refused with an error box, and nothing is written.
  void nothingIsWrittenIntoTheReportFolder() {
    folder_->MakeFolder("journal/ABC12345678.001");
    // The journal folder is made the report folder for this test and reset before the checks, so
    // later tests can write again.
    SetReadOnlyFolder(Path("journal"));
    ResultPanel panel("frmResult");
    panel.SetLines({"x"});
    RecordedBoxes dialogs;
    const QString inside = Path("journal/ABC12345678.001/wynik");
    // The text save and the PDF button both take saveAnswer, and printing takes pdfAnswer, so
    // three boxes are expected: one for the .txt name and two for the .pdf.
    dialogs.saveAnswer = inside;
    QTest::mouseClick(panel.SaveButton(), Qt::LeftButton);
    QTest::mouseClick(Control<QToolButton>(&panel, "btnPdf"), Qt::LeftButton);
    dialogs.pdfAnswer = inside + ".pdf";
    QTest::mouseClick(panel.PrintButton(), Qt::LeftButton);
    SetReadOnlyFolder(QString());
    const QString refused = "\" lies in the report folder, which the program never writes into.";
    QCOMPARE(dialogs.boxes.size(), size_t(3));
    QCOMPARE(dialogs.boxes[0].text, "The file \"" + inside + ".txt" + refused);
    QCOMPARE(dialogs.boxes[1].text, "The file \"" + inside + ".pdf" + refused);
    QCOMPARE(dialogs.boxes[2].text, "The file \"" + inside + ".pdf" + refused);
    // None of the three refusals wrote anything into the card's folder.
    QVERIFY(QDir(Path("journal/ABC12345678.001")).isEmpty());
  }

  // With no lines, the text file is empty and the printout still has one page with the footer 1 /
  // 1.
  void anEmptyPanelSavesAnEmptyFileAndPrintsOnePage() {
    NeedPoppler();
    ResultPanel panel("frmResult");
    RecordedBoxes dialogs;
    dialogs.saveAnswer = Path("empty.txt");
    QTest::mouseClick(panel.SaveButton(), Qt::LeftButton);
    QCOMPARE(ej::testing::ReadBytes(folder_->Path() / "empty.txt"), std::string());
    dialogs.pdfAnswer = Path("empty.pdf");
    QTest::mouseClick(panel.PrintButton(), Qt::LeftButton);
    QCOMPARE(PageCount(Path("empty.pdf")), 1);
    QCOMPARE(Footers(Path("empty.pdf")), QStringList({"1 / 1"}));
  }

  // No pdfAnswer is set: the print dialog is counted once, and no box and no file follow.
  void cancellingThePrintDialogPrintsNothing() {
    ResultPanel panel("frmResult");
    panel.SetLines({"x"});
    RecordedBoxes dialogs;
    QTest::mouseClick(panel.PrintButton(), Qt::LeftButton);
    QCOMPARE(dialogs.printDialogs, 1);
    QVERIFY(dialogs.boxes.empty());
    QVERIFY(QDir(Path("")).entryList(QDir::Files).isEmpty());
  }

  // A full periodic report of the sample's whole card runs over many pages: every page carries
  // its number and the same total.
  void aLongReportPrintsOnNumberedPages() {
    NeedPoppler();
    // The whole sample journal gives a periodic report long enough for many pages.
    MainWindow window(QString(EJ_SAMPLE_JOURNAL));
    RecordedBoxes dialogs;
    Control<QToolButton>(&window, "btnByReport")->click();
    Control<QAbstractButton>(&window, "btnSearchReports")->click();
    auto* panel = Control<ResultPanel>(&window, "frmResult");
    QVERIFY(panel->Lines().size() > 300);
    dialogs.pdfAnswer = Path("report.pdf");
    QTest::mouseClick(panel->PrintButton(), Qt::LeftButton);
    const int pages = PageCount(Path("report.pdf"));
    // 132 lines a page, and a few more where a long line wraps.
    QVERIFY2(pages >= int(panel->Lines().size() / 132) + 1, qPrintable(QString::number(pages)));
    QStringList expected;
    // Every page must show its own number over the same total, from 1 / N to N / N.
    for (int page = 1; page <= pages; ++page) expected << QString("%1 / %2").arg(page).arg(pages);
    QCOMPARE(Footers(Path("report.pdf")), expected);
    // Only the first page is read, and it must hold the report's title and some of its content.
    const QString text =
        Poppler("pdftotext", {"-layout", "-f", "1", "-l", "1", Path("report.pdf"), "-"});
    QVERIFY2(text.contains("RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ"), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("SPRZEDAŻ")) || text.contains("PTU"),
             qPrintable(text));

    // The same report through the PDF button, chosen by name.
    dialogs.saveAnswer = Path("report-copy");
    // A name without an extension gets .pdf, and the PDF button's file has as many pages as the
    // printout.
    QTest::mouseClick(Control<QToolButton>(panel, "btnPdf"), Qt::LeftButton);
    QCOMPARE(dialogs.saveDialogs.last(), QString("PDF file (*.pdf)|pdf|"));
    QCOMPARE(PageCount(Path("report-copy.pdf")), pages);
  }

  // The listing prints full width: a 94-column line stays whole, and there is no footer.
  void theListingPrintsPlainly() {
    NeedPoppler();
    MainWindow window(QString(""));
    auto* panel = Control<ResultPanel>(&window, "frmResultListing");
    // A 94-column rule must come out of the printout unbroken, which two columns could not keep.
    const std::string rule(94, '=');
    panel->SetLines({"WYSZUKIWANIE TOWARU", rule, "0025 000347 29.03.2014 CHLEB"});
    RecordedBoxes dialogs;
    dialogs.pdfAnswer = Path("listing.pdf");
    QTest::mouseClick(panel->PrintButton(), Qt::LeftButton);
    QCOMPARE(PageCount(Path("listing.pdf")), 1);
    const QString text = Poppler("pdftotext", {"-layout", Path("listing.pdf"), "-"});
    QVERIFY2(text.contains(QString::fromStdString(rule)), qPrintable(text));
    // The listing layout prints no page footer.
    QVERIFY(!text.contains("STRONA:"));
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::ResultPanelTest)
#include "result_panel_test.moc"
