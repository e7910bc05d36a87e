// Statistics, the export and an Excel workbook on the large generated card, next to the time it
// takes to index that card: every statistics view of the indexed card, the export (indexing
// included, as ejcli export does it) in both formats, and the 325,655 receipts a VAT letter C
// search finds as text, CSV, JSON and an Excel workbook.
//   tables_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "bench_support.h"
#include "output/incremental_export.h"
#include "output/journal_export.h"
#include "output/table_writers.h"
#include "output/xlsx_writer.h"
#include "reports/sales_statistics.h"
#include "search/item_search.h"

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
       {std::pair{ej::TableFormat::kCsv, "export as CSV, indexing included"},
        std::pair{ej::TableFormat::kJson, "export as JSON Lines, indexing included"}}) {
    const double seconds = ej::bench::BestSeconds(3, [&] {
      ej::CardSelector fresh;
      fresh.Rescan(folder);
      ej::ExportJournal(fresh, ej::CardScope::kCard, {0, fresh.Registry()[0]->Cards.size() - 1},
                        out, format);
    });
    Print(name, seconds, indexing);
  }

  // The incremental export: everything once, then one day file more. A run lists every day
  // file of the card and reads only the new one.
  {
    const std::filesystem::path batches = data / "incremental";
    std::filesystem::remove_all(batches);
    ej::CardSelector scanned;
    const double scan = ej::bench::BestSeconds(3, [&] { scanned.Rescan(folder); });
    const auto now = ej::DateTime::FromDateAndTime(2026, 12, 12, 21, 0);
    std::string first;
    const double everything = ej::bench::BestSeconds(1, [&] {
      first = ej::ExportIncrementally(scanned, ej::CardScope::kEveryRegister, {}, batches,
                                      ej::TableFormat::kCsv, now)
                  .Batch;
    });
    Print("incremental export, first run", everything, indexing);
    // One day file left out of the list, as if it closed since: the next run exports it alone.
    const std::filesystem::path list = batches / "exported.tsv";
    std::string listed;
    {
      std::ifstream in(list, std::ios::binary);
      listed.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string shorter = listed.substr(0, listed.rfind('\n', listed.size() - 2) + 1);
    double oneDay = 1e100;
    for (int run = 0; run < 3; ++run) {
      std::ofstream(list, std::ios::binary | std::ios::trunc) << shorter;
      for (const auto& entry : std::filesystem::directory_iterator(batches)) {
        if (entry.is_directory() && entry.path().filename() != first) {
          std::filesystem::remove_all(entry.path());
        }
      }
      oneDay = std::min(oneDay, ej::bench::BestSeconds(1, [&] {
                          ej::ExportIncrementally(scanned, ej::CardScope::kEveryRegister, {},
                                                  batches, ej::TableFormat::kCsv, now);
                        }));
    }
    std::printf("%-44s %7.3f s  (goal: under 0.050 s beyond the %.3f s scan of the folder)\n",
                "incremental export of one new day, in all", oneDay, scan);
    std::filesystem::remove_all(batches);
  }

  // The VAT C found list (325,655 receipts) in every table format, through the writer the
  // export uses, and as an Excel workbook.
  ej::ItemSearchInputs inputs;
  inputs.Criterion = ej::ItemCriterion::kVat;
  inputs.VatLetter = 'C';
  inputs.FromDate = selector.Choices().Period.FromDate;
  inputs.ToDate = selector.Choices().Period.ToDate;
  const ej::SearchContext context{selector, {}};
  const auto result = ej::RunItemSearch(context, inputs);
  const auto table = ej::ItemSearchTable(context, inputs, *result);
  char note[64];
  std::snprintf(note, sizeof note, "  (%zu rows)", table->RowCount());
  for (const ej::TableFormat format :
       {ej::TableFormat::kText, ej::TableFormat::kCsv, ej::TableFormat::kJson}) {
    const double seconds = ej::bench::BestSeconds(3, [&] {
      std::ofstream file(out / "found", std::ios::binary | std::ios::trunc);
      ej::WriteTable(*table, file, format, ej::TextEncoding::kUtf8);
    });
    const std::string what = "VAT C found list as " + std::string(ej::kTableFormats.NameOf(format));
    Print(what.c_str(), seconds, indexing, note);
  }
  if (ej::XlsxAvailable()) {
    const double seconds =
        ej::bench::BestSeconds(1, [&] { ej::WriteTableXlsx(*table, out / "found.xlsx"); });
    Print("Excel workbook of the VAT C found list", seconds, indexing, note);
  }
  return 0;
}
