// Statistics, the export and an Excel workbook on the large generated card, next to the time it
// takes to index that card: every statistics view of the indexed card, the export (indexing
// included, as ejcli export does it) in both formats, and the workbook of the 325,655 receipts a
// VAT letter C search finds.
//   tables_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <cstdio>

#include "bench_support.h"
#include "common/xlsx_writer.h"
#include "reports/sales_statistics.h"
#include "search/item_search.h"
#include "search/journal_export.h"

namespace {

void Print(const char* what, double seconds, double indexing, const char* note = "") {
  std::printf("%-44s %7.3f s  %.2f x indexing%s\n", what, seconds, seconds / indexing, note);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  ej::CardSelector selector;
  const double indexing = ej::bench::BestSeconds(3, [&] { selector.Load(folder); });
  std::printf("%-44s %7.3f s\n", "indexing the large card", indexing);
  const ej::CardPosition chosen{static_cast<size_t>(selector.SelectedEcrIndex()),
                                static_cast<size_t>(selector.SelectedCardPosition())};

  for (const ej::StatsView view :
       {ej::StatsView::kDay, ej::StatsView::kMonth, ej::StatsView::kWeekday, ej::StatsView::kHour,
        ej::StatsView::kItem, ej::StatsView::kCashier}) {
    const ej::StatsRequest request{view, {}, {}, view == ej::StatsView::kItem ? 20 : 0, {}};
    const double seconds = ej::bench::BestSeconds(
        3, [&] { ej::SalesStatistics(selector, ej::CardScope::kCard, chosen, request); });
    const std::string what = "stats --by " + std::string(ej::kStatsViewNames.NameOf(view));
    Print(what.c_str(), seconds, indexing);
  }

  const std::filesystem::path out = data / "exported";
  for (const auto& [format, name] :
       {std::pair{ej::ExportFormat::kCsv, "export as CSV, indexing included"},
        std::pair{ej::ExportFormat::kJsonLines, "export as JSON Lines, indexing included"}}) {
    const double seconds = ej::bench::BestSeconds(3, [&] {
      ej::CardSelector fresh;
      fresh.Rescan(folder);
      ej::ExportJournal(fresh, ej::CardScope::kCard, {0, fresh.Registry()[0]->Cards.size() - 1},
                        out, format);
    });
    Print(name, seconds, indexing);
  }

  if (ej::XlsxAvailable()) {
    ej::ItemSearchInputs inputs;
    inputs.Criterion = ej::ItemCriterion::kVat;
    inputs.VatLetter = 'C';
    inputs.FromDate = selector.Choices().Period.FromDate;
    inputs.ToDate = selector.Choices().Period.ToDate;
    const ej::SearchContext context{selector, {}};
    const auto result = ej::RunItemSearch(context, inputs);
    const auto table = ej::ItemSearchTable(context, inputs, *result);
    const double seconds =
        ej::bench::BestSeconds(1, [&] { ej::WriteTableXlsx(*table, out / "found.xlsx"); });
    char note[64];
    std::snprintf(note, sizeof note, "  (%zu rows)", table->RowCount());
    Print("Excel workbook of the VAT C found list", seconds, indexing, note);
  }
  return 0;
}
