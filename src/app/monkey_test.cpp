// The window used by a restless user: random but legal actions (every mode's button and key, the
// register and card lists, the radio buttons, the date pickers and number lists, the name field,
// the search buttons, found entries by mouse and arrow keys, the result views, the info, folder,
// check, save and print buttons, the statistics views), with every dialog answered through the
// seam. It fails on a crash, a sanitizer report, an exception that escapes a handler, a handler
// that takes more than a few seconds, or a shown result that differs from what ejcli prints for
// the same selection. It says how often each action did its work; on the sample, an action that
// never did fails it.
//
//   EJ_MONKEY_SECONDS   how long to go on, over all report folders (default 20)
//   EJ_MONKEY_SEED      the seed, to repeat a run (default: from the clock; every run prints it)
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <random>
#include <sstream>

#include "app/card_selector_frame.h"
#include "app/display_text.h"
#include "app/find_panel.h"
#include "app/item_panel.h"
#include "app/journal_text_view.h"
#include "app/main_window.h"
#include "app/report_panel.h"
#include "app/result_panel.h"
#include "app/stats_panel.h"
#include "app/table_model.h"
#include "app/window_modes.h"
#include "app/window_test_support.h"
#include "common/cp1250.h"
#include "common/journal_error.h"
#include "output/saved_text.h"
#include "output/table_writers.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::ProgramRun;
using testing::RunProgram;

namespace {

constexpr qint64 kSlowHandlerMs = 5000;
const char* const kNow = "12.12.2026 09:05";

// What ejcli printed, in the journal's bytes.
ProgramRun Ejcli(const QStringList& args) {
  return RunProgram(EJCLI_PATH, QStringList({"--encoding", "cp1250", "--now", kNow}) + args);
}

QByteArray FirstErrorLine(const ProgramRun& run) { return run.Err.left(run.Err.indexOf("\r\n")); }

// Journal bytes as a readable text for a failure message.
QString Readable(const QByteArray& bytes) {
  return QString::fromStdString(Cp1250ToUtf8(bytes.toStdString())).replace("\r\n", "\n    ");
}

QByteArray Saved(const std::vector<std::string>& lines) {
  const std::string bytes = SavedText(lines);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString Date(DateTime date) { return QString::fromStdString(FormatDateTime("dd.MM.yyyy", date)); }

QString Utf8Arg(const std::string& journalText) {
  return QString::fromStdString(Cp1250ToUtf8(journalText));
}

const char* CriterionName(ItemCriterion criterion) {
  switch (criterion) {
    case ItemCriterion::kItemName:
      return "name";
    case ItemCriterion::kVat:
      return "vat";
    case ItemCriterion::kItemVat:
      return "name-vat";
    case ItemCriterion::kCancelled:
      return "cancelled";
    case ItemCriterion::kNonFiscal:
      return "non-fiscal";
    case ItemCriterion::kReports:
      return "reports";
  }
  return "";
}

// The ejcli options of the item panel's inputs, only those the criterion uses.
QStringList ItemArgs(const ItemSearchInputs& in) {
  QStringList args = {"--by", CriterionName(in.Criterion)};
  const bool name = in.Criterion == ItemCriterion::kItemName;
  if (in.Criterion == ItemCriterion::kVat || in.Criterion == ItemCriterion::kItemVat) {
    args << "--vat" << QString(QChar(in.VatLetter));
  }
  if (name || in.Criterion == ItemCriterion::kItemVat) args << "--name" << Utf8Arg(in.NameText);
  if (name && in.Mode == NameMode::kConstName) args << "--contains";
  if (name && in.Listing) args << "--listing";
  if (in.ByNumbers) {
    args << "--numbers";
    if (in.FromNumber) args << "--from" << QString::number(*in.FromNumber);
    if (in.ToNumber) args << "--to" << QString::number(*in.ToNumber);
  } else {
    args << "--from" << Date(in.FromDate) << "--to" << Date(in.ToDate);
  }
  return args;
}

// The ejcli options of the report panel's inputs.
QStringList ReportArgs(const ReportSearchInputs& in) {
  switch (in.Selection) {
    case ReportSelection::kByMonth:
      return in.MonthText.empty()
                 ? QStringList({"--by", "month"})
                 : QStringList({"--by", "month", "--month", Utf8Arg(in.MonthText)});
    case ReportSelection::kByPeriod: {
      QStringList args = {"--by", "period", "--from", Date(in.FromDate), "--to", Date(in.ToDate)};
      if (!in.Full) args << "--short";
      return args;
    }
    case ReportSelection::kByNumber: {
      QStringList args = {"--by", "numbers"};
      if (in.FromNumber) args << "--from" << QString::number(*in.FromNumber);
      if (in.ToNumber) args << "--to" << QString::number(*in.ToNumber);
      if (!in.Full) args << "--short";
      return args;
    }
  }
  return {};
}

// The ejcli options of the Find panel's criteria and scope.
QStringList FindArgs(const FindCriteria& c, CardScope scope) {
  QStringList args;
  if (scope == CardScope::kRegister)
    args << "--card"
         << "all";
  if (scope == CardScope::kEveryRegister) args = QStringList{"--ecr", "all"};
  if (c.FromDate) args << "--from" << Date(*c.FromDate);
  if (c.ToDate) args << "--to" << Date(*c.ToDate);
  QStringList kinds;
  for (size_t k = 0; k < c.Kinds.size(); ++k) {
    if (c.Kinds[k])
      kinds << QString::fromStdString(std::string(kDocumentKindNames.NameOf(DocumentKind(k))));
  }
  // No kind at all finds nothing, as ejcli does with a kind that no document has.
  if (kinds.size() < 4) args << "--kind" << (kinds.isEmpty() ? "report" : kinds.join(','));
  if (!c.Text.empty()) args << "--text" << Utf8Arg(c.Text);
  auto amount = [](Amount value) { return QString::fromStdString(FormatAmount(value, 2)); };
  auto time = [](uint16_t minutes) {
    return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
  };
  if (c.Total) args << "--total" << amount(*c.Total);
  if (c.TotalMin) args << "--total-min" << amount(*c.TotalMin);
  if (c.TotalMax) args << "--total-max" << amount(*c.TotalMax);
  if (c.TimeFrom) args << "--time-from" << time(*c.TimeFrom);
  if (c.TimeTo) args << "--time-to" << time(*c.TimeTo);
  if (c.ReceiptFrom) args << "--receipt-from" << QString::number(*c.ReceiptFrom);
  if (c.ReceiptTo) args << "--receipt-to" << QString::number(*c.ReceiptTo);
  return args;
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private:
  // An action, and whether it did its work (false: nothing to do in the window's state); what a
  // user does first who wants it to do its work, where that is more than entering a mode.
  struct Action {
    QString name;
    int weight;
    std::function<bool()> act;
    std::function<void()> prepare = {};
  };

  std::mt19937 random_;
  std::unique_ptr<ej::testing::TempFolder> home_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<testing::RecordedBoxes> boxes_;
  QString folder_;
  QStringList log_;                // the last actions, shown with a failure
  QStringList lastSearch_;         // the ejcli arguments of the search the found entries come from
  QStringList lastFind_;           // those of the search over many cards the table comes from
  QMap<QString, bool> cardReads_;  // whether ejcli can index a card ("ECR|card")
  bool failed_ = false;
  int comparisons_ = 0;
  QMap<QString, int> ran_;  // how often each action did its work

  template <typename Widget = QWidget>
  Widget* C(const char* name, const char* container = nullptr) {
    const QObject* root = container == nullptr ? window_.get() : C(container);
    return Control<Widget>(root, name);
  }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }

  void Fail(const QString& what) {
    if (failed_) return;
    failed_ = true;
    QFAIL(qPrintable(what + "\nlast actions:\n  " + log_.mid(log_.size() - 25).join("\n  ")));
  }

  // The card the window shows, as ejcli selects it; nothing when none is selected.
  std::optional<QStringList> CardArgs() {
    auto* ecr = C<QComboBox>("cbEcrID");
    auto* card = C<QComboBox>("cbSDID");
    if (ecr->currentIndex() < 0 || card->currentIndex() < 0) return std::nullopt;
    return QStringList(
        {QString::fromStdString(window_->CardSelector()->Selector().ReportFolder().string()),
         "--ecr", ecr->currentText(), "--card", card->currentText()});
  }

  // A card that fails to index shows what was read before the failing file in the window, and
  // nothing in ejcli: there is nothing to compare.
  bool CardReads(const QStringList& card) {
    const QString key = card.join('|');
    if (!cardReads_.contains(key)) cardReads_[key] = Ejcli(QStringList{"range"} + card).Status == 0;
    return cardReads_[key];
  }

  // The error box the action showed, against ejcli's message; or the shown lines against
  // ejcli's output.
  void Compare(const QString& what, const QStringList& args, size_t boxesBefore,
               const QByteArray& shown) {
    ++comparisons_;
    const ProgramRun cli = Ejcli(args);
    if (boxes_->boxes.size() > boxesBefore) {
      const testing::RecordedBoxes::Box& box = boxes_->boxes.back();
      if (box.icon == QMessageBox::Critical) {
        const QByteArray message =
            QByteArray::fromStdString(ToJournal(box.text.section('\n', 0, 0)));
        const QByteArray expected = FirstErrorLine(cli);
        if (cli.Status != 1 || (message != expected && message != expected + ".")) {
          Fail(QString("%1: the window says \"%2\", ejcli %3 says \"%4\"\n  ejcli %5")
                   .arg(what, box.text, QString::number(cli.Status), Readable(cli.Err),
                        args.join(' ')));
        }
        return;
      }
    }
    if (cli.Status != 0 || cli.Out != shown) {
      Fail(QString(
               "%1 differs from ejcli (status %2)\n  ejcli %3\n  window:\n    %4\n  ejcli:\n    %5")
               .arg(what, QString::number(cli.Status), args.join(' '), Readable(shown.left(400)),
                    Readable((cli.Out + cli.Err).left(400))));
    }
  }

  QByteArray ShownEntries() {
    std::vector<std::string> texts;
    for (const QString& text : testing::ListTexts(C<QListView>("lbReceipts"))) {
      texts.push_back(ToJournal(text));
    }
    return Saved(texts);
  }

  // Runs the item search by `trigger` (the button, Enter in the name field or Ctrl+Enter) and
  // compares what it shows.
  bool SearchItems(const std::function<void()>& trigger) {
    auto* button = C<QPushButton>("btnSearchItems");
    if (!button->isVisible() || !button->isEnabled()) return false;
    const auto card = CardArgs();
    const ItemSearchInputs inputs = C<ItemPanel>("pnlByItems")->ReadInputs();
    const size_t before = boxes_->boxes.size();
    trigger();
    lastSearch_.clear();
    if (!card || !CardReads(*card)) return true;
    const QStringList args = QStringList{"search"} + *card + ItemArgs(inputs);
    const bool listing = ItemResultKindOf(inputs) == ItemResultKind::kListing;
    Compare("the item search", args, before,
            listing ? Saved(C<ResultPanel>("frmResultListing")->Lines()) : ShownEntries());
    if (!listing) lastSearch_ = args;
    return true;
  }

  bool SearchReports(const std::function<void()>& trigger) {
    auto* button = C<QPushButton>("btnSearchReports");
    if (!button->isVisible() || !button->isEnabled()) return false;
    const auto card = CardArgs();
    const ReportSearchInputs inputs = C<ReportPanel>("pnlByReports")->ReadInputs();
    const size_t before = boxes_->boxes.size();
    trigger();
    if (!card || !CardReads(*card)) return true;
    Compare("the report search", QStringList{"report"} + *card + ReportArgs(inputs), before,
            Saved(C<ResultPanel>("frmResult")->Lines()));
    return true;
  }

  // The table of documents found, as ejcli's text lines in the journal's bytes.
  QByteArray FoundTable() {
    QByteArray text;
    for (const QString& row : testing::RowTexts(C<QTableView>("tvFound")->model())) {
      text += QByteArray::fromStdString(ToJournal(row)) + "\r\n";
    }
    return text;
  }

  bool FindDocuments(const std::function<void()>& trigger) {
    auto* button = C<QPushButton>("btnFindDocuments");
    if (!button->isVisible() || !button->isEnabled()) return false;
    const auto card = CardArgs();
    FindCriteria criteria;
    try {
      criteria = C<FindPanel>("pnlFind")->ReadCriteria();
    } catch (const JournalError&) {
      trigger();  // a field typed only in part: the window says so
      return true;
    }
    const QStringList args = FindArgs(criteria, C<FindPanel>("pnlFind")->ReadScope());
    const size_t before = boxes_->boxes.size();
    const QByteArray previous = FoundTable();
    trigger();
    QElapsedTimer wait;
    wait.start();
    while (window_->Searching() && wait.elapsed() < kSlowHandlerMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (window_->Searching()) {
      Fail("a search over many cards did not end");
      return true;
    }
    lastFind_ = QStringList{"find"} + (card ? card->mid(0, 5) : QStringList()) + args;
    // A search over every register reads every card; one that cannot be read fails it.
    if (!card || (args.contains("all") ? !EveryCardReads() : !CardReads(*card))) return true;
    if (boxes_->boxes.size() > before && FoundTable() != previous) {
      Fail("a failed search changed the table");
      return true;
    }
    Compare("the search over many cards", lastFind_, before, FoundTable());
    return true;
  }

  // The check button, or a scope from its menu: the findings' headings are ejcli audit's.
  bool CheckCards() {
    auto* button = AnyOf<QToolButton>({"btnCheck"});
    const auto card = CardArgs();
    if (button == nullptr || !button->isEnabled() || !card) return false;
    const char* actions[] = {"actCheckCard", "actCheckRegister", "actCheckAll"};
    const int pick = Pick(4);
    QStringList args = {"audit", card->at(0)};
    if (pick < 3) {
      button->menu()->findChild<QAction*>(actions[pick])->trigger();
      if (pick > 0)
        args << (pick == 1 ? QStringList{"--ecr", card->at(2), "--card", "all"}
                           : QStringList{"--ecr", "all"});
    } else {
      button->click();
    }
    if (pick == 0 || pick == 3) args << card->mid(1);
    QElapsedTimer wait;
    wait.start();
    while (window_->Searching() && wait.elapsed() < kSlowHandlerMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (window_->Searching()) {
      Fail("a check over many cards did not end");
      return true;
    }
    ++comparisons_;
    const ProgramRun cli = Ejcli(args);
    if (cli.Status != 0 && cli.Status != 3) return true;  // a card that cannot be read
    QStringList expected;
    for (const QByteArray& row : cli.Out.split('\n')) {
      const QList<QByteArray> fields = row.trimmed().split('\t');
      if (fields.size() == 6) expected << fields[2] + "  " + fields[3] + "  " + fields[4];
    }
    QStringList shown;
    const auto* panel = C<ResultPanel>("frmResult");
    for (const std::string& line : panel->Lines()) {
      if (line.starts_with("error  ") || line.starts_with("notice  ")) {
        shown << QString::fromStdString(line);
      }
    }
    if (shown != expected) {
      Fail(QString("the check differs from ejcli\n  ejcli %1\n  window:\n    %2\n  ejcli:\n    %3")
               .arg(args.join(' '), shown.join("\n    "), expected.join("\n    ")));
    }
    return true;
  }

  // Waits for the work over many cards to end; false (a failure noted) when it does not.
  bool WorkEnds(const QString& what) {
    QElapsedTimer wait;
    wait.start();
    while (window_->Searching() && wait.elapsed() < kSlowHandlerMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (window_->Searching()) Fail(what + " did not end");
    return !window_->Searching();
  }

  QString ArchiveFolder() const {
    return QString::fromStdString((home_->Path() / "archive").string());
  }

  // The archive button, or a scope from its menu (the folder dialog now and then cancelled): once
  // it has ended, ejcli finds nothing left to archive for the same cards.
  bool ArchiveCards() {
    auto* button = AnyOf<QToolButton>({"btnArchive"});
    const auto card = CardArgs();
    if (button == nullptr || !button->isEnabled() || !card) return false;
    boxes_->folderAnswer = Chance(90) ? std::optional<QString>(ArchiveFolder()) : std::nullopt;
    const char* actions[] = {"actArchiveCard", "actArchiveRegister", "actArchiveAll"};
    const int pick = Pick(3);
    const size_t before = boxes_->boxes.size();
    button->menu()->findChild<QAction*>(actions[pick])->trigger();
    if (!WorkEnds("an archive run") || !boxes_->folderAnswer) return true;
    QStringList args = {"archive", card->at(0), ArchiveFolder()};
    args << (pick == 0   ? card->mid(1)
             : pick == 1 ? QStringList{"--ecr", card->at(2), "--card", "all"}
                         : QStringList{"--ecr", "all"});
    ++comparisons_;
    const ProgramRun cli = Ejcli(args);
    const QByteArray summary = cli.Out.trimmed().split('\n').last();
    if (boxes_->boxes.size() == before &&
        (cli.Status != 0 || !summary.startsWith("0 copied, 0 grew, ") ||
         !summary.endsWith(" unchanged, 0 changed; 0 bytes copied"))) {
      Fail("ejcli " + args.join(' ') + " finds work the window left: " + Readable(summary));
    }
    return true;
  }

  // Verify archive: the findings' headings are ejcli verify's for the same archive.
  bool VerifyArchive() {
    auto* button = AnyOf<QToolButton>({"btnArchive"});
    if (button == nullptr || !button->isEnabled() || !QFileInfo(ArchiveFolder()).isDir()) {
      return false;
    }
    boxes_->folderAnswer = ArchiveFolder();
    const size_t before = boxes_->boxes.size();
    button->menu()->findChild<QAction*>("actVerifyArchive")->trigger();
    if (!WorkEnds("a verification") || boxes_->boxes.size() > before) return true;
    ++comparisons_;
    const ProgramRun cli = Ejcli({"verify", ArchiveFolder()});
    QStringList expected;
    for (const QByteArray& row : cli.Out.split('\n')) {
      const QList<QByteArray> fields = row.trimmed().split('\t');
      if (fields.size() == 6) expected << fields[2] + "  " + fields[3] + "  " + fields[4];
    }
    QStringList shown;
    for (const std::string& line : C<ResultPanel>("frmResult")->Lines()) {
      if (line.starts_with("error  ") || line.starts_with("notice  ")) {
        shown << QString::fromStdString(line);
      }
    }
    if (shown != expected || cli.Status != 0) {
      Fail(QString("the verification differs from ejcli (status %1)\n  window:\n    %2\n  "
                   "ejcli:\n    %3")
               .arg(QString::number(cli.Status), shown.join("\n    "), expected.join("\n    ")));
    }
    return true;
  }

  // A statistics view: the table holds what ejcli stats prints for it.
  bool ShowStatistics() {
    auto* button = AnyOf<QPushButton>({"btnShowStats"});
    const auto card = CardArgs();
    if (button == nullptr || !button->isEnabled() || !card) return false;
    auto* views = C<QComboBox>("cbStatsView");
    views->setCurrentIndex(Pick(views->count()));
    const StatsRequest request = C<StatsPanel>("pnlStats")->ReadRequest();
    const CardScope scope = C<StatsPanel>("pnlStats")->ReadScope();
    const size_t before = boxes_->boxes.size();
    button->click();
    QElapsedTimer wait;
    wait.start();
    while (window_->Searching() && wait.elapsed() < kSlowHandlerMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (window_->Searching()) {
      Fail("statistics over many cards did not end");
      return true;
    }
    if (boxes_->boxes.size() > before) return true;  // a period the wrong way round, a broken card
    // The chosen card's figures come from its model, read up to a broken day file, where ejcli
    // reads none: as for a search over many cards, there is nothing to compare.
    if (scope == CardScope::kCard ? !CardReads(*card) : !EveryCardReads()) return true;
    QStringList args = {"stats", card->at(0), "--by",
                        QString::fromLatin1(kStatsViewNames.NameOf(request.View))};
    if (scope == CardScope::kEveryRegister)
      args << "--ecr"
           << "all";
    if (scope == CardScope::kRegister)
      args << "--ecr" << card->at(2) << "--card"
           << "all";
    if (scope == CardScope::kCard) args << card->mid(1);
    if (request.Top) args << "--top" << QString::number(*request.Top);
    if (request.From) args << "--from" << ToQDate(*request.From).toString("dd.MM.yyyy");
    if (request.To) args << "--to" << ToQDate(*request.To).toString("dd.MM.yyyy");
    // The figures as ejcli writes them: the table shows the same in the captions' words.
    std::ostringstream shown;
    WriteTable(*Control<TableModel>(window_.get(), "mdlStats")->Source(), shown, TableFormat::kText,
               TextEncoding::kCp1250);
    Compare("the statistics", args, before, QByteArray::fromStdString(shown.str()));
    return true;
  }

  bool EveryCardReads() {
    const QStringList folder = {
        QString::fromStdString(window_->CardSelector()->Selector().ReportFolder().string())};
    return Ejcli(QStringList{"find"} + folder + QStringList{"--ecr", "all", "--kind", "report"})
               .Status == 0;
  }

  bool UseFoundDocuments() {
    auto* table = C<QTableView>("tvFound");
    const int rows = table->model()->rowCount();
    if (!table->isVisible() || rows == 0) return false;
    const int row = Pick(rows);
    table->selectRow(row);
    if (lastFind_.isEmpty()) return true;
    // The row's place among ejcli's lines, where its text is there once.
    const QList<QByteArray> lines = Ejcli(lastFind_).Out.split('\n');
    const QByteArray text =
        QByteArray::fromStdString(ToJournal(testing::RowText(table->model(), row))) + "\r";
    if (lines.count(text) != 1) return true;
    Compare("the found document's text",
            lastFind_ + QStringList{"--show", QString::number(lines.indexOf(text) + 1)},
            boxes_->boxes.size(), Saved(C<ResultPanel>("frmResultFind")->Lines()));
    return true;
  }

  bool FillFindField() {
    if (!C("pnlFind")->isVisible()) return false;
    static const char* const kTexts[] = {"SER", "kawa", "żółty", "KASJER 1", "PŁATNOŚCI", ""};
    static const char* const kAmounts[] = {"", "10", "44,46", "100.5", "5", "12,"};
    static const char* const kTimes[] = {"", "08:00", "12:30", "21:00", "23:59", "1"};
    const char* fields[] = {"eFindText",     "eFindTotal",  "eFindTotalMin",    "eFindTotalMax",
                            "eFindTimeFrom", "eFindTimeTo", "eFindReceiptFrom", "eFindReceiptTo"};
    const char* field = fields[Pick(std::size(fields))];
    auto* edit = C<QLineEdit>(field);
    edit->clear();
    const QString name = field;
    if (name == "eFindText") {
      testing::Type(edit, QString::fromUtf8(kTexts[Pick(std::size(kTexts))]));
    } else if (name.startsWith("eFindTotal")) {
      testing::Type(edit, kAmounts[Pick(std::size(kAmounts))]);
    } else if (name.startsWith("eFindTime")) {
      testing::Type(edit, kTimes[Pick(std::size(kTimes))]);
    } else if (Chance(70)) {
      testing::Type(edit, QString::number(Pick(500)));
    }
    return true;
  }

  // The shown panel's search, by its button or by Ctrl+Enter.
  bool Search() {
    const bool byKey = Chance(30);
    auto press = [this, byKey](const char* button) {
      return [this, byKey, button] {
        if (byKey) {
          QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
        } else {
          C<QPushButton>(button)->click();
        }
      };
    };
    // One search panel is shown at a time.
    return SearchItems(press("btnSearchItems")) || SearchReports(press("btnSearchReports")) ||
           FindDocuments(press("btnFindDocuments"));
  }

  // The text shown for the selected found entry, against ejcli --show.
  void CompareSelectedEntry() {
    const int row = C<QListView>("lbReceipts")->currentIndex().row();
    if (row < 0 || lastSearch_.isEmpty()) return;
    Compare("the found entry's text", lastSearch_ + QStringList{"--show", QString::number(row + 1)},
            boxes_->boxes.size(), Saved(C<ResultPanel>("frmResultByItems")->Lines()));
  }

  // A random enabled and shown control among the named ones.
  template <typename Widget>
  Widget* AnyOf(std::initializer_list<const char*> names) {
    std::vector<Widget*> usable;
    for (const char* name : names) {
      auto* widget = C<Widget>(name);
      if (widget->isVisible() && widget->isEnabled()) usable.push_back(widget);
    }
    return usable.empty() ? nullptr : usable[static_cast<size_t>(Pick(int(usable.size())))];
  }

  bool ChooseIn(QComboBox* list) {
    if (list == nullptr || list->count() == 0) return false;
    list->setCurrentIndex(Pick(list->count()));
    return true;
  }

  bool PickDate() {
    auto* picker =
        AnyOf<QDateEdit>({"dtpFromDate", "dtpToDate", "dtpFromDateReport", "dtpToDateReport"});
    if (picker == nullptr) return false;
    picker->setDate(picker->date().addDays(Pick(41) - 20));
    return true;
  }

  // Types a name, choosing a criterion with a name first when the field is disabled, as a user
  // who wants to type one does.
  bool TypeName() {
    auto* field = C<QLineEdit>("eItemName");
    if (!field->isEnabled()) {
      auto* criterion = AnyOf<QRadioButton>({"rbItemName", "rbItemVAT"});
      if (criterion == nullptr) return false;
      criterion->click();
    }
    if (!field->isEnabled()) return false;
    static const char* const kTexts[] = {"SER",   "CHLEB", "ż", "ser żółty gouda",
                                         "mleko", "x",     "",  "PIEROGI RUSKIE 1KG",
                                         "€",     "日本"};
    field->clear();
    testing::Type(field, QString::fromUtf8(kTexts[Pick(std::size(kTexts))]));
    if (Chance(30)) SearchItems([field] { QTest::keyClick(field, Qt::Key_Return); });
    return true;
  }

  bool UseFoundEntries() {
    auto* list = C<QListView>("lbReceipts");
    const int rows = list->model()->rowCount();
    if (!list->isVisible() || rows == 0) return false;
    if (Chance(50)) {
      list->setCurrentIndex(list->model()->index(Pick(rows), 0));
    } else {
      list->setFocus();
      QTest::keyClick(list, Chance(70) ? Qt::Key_Down : Qt::Key_Up);
    }
    CompareSelectedEntry();
    return true;
  }

  bool UseResultView() {
    JournalTextView* view = nullptr;
    for (auto* candidate : window_->findChildren<JournalTextView*>()) {
      if (candidate->isVisible() && Chance(60)) view = candidate;
    }
    if (view == nullptr) return false;
    view->setFocus();
    static const QKeyCombination kKeys[] = {Qt::Key_PageDown,
                                            Qt::Key_Down,
                                            QKeyCombination(Qt::ShiftModifier, Qt::Key_End),
                                            Qt::Key_Home,
                                            Qt::Key_Right,
                                            QKeyCombination(Qt::ControlModifier, Qt::Key_A),
                                            QKeyCombination(Qt::ControlModifier, Qt::Key_C),
                                            QKeyCombination(Qt::ControlModifier, Qt::Key_End)};
    const QKeyCombination key = kKeys[Pick(std::size(kKeys))];
    QTest::keyClick(view, key.key(), key.keyboardModifiers());
    return true;
  }

  // Saves a shown panel through the seam into a temporary file: the file holds its lines.
  bool SavePanel() {
    std::vector<ResultPanel*> shown;
    for (auto* panel : window_->findChildren<ResultPanel*>()) {
      if (panel->isVisible()) shown.push_back(panel);
    }
    if (shown.empty()) return false;
    ResultPanel* panel = shown[static_cast<size_t>(Pick(int(shown.size())))];
    const QString file = QString::fromStdString((home_->Path() / "saved.txt").string());
    QFile::remove(file);
    boxes_->saveAnswer = Chance(80) ? std::optional<QString>(file) : std::nullopt;
    Control<QToolButton>(panel, "btnSave")->click();
    if (!boxes_->saveAnswer) return true;
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != Saved(panel->Lines())) {
      Fail("the saved file differs from the panel " + panel->objectName());
    }
    return true;
  }

  bool PrintPanel() {
    for (auto* panel : window_->findChildren<ResultPanel*>()) {
      if (!panel->isVisible()) continue;
      boxes_->pdfAnswer = Chance(30) ? std::optional<QString>(QString::fromStdString(
                                           (home_->Path() / "printed.pdf").string()))
                                     : std::nullopt;
      Control<QToolButton>(panel, "btnPrint")->click();
      return true;
    }
    return false;
  }

  // Presses a mode's button, or its key: its button is checked then.
  bool EnterMode(const WindowMode& mode, bool byKey) {
    auto* button = C<QToolButton>(mode.Button);
    if (byKey) {
      QTest::keyClick(window_.get(), mode.Key, Qt::ControlModifier);
    } else {
      button->click();
    }
    if (!button->isChecked()) {
      Fail(QString("%1 did not enter the mode of %2")
               .arg(byKey ? QKeySequence(Qt::CTRL | mode.Key).toString() : "its button")
               .arg(mode.Button));
    }
    return true;
  }

  void EnterMode(const char* button) {
    for (const WindowMode& mode : kWindowModes) {
      if (QString(mode.Button) == button) EnterMode(mode, false);
    }
  }

  // A search of this card that finds documents: every Find field emptied, every kind ticked.
  void PrepareFoundDocuments() {
    EnterMode("btnFind");
    for (const char* field :
         {"eFindText", "eFindTotal", "eFindTotalMin", "eFindTotalMax", "eFindTimeFrom",
          "eFindTimeTo", "eFindReceiptFrom", "eFindReceiptTo"}) {
      C<QLineEdit>(field)->clear();
    }
    for (const char* box : {"chFindFrom", "chFindTo", "chFindReceipts", "chFindCancelled",
                            "chFindNonFiscal", "chFindReports"}) {
      auto* check = C<QCheckBox>(box);
      if (check->isChecked() != (QString(box) != "chFindFrom" && QString(box) != "chFindTo")) {
        check->click();
      }
    }
    C<QRadioButton>("rbFindCard")->click();
    Search();
  }

  // An item search that finds entries: the card's daily reports over all its numbers.
  void PrepareFoundEntries() {
    EnterMode("btnByItems");
    C<QRadioButton>("rbReports")->click();
    C<QRadioButton>("rbByRptNUmItems")->click();
    auto* from = C<QComboBox>("cbFromRptNumItems");
    auto* to = C<QComboBox>("cbToRptNumItems");
    from->setCurrentIndex(0);
    to->setCurrentIndex(to->count() - 1);
    Search();
  }

  std::vector<Action> Actions() {
    // Every mode by its button and by its key, from the window's own list of modes.
    std::vector<Action> actions;
    for (const WindowMode& mode : kWindowModes) {
      actions.push_back({QString("%1 button").arg(mode.Button), 1,
                         [this, &mode] { return EnterMode(mode, false); }});
      actions.push_back({QKeySequence(Qt::CTRL | mode.Key).toString() + " key", 1,
                         [this, &mode] { return EnterMode(mode, true); }});
    }
    const std::vector<Action> others = {
        {"register list", 2, [this] { return ChooseIn(AnyOf<QComboBox>({"cbEcrID"})); }},
        {"card list", 3, [this] { return ChooseIn(AnyOf<QComboBox>({"cbSDID"})); }},
        {"radio button", 8,
         [this] {
           auto* button = AnyOf<QRadioButton>(
               {"rbItemName",         "rbVAT",           "rbItemVAT",   "rbCancelled",
                "rbNoFiscalReceipts", "rbReports",       "rbFullName",  "rbConstName",
                "rbByRptNUmItems",    "rbByPeriodItems", "rbByMonth",   "rbByPeriod",
                "rbByNumber",         "rbShort",         "rbFull",      "rbFindCard",
                "rbFindRegister",     "rbFindAll",       "rbStatsCard", "rbStatsRegister",
                "rbStatsAll"});
           if (button != nullptr) button->click();
           return button != nullptr;
         }},
        {"check box", 3,
         [this] {
           auto* box = AnyOf<QCheckBox>({"chExcise", "chFindFrom", "chFindTo", "chFindReceipts",
                                         "chFindCancelled", "chFindNonFiscal", "chFindReports",
                                         "chStatsFrom", "chStatsTo"});
           if (box != nullptr) box->click();
           return box != nullptr;
         }},
        {"find field", 4, [this] { return FillFindField(); }},
        {"found document", 3, [this] { return UseFoundDocuments(); },
         [this] { PrepareFoundDocuments(); }},
        {"date picker", 3, [this] { return PickDate(); }},
        {"number or month list", 3,
         [this] {
           return ChooseIn(
               AnyOf<QComboBox>({"cbFromRptNumItems", "cbToRptNumItems", "cbFromReportNum",
                                 "cbToReportNum", "cbByMonth", "cbVAT"}));
         }},
        {"name field", 3, [this] { return TypeName(); }},
        {"search", 8, [this] { return Search(); }},
        {"found entry", 6, [this] { return UseFoundEntries(); }, [this] { PrepareFoundEntries(); }},
        {"result view keys", 2, [this] { return UseResultView(); }},
        {"check button", 2, [this] { return CheckCards(); }},
        {"archive button", 1, [this] { return ArchiveCards(); }},
        {"verify archive", 1, [this] { return VerifyArchive(); }},
        {"statistics", 2, [this] { return ShowStatistics(); }},
        {"info button", 1,
         [this] {
           auto* info = AnyOf<QToolButton>({"btnInfo"});
           if (info != nullptr) info->click();
           return info != nullptr;
         }},
        {"load button", 1,
         [this] {
           auto* load = AnyOf<QToolButton>({"btnLoad"});
           if (load != nullptr) load->click();
           return load != nullptr;
         }},
        {"folder button", 1,
         [this] {
           if (!C("BitBtn1")->isVisible()) return false;
           boxes_->folderAnswer = Chance(70) ? std::optional<QString>(folder_) : std::nullopt;
           C<QToolButton>("BitBtn1")->click();
           return true;
         }},
        {"save button", 1, [this] { return SavePanel(); }},
        {"print button", 1, [this] { return PrintPanel(); }},
    };
    actions.insert(actions.end(), others.begin(), others.end());
    return actions;
  }

  void Perform(const Action& action, int& count) {
    log_ << QString("%1. %2").arg(++count).arg(action.name);
    QElapsedTimer timer;
    timer.start();
    if (action.act()) ++ran_[action.name];
    QCoreApplication::processEvents();
    if (timer.elapsed() > kSlowHandlerMs) {
      Fail(QString("%1 took %2 ms").arg(action.name).arg(timer.elapsed()));
    }
  }

  // On the sample every action can do its work: one that has not done it yet gets further tries,
  // after what a user would do first for it, or else in every mode in turn, each after another
  // action and some after a search, and fails the test if it never does.
  void EveryActionRuns(const std::vector<Action>& actions,
                       std::discrete_distribution<size_t>& choose, int& count) {
    constexpr int kTries = 300;
    for (const Action& action : actions) {
      for (int attempt = 0; ran_.value(action.name) == 0 && attempt < kTries && !failed_;
           ++attempt) {
        if (action.prepare) {
          action.prepare();
        } else {
          EnterMode(kWindowModes[static_cast<size_t>(attempt) % kWindowModes.size()], false);
          Perform(actions[choose(random_)], count);
          if (attempt % 2 == 1) Search();
        }
        Perform(action, count);
      }
      if (ran_.value(action.name) == 0) Fail(QString("\"%1\" never did its work").arg(action.name));
    }
  }

  void Run(qint64 milliseconds, bool everyAction) {
    const std::vector<Action> actions = Actions();
    std::vector<int> weights;
    for (const Action& action : actions) weights.push_back(action.weight);
    std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
    QElapsedTimer total;
    total.start();
    int count = 0;
    while (total.elapsed() < milliseconds && !failed_) Perform(actions[choose(random_)], count);
    if (everyAction && !failed_) EveryActionRuns(actions, choose, count);
    QStringList ran;
    for (const Action& action : actions)
      ran << QString("%1 %2").arg(action.name).arg(ran_.value(action.name));
    qInfo(
        "%s: %d actions, %d results compared with ejcli, %zu message boxes; each action's work "
        "done: %s",
        qPrintable(QTest::currentDataTag()), count, comparisons_, boxes_->boxes.size(),
        qPrintable(ran.join(", ")));
  }

  static qint64 Budget() {
    const qint64 seconds = qEnvironmentVariableIntValue("EJ_MONKEY_SECONDS");
    return (seconds > 0 ? seconds : 20) * 1000 / 4;
  }

 private slots:
  void initTestCase() {
    bool given = false;
    const uint seed = qEnvironmentVariable("EJ_MONKEY_SEED").toUInt(&given);
    const uint used = given ? seed : uint(QDateTime::currentMSecsSinceEpoch());
    qInfo("EJ_MONKEY_SEED=%u", used);
    random_.seed(used);
  }

  void randomActions_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("the sample journal") << "sample";
    QTest::newRow("a card with a broken day file") << "broken";
    QTest::newRow("a folder that is not there") << "missing";
    QTest::newRow("an empty folder") << "empty";
  }

  void randomActions() {
    QFETCH(QString, folder);
    home_ = std::make_unique<ej::testing::TempFolder>();
    const std::filesystem::path reports = home_->Path() / "reports";
    if (folder == "sample" || folder == "broken") {
      std::filesystem::copy(EJ_SAMPLE_JOURNAL, reports, std::filesystem::copy_options::recursive);
    }
    if (folder == "broken") {
      home_->Write("reports/ABC12345678.002/2014/04/26/0049.day",
                   ej::testing::DayText(ej::testing::FiscalReceipt({"CHLEB 1x3.00      3.00 X"},
                                                                   ej::testing::Total())));
      home_->Write("reports/BDE20140001.001/2014/03/05/0005.day", std::string(1000, '\0'));
    }
    if (folder == "empty") std::filesystem::create_directory(reports);
    folder_ = QString::fromStdString(reports.string());
    boxes_ = std::make_unique<testing::RecordedBoxes>();
    window_ = std::make_unique<MainWindow>(folder_, WindowSeams{home_->Path() / "user", {}});
    window_->SetClock([] { return DateTime::FromDateAndTime(2026, 12, 12, 9, 5); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    log_.clear();
    failed_ = false;
    comparisons_ = 0;
    ran_.clear();
    cardReads_.clear();
    Run(Budget(), folder == "sample");
    window_.reset();
    boxes_.reset();
    home_.reset();
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::MonkeyTest)
#include "monkey_test.moc"
