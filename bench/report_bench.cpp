// A full periodic report over every report number of the large generated card, short and full,
// next to the time it takes to index that card.
//   report_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <cstdio>

#include "bench_support.h"
#include "journal/card_index.h"
#include "journal/card_selector.h"
#include "reports/report_selection.h"

namespace {

struct CountingNotices : ej::Notifier {
  int count = 0;
  void Inform(std::string_view) override { ++count; }
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  ej::CardSelector selector;
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  const double indexing = ej::bench::BestSeconds(1, [&] { selector.Load(folder); });
  std::printf("%-44s %8.3f s\n", "indexing the card (for comparison)", indexing);

  CountingNotices notices;
  const ej::ReportEnvironment environment{{}, [] { return ej::DateTime(); }, notices};
  for (const bool full : {true, false}) {
    ej::ReportSearchInputs inputs;
    inputs.Selection = ej::ReportSelection::kByNumber;
    inputs.Full = full;
    // The card's last day is still open: the report ends at its last closed day.
    inputs.FromNumber = selector.Choices().FirstNumber();
    inputs.ToNumber = selector.Choices().LastClosedNumber();
    size_t lines = 0;
    const double seconds = ej::bench::BestSeconds(
        3, [&] { lines = ej::RunReportSearch(selector, inputs, environment)->size(); });
    std::printf(
        "%-44s %8.3f s  %5.1f %% of indexing  (%zu lines)\n",
        full ? "full periodic report, every closed day" : "short periodic report, every closed day",
        seconds, 100 * seconds / indexing, lines);
  }
  return notices.count == 0 ? 0 : 1;
}
