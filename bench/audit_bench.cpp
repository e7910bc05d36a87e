// Checking the large generated card, next to the time it takes to index that card: the check of
// the indexed card alone, and the whole of what `ejcli audit` does (indexing, then the check).
//   audit_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <cstdio>

#include "bench_support.h"
#include "reports/card_audit.h"

int main(int argc, char** argv) {
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  ej::CardSelector selector;
  const double indexing = ej::bench::BestSeconds(3, [&] { selector.Load(folder); });
  const ej::CardPosition chosen{static_cast<size_t>(selector.SelectedEcrIndex()),
                                static_cast<size_t>(selector.SelectedCardPosition())};
  size_t findings = 0;
  const double checking = ej::bench::BestSeconds(3, [&] {
    findings = ej::AuditCards(selector, ej::CardScope::kCard, chosen)->Findings.size();
  });
  const double whole = ej::bench::BestSeconds(3, [&] {
    ej::CardSelector fresh;
    fresh.Rescan(folder);
    ej::AuditCards(fresh, ej::CardScope::kCard, {0, fresh.Registry()[0]->Cards.size() - 1});
  });
  std::printf("%-40s %7.3f s\n", "indexing the large card", indexing);
  std::printf("%-40s %7.3f s  %.2f x indexing  (%zu findings)\n", "checking the indexed card",
              checking, checking / indexing, findings);
  std::printf("%-40s %7.3f s  %.2f x indexing\n", "indexing and checking (ejcli audit)", whole,
              whole / indexing);
  return 0;
}
