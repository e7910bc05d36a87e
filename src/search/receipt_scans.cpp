#include "search/receipt_scans.h"

#include "common/platform/prefetch.h"

namespace ej {
namespace {

// A report with documents found, and where it lies.
struct ReportHit {
  const TReport* Report;
  ReportPosition At;
};

// A document found: its report among the ReportHits, and its place in the report.
struct DocumentHit {
  uint32_t Report;
  uint32_t Document;
};

TReceiptView ViewOf(const ChosenCard& scope, const ReportHit& hit, uint32_t document) {
  const TReport& report = *hit.Report;
  return TReceiptView(scope.EcrIndex, scope.CardIndex, static_cast<int32_t>(hit.At.Year),
                      static_cast<int32_t>(hit.At.Month), static_cast<int32_t>(hit.At.Day),
                      static_cast<int32_t>(hit.At.Report), static_cast<int32_t>(document),
                      report.ReceiptIdOf(report.Receipts[document]));
}

}  // namespace

void FindReceipts(const SearchContext& context, const SearchRange& range, DocumentTest test,
                  FoundList& list) {
  CheckRange(range, context.Messages);
  list.Clear();
  const ChosenCard scope = ChosenCardOf(context.Selector);
  if (scope.Card == nullptr) return;

  // The walk notes the documents found in a few bytes each; the entries are then made at their
  // exact number, without growing a list of 300,000 entries.
  std::vector<ReportHit> reports;
  std::vector<DocumentHit> documents;
  ForEachReport(*scope.Card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t r) {
    if (!range.AdmitsReportOf(report)) return;
    test.StartReport(report);
    const size_t before = documents.size();
    for (size_t k = 0; k < report.Receipts.size(); ++k) {
      const TReceipt& receipt = report.Receipts[k];
      if (range.AdmitsDocument(receipt) && test.Admits(report, receipt)) {
        documents.push_back({static_cast<uint32_t>(reports.size()), static_cast<uint32_t>(k)});
      }
    }
    if (documents.size() > before) reports.push_back({&report, {y, m, d, r}});
  });

  // The IDs lie in the day files, lines apart: each is asked for a few entries ahead, so that
  // reading it does not wait.
  constexpr size_t kAhead = 8;
  auto idAt = [&](size_t i) {
    const TReport& report = *reports[documents[i].Report].Report;
    return report.TextAt(report.Receipts[documents[i].Document].ReceiptId).data();
  };
  std::vector<FoundView> found;
  found.reserve(documents.size());
  for (size_t i = 0; i < documents.size(); ++i) {
    if (i + kAhead < documents.size()) Prefetch(idAt(i + kAhead));
    found.emplace_back(ViewOf(scope, reports[documents[i].Report], documents[i].Document));
  }
  list.OfferAll(std::move(found));
}

}  // namespace ej
