// Every item-search criterion over the whole large generated card, next to the time it takes to
// index that card.
//   search_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <cstdio>

#include "bench_support.h"
#include "common/cp1250.h"
#include "journal/card_selector.h"
#include "search/item_search.h"

namespace {

// One labelled set of search inputs; main fills in both the date range and the number range of
// every entry before timing it, so the table below only chooses the criterion, the name and how it
// is matched.
struct Criterion {
  const char* name;
  ej::ItemSearchInputs inputs;
};

// Every set gets the VAT letter 'C', and its name text is passed through Utf8ToCp1250, so names
// such as "CHLEB ZWYKŁY" can be written in UTF-8 here.
ej::ItemSearchInputs Inputs(ej::ItemCriterion criterion, bool byNumbers, const char* nameUtf8,
                            ej::NameMode mode = ej::NameMode::kFullName, bool listing = false) {
  ej::ItemSearchInputs in;
  in.Criterion = criterion;
  in.ByNumbers = byNumbers;
  in.NameText = ej::Utf8ToCp1250(nameUtf8);
  in.Mode = mode;
  in.Listing = listing;
  in.VatLetter = 'C';
  return in;
}

}  // namespace

int main(int argc, char** argv) {
  using ej::ItemCriterion;
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  ej::CardSelector selector;
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  // Indexing is timed once, and the card it selects is the one every search runs on; its time is
  // also the divisor of each percentage printed below.
  const double indexing = ej::bench::BestSeconds(1, [&] { selector.Load(folder); });
  const ej::TSDCard& card = *selector.SelectedCard();
  std::printf("%-44s %8.3f s\n", "indexing the card (for comparison)", indexing);

  Criterion criteria[] = {
      {"VAT letter C, period", Inputs(ItemCriterion::kVat, false, "")},
      {"VAT letter C, numbers", Inputs(ItemCriterion::kVat, true, "")},
      {"exact name, period", Inputs(ItemCriterion::kItemName, false, "CHLEB ZWYKŁY")},
      {"name part, numbers",
       Inputs(ItemCriterion::kItemName, true, "MLEKO", ej::NameMode::kConstName)},
      {"name and VAT letter, period", Inputs(ItemCriterion::kItemVat, false, "JABŁKA")},
      {"cancelled receipts, period", Inputs(ItemCriterion::kCancelled, false, "")},
      {"non-fiscal documents, numbers", Inputs(ItemCriterion::kNonFiscal, true, "")},
      {"reports, period", Inputs(ItemCriterion::kReports, false, "")},
      {"listing of an exact name, period",
       Inputs(ItemCriterion::kItemName, false, "CHLEB ZWYKŁY", ej::NameMode::kFullName, true)},
      {"listing of a name part, numbers",
       Inputs(ItemCriterion::kItemName, true, "SER", ej::NameMode::kConstName, true)},
  };
  // One context serves every criterion, so each search runs on the card loaded above.
  const ej::SearchContext context{selector, {}};
  for (Criterion& criterion : criteria) {
    criterion.inputs.FromDate = card.FirstReportDate;
    // The card's last day is still open (its report date is 0): search ten years from the first.
    criterion.inputs.ToDate = ej::DateTime::FromDays(card.FirstReportDate.Days() + 3650);
    criterion.inputs.FromNumber = 0;
    // 1 << 30 is 1,073,741,824, so a search by numbers covers every report from number 0.
    criterion.inputs.ToNumber = 1 << 30;
    size_t found = 0;
    // Best of seven runs of the same inputs; found is overwritten on each run, so it holds the
    // count of the last one.
    const double seconds = ej::bench::BestSeconds(7, [&] {
      const auto result = ej::RunItemSearch(context, criterion.inputs);
      // Entries and listing lines are added together, so found-entry searches and listing searches
      // each print one figure.
      found = result->Entries.size() + result->ListingLines.size();
    });
    // For example, 0.5 s of searching against 2.0 s of indexing prints 25.0 %.
    std::printf("%-44s %8.3f s  %5.1f %% of indexing  (%zu entries or lines)\n", criterion.name,
                seconds, 100 * seconds / indexing, found);
  }
  return 0;
}
