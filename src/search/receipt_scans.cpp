#include "search/receipt_scans.h"

#include <algorithm>

#include "common/platform/prefetch.h"
#include "search/item_tests.h"

namespace ej {
namespace {

// Admits a sale receipt with a sale line that the item test admits.
template <typename ItemTest>
class HasItem {
 public:
  explicit HasItem(ItemTest test) : test_(std::move(test)) {}
  void StartReport(const TReport& report) {
    report_ = &report;
    test_.StartReport(report);
  }
  bool operator()(const TReceipt& receipt) const {
    if (!IsSale(receipt)) return false;
    const std::span<const TItem> items = report_->ItemsOf(receipt);
    return std::any_of(items.begin(), items.end(),
                       [this](const TItem& item) { return test_(item); });
  }

 private:
  ItemTest test_;
  const TReport* report_ = nullptr;
};

// Admits the documents that `admits` admits, whatever the report.
template <bool (*admits)(const TReceipt&)>
struct DocumentTest {
  void StartReport(const TReport&) {}
  bool operator()(const TReceipt& receipt) const { return admits(receipt); }
};

bool IsNonFiscal(const TReceipt& receipt) { return receipt.NonFiscal; }
bool IsCancelled(const TReceipt& receipt) { return receipt.Cancelled; }

// Calls found(report, y, m, d, r, positions) for every report with documents in the range that
// `admit` admits, with their positions in the report, in index order.
template <typename Admit, typename Found>
void ForEachAdmitted(const TSDCard& card, const SearchRange& range, Admit& admit, Found&& found) {
  std::vector<uint32_t> positions;
  ForEachReport(card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t r) {
    if (!range.AdmitsReportOf(report)) return;
    admit.StartReport(report);
    positions.clear();
    for (size_t k = 0; k < report.Receipts.size(); ++k) {
      const TReceipt& receipt = report.Receipts[k];
      if (range.AdmitsDocument(receipt) && admit(receipt)) {
        positions.push_back(static_cast<uint32_t>(k));
      }
    }
    if (!positions.empty()) found(report, y, m, d, r, positions);
  });
}

// Appends the entries of a report's admitted documents, at `positions` in the report. The IDs lie
// in the day file, lines apart: each is asked for a few entries ahead.
void AppendEntries(const CardScope& scope, const TReport& report, size_t y, size_t m, size_t d,
                   size_t r, const std::vector<uint32_t>& positions,
                   std::vector<FoundView>& entries) {
  constexpr size_t kAhead = 8;
  auto idAt = [&](size_t i) {
    return report.TextAt(report.Receipts[positions[i]].ReceiptId).data();
  };
  for (size_t i = 0; i < std::min(kAhead, positions.size()); ++i) Prefetch(idAt(i));
  for (size_t i = 0; i < positions.size(); ++i) {
    if (i + kAhead < positions.size()) Prefetch(idAt(i + kAhead));
    const uint32_t k = positions[i];
    entries.emplace_back(TReceiptView(scope.EcrIndex, scope.CardIndex, static_cast<int32_t>(y),
                                      static_cast<int32_t>(m), static_cast<int32_t>(d),
                                      static_cast<int32_t>(r), static_cast<int32_t>(k),
                                      report.ReceiptIdOf(report.Receipts[k])));
  }
}

template <typename Admit>
void FindReceipts(const SearchContext& context, const SearchRange& range, Admit admit,
                  FoundList& list) {
  CheckRange(range, context.Messages);
  list.Clear();
  const CardScope scope = SelectedScope(context.Selector);
  if (scope.Card == nullptr) return;
  // Counted first: 300,000 entries are then gathered without ever growing their list.
  size_t count = 0;
  ForEachAdmitted(*scope.Card, range, admit,
                  [&](auto&&, auto, auto, auto, auto, const std::vector<uint32_t>& positions) {
                    count += positions.size();
                  });
  std::vector<FoundView> entries;
  entries.reserve(count);
  ForEachAdmitted(*scope.Card, range, admit, [&](const TReport& report, const auto&... at) {
    AppendEntries(scope, report, at..., entries);
  });
  list.OfferAll(std::move(entries));
}

}  // namespace

void FindVATReceiptsInPeriod(const SearchContext& context, char letter, FoundList& list,
                             DateTime from, DateTime to) {
  FindReceipts(context, SearchRange::Period(from, to), HasItem(VatTest(letter)), list);
}
void FindVATReceiptsInReportRange(const SearchContext& context, char letter, int32_t from,
                                  int32_t to, FoundList& list) {
  FindReceipts(context, SearchRange::Numbers(from, to), HasItem(VatTest(letter)), list);
}

void FindNamedReceiptsInPeriod(const SearchContext& context, std::string_view name, FoundList& list,
                               DateTime from, DateTime to) {
  FindReceipts(context, SearchRange::Period(from, to), HasItem(NamedTest(name)), list);
}
void FindNamedReceiptsInReportRange(const SearchContext& context, std::string_view name,
                                    int32_t from, int32_t to, FoundList& list) {
  FindReceipts(context, SearchRange::Numbers(from, to), HasItem(NamedTest(name)), list);
}

void FindNamePartReceiptsInPeriod(const SearchContext& context, std::string_view name,
                                  FoundList& list, DateTime from, DateTime to) {
  FindReceipts(context, SearchRange::Period(from, to), HasItem(NamePartTest(name)), list);
}
void FindNamePartReceiptsInReportRange(const SearchContext& context, std::string_view name,
                                       int32_t from, int32_t to, FoundList& list) {
  FindReceipts(context, SearchRange::Numbers(from, to), HasItem(NamePartTest(name)), list);
}

void FindNamedVATReceiptsInPeriod(const SearchContext& context, char letter, std::string_view name,
                                  DateTime from, DateTime to, FoundList& list) {
  FindReceipts(context, SearchRange::Period(from, to), HasItem(NamedVatTest(letter, name)), list);
}
void FindNamedVATReceiptsInReportRange(const SearchContext& context, char letter,
                                       std::string_view name, int32_t from, int32_t to,
                                       FoundList& list) {
  FindReceipts(context, SearchRange::Numbers(from, to), HasItem(NamedVatTest(letter, name)), list);
}

void FindNonFiscalInPeriod(const SearchContext& context, FoundList& list, DateTime from,
                           DateTime to) {
  FindReceipts(context, SearchRange::Period(from, to), DocumentTest<IsNonFiscal>(), list);
}
void FindNonFiscalInReportRange(const SearchContext& context, int32_t from, int32_t to,
                                FoundList& list) {
  FindReceipts(context, SearchRange::Numbers(from, to), DocumentTest<IsNonFiscal>(), list);
}

void FindCancelledInPeriod(const SearchContext& context, FoundList& list, DateTime from,
                           DateTime to) {
  FindReceipts(context, SearchRange::Period(from, to), DocumentTest<IsCancelled>(), list);
}
void FindCancelledInReportRange(const SearchContext& context, int32_t from, int32_t to,
                                FoundList& list) {
  FindReceipts(context, SearchRange::Numbers(from, to), DocumentTest<IsCancelled>(), list);
}

}  // namespace ej
