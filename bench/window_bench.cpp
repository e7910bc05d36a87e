// The window on the large generated card: how long a search's found-entry list, a long item
// listing and the table of documents found take to appear, next to the search itself, and what
// showing them adds to memory; then scrolling them, and sorting the table.
//   QT_QPA_PLATFORM=offscreen window_bench [DATA_FOLDER]   (default: bench-data)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <cstdio>

#include "app/card_selector_frame.h"
#include "app/find_panel.h"
#include "app/item_panel.h"
#include "app/journal_text_view.h"
#include "app/main_window.h"
#include "bench_support.h"
#include "search/document_find.h"
#include "search/item_search.h"

namespace {

template <typename Widget>
Widget* Find(const QObject& root, const char* name) {
  return root.findChild<Widget*>(name);
}

// The core's search alone, with the inputs the panel holds.
double SearchSeconds(ej::app::MainWindow& window) {
  const ej::ItemSearchInputs inputs = Find<ej::app::ItemPanel>(window, "pnlByItems")->ReadInputs();
  const ej::SearchContext context{window.CardSelector()->Selector(), {}};
  return ej::bench::BestSeconds(3, [&] { ej::RunItemSearch(context, inputs); });
}

// What the user waits for: the search, the model or memo filled, and the first screen drawn.
double ShownSeconds(ej::app::MainWindow& window, QWidget* view) {
  return ej::bench::BestSeconds(3, [&] {
    Find<QPushButton>(window, "btnSearchItems")->click();
    QApplication::processEvents();
    view->grab();
  });
}

// The Find mode's search alone, on the chosen card, with the criteria the panel holds.
double FindSeconds(ej::app::MainWindow& window) {
  const auto* panel = Find<ej::app::FindPanel>(window, "pnlFind");
  ej::CardSelector& selector = window.CardSelector()->MutableSelector();
  const ej::FindCriteria criteria = panel->ReadCriteria();
  return ej::bench::BestSeconds(3, [&] {
    ej::FindDocuments(selector, ej::CardScope::kCard,
                      {static_cast<size_t>(selector.SelectedEcrIndex()),
                       static_cast<size_t>(selector.SelectedCardPosition())},
                      criteria, {});
  });
}

// Find clicked, the search's thread done, and the table's first screen drawn.
double FoundShownSeconds(ej::app::MainWindow& window, QTableView* table) {
  return ej::bench::BestSeconds(3, [&] {
    Find<QPushButton>(window, "btnFindDocuments")->click();
    while (window.Searching()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    table->grab();
  });
}

// Drawing the view page by page from the top to the bottom: the seconds for one page.
double SecondsPerPage(QAbstractScrollArea* view, int pages) {
  QScrollBar* bar = view->verticalScrollBar();
  const int step = std::max(1, (bar->maximum() - bar->minimum()) / pages);
  const double seconds = ej::bench::BestSeconds(1, [&] {
    for (int value = bar->minimum(); value <= bar->maximum(); value += step) {
      bar->setValue(value);
      view->viewport()->grab();
    }
  });
  return seconds / pages;
}

// `before` and `after` are resident sizes around the shown runs; memory the allocator kept from
// earlier runs can make the growth negative.
void Report(const char* what, double search, double shown, size_t count, uint64_t before,
            uint64_t after) {
  const double growth = (static_cast<double>(after) - static_cast<double>(before)) / (1 << 20);
  std::printf(
      "%-34s search %6.3f s, shown %6.3f s: display adds %5.1f %% (%zu lines; resident size "
      "%+.1f MB)\n",
      what, search, shown, 100 * (shown - search) / search, count, growth);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  ej::app::MainWindow window(QString::fromStdString(folder.string()));
  window.show();
  const double indexing =
      ej::bench::BestSeconds(1, [&] { Find<QToolButton>(window, "btnByItems")->click(); });
  std::printf("%-34s %6.3f s\n", "loading and indexing the card", indexing);

  // VAT letter C over the card's whole default period: the busiest list.
  Find<QComboBox>(window, "cbVAT")->setCurrentText("C");
  auto* list = Find<QListView>(window, "lbReceipts");
  double search = SearchSeconds(window);
  uint64_t before = ej::bench::ResidentBytes();
  double shown = ShownSeconds(window, list);
  uint64_t after = ej::bench::ResidentBytes();
  const size_t entries = static_cast<size_t>(list->model()->rowCount());
  Report("VAT letter C, found entries", search, shown, entries, before, after);
  std::printf("%-34s %6.4f s a page, %d pages\n", "  scrolling the list", SecondsPerPage(list, 200),
              200);

  // A name-part listing of every sale of a common item over the card.
  Find<QRadioButton>(window, "rbItemName")->click();
  Find<QRadioButton>(window, "rbConstName")->click();
  Find<QCheckBox>(window, "chExcise")->setChecked(true);
  Find<QLineEdit>(window, "eItemName")->setText("SER");
  auto* memo =
      Find<ej::app::JournalTextView>(*Find<QWidget>(window, "frmResultListing"), "memResult");
  search = SearchSeconds(window);
  before = ej::bench::ResidentBytes();
  shown = ShownSeconds(window, memo);
  after = ej::bench::ResidentBytes();
  Report("name part SER, item listing", search, shown, static_cast<size_t>(memo->LineCount()),
         before, after);
  std::printf("%-34s %6.4f s a page, %d pages\n", "  scrolling the listing",
              SecondsPerPage(memo, 200), 200);

  // Every document of the card in the Find mode's table.
  Find<QToolButton>(window, "btnFind")->click();
  auto* table = Find<QTableView>(window, "tvFound");
  search = FindSeconds(window);
  before = ej::bench::ResidentBytes();
  shown = FoundShownSeconds(window, table);
  after = ej::bench::ResidentBytes();
  Report("every document, found table", search, shown,
         static_cast<size_t>(table->model()->rowCount()), before, after);
  std::printf("%-34s %6.4f s a page, %d pages\n", "  scrolling the table",
              SecondsPerPage(table, 200), 200);
  for (const auto& [column, name] :
       {std::pair{6, "  sorting it by total"}, std::pair{5, "  sorting it by document (text)"}}) {
    const double sorting = ej::bench::BestSeconds(1, [&] {
      table->sortByColumn(column, Qt::AscendingOrder);  // what a click on the column head does
      table->grab();
    });
    std::printf("%-34s %6.3f s\n", name, sorting);
  }
  return 0;
}
