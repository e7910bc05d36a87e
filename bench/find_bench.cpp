// Finding documents on the large generated card, next to the time it takes to index that card;
// then over every card of a folder of ten such cards (about 3 GB), indexing included, with its
// peak memory next to the largest card's size, and showing an entry of a card no longer in memory.
//   find_bench [DATA_FOLDER] [one-card]   (default: bench-data in the current folder; one-card
//   leaves out the ten cards, which take a few minutes to generate and read)
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "bench_support.h"
#include "common/cp1250.h"
#include "journal/card_selector.h"
#include "search/document_find.h"

namespace {

using ej::FindCriteria;

struct Query {
  const char* name;
  FindCriteria criteria;
};

FindCriteria With(const std::function<void(FindCriteria&)>& set) {
  FindCriteria criteria;
  set(criteria);
  return criteria;
}

uint64_t FolderBytes(const std::filesystem::path& folder) {
  uint64_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

// The largest card folder's bytes.
uint64_t LargestCard(const std::filesystem::path& folder) {
  uint64_t largest = 0;
  for (const auto& card : std::filesystem::directory_iterator(folder)) {
    largest = std::max(largest, FolderBytes(card.path()));
  }
  return largest;
}

// The label padded to 46 columns: printf pads bytes, and a Polish letter takes two.
std::string Label(std::string_view label) {
  size_t columns = 0;
  for (const char c : label) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(label) + std::string(columns < 46 ? 46 - columns : 0, ' ');
}

void OneCard(const std::filesystem::path& data) {
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  ej::CardSelector selector;
  const double indexing = ej::bench::BestSeconds(3, [&] { selector.Load(folder); });
  std::printf("%-46s %8.3f s\n", "indexing the large card (for comparison)", indexing);
  const ej::DateTime first = selector.SelectedCard()->FirstReportDate;
  const Query queries[] = {
      {"everything", {}},
      {"one month", With([&](auto& c) {
         c.FromDate = first;
         c.ToDate = ej::DateTime::FromDays(first.Days() + 30);
       })},
      {"totals 40.00 to 40.50", With([](auto& c) {
         c.TotalMin = ej::ParseAmount("40");
         c.TotalMax = ej::ParseAmount("40.5");
       })},
      {"21:00 to 08:30, past midnight", With([](auto& c) {
         c.TimeFrom = 21 * 60;
         c.TimeTo = 8 * 60 + 30;
       })},
      {"receipt numbers 1000 to 1500", With([](auto& c) {
         c.ReceiptFrom = 1000;
         c.ReceiptTo = 1500;
       })},
      {"all criteria but text", With([&](auto& c) {
         c.Kinds = {true, true, false, false};
         c.FromDate = first;
         c.TotalMax = ej::ParseAmount("100");
         c.TimeFrom = 9 * 60;
         c.TimeTo = 17 * 60;
         c.ReceiptFrom = 100;
       })},
      {"text SER", With([](auto& c) { c.Text = "SER"; })},
      {"text ŻÓŁTY", With([](auto& c) { c.Text = ej::Utf8ToCp1250("ŻÓŁTY"); })},
      {"text KASJER 1 (nearly every document)", With([](auto& c) { c.Text = "KASJER 1"; })},
      {"text and every other criterion", With([&](auto& c) {
         c.Text = ej::Utf8ToCp1250("PŁATNOŚCI");
         c.FromDate = first;
         c.TotalMin = ej::ParseAmount("50");
         c.TimeTo = 12 * 60;
       })},
  };
  for (const Query& query : queries) {
    size_t found = 0;
    const double seconds = ej::bench::BestSeconds(5, [&] {
      found =
          ej::FindDocuments(selector, ej::CardScope::kCard, {}, query.criteria, {})->Entries.size();
    });
    std::printf("%s %8.3f s  %5.1f %% of indexing  (%zu documents)\n", Label(query.name).c_str(),
                seconds, 100 * seconds / indexing, found);
  }
}

void TenCards(const std::filesystem::path& data) {
  const std::filesystem::path folder = ej::bench::TenLargeCardsFolder(data);
  const double gigabytes = static_cast<double>(FolderBytes(folder)) / 1e9;
  const uint64_t largest = LargestCard(folder);
  const Query queries[] = {
      {"every card, totals 40.00 to 40.50", With([](auto& c) {
         c.TotalMin = ej::ParseAmount("40");
         c.TotalMax = ej::ParseAmount("40.5");
       })},
      {"every card, every document", {}},
  };
  for (const Query& query : queries) {
    // Measured in a fresh process, for its peak; what only the process knows it prints itself.
    const ej::bench::Measured measured = ej::bench::RunIsolated([&] {
      ej::CardSelector selector;
      std::optional<ej::FoundDocuments> documents;
      const double seconds = ej::bench::BestSeconds(1, [&] {
        selector.Rescan(folder);
        documents =
            ej::FindDocuments(selector, ej::CardScope::kEveryRegister, {}, query.criteria, {});
      });
      const size_t foundBytes =
          documents->Entries.capacity() * sizeof(ej::FoundDocument) + documents->Ids.capacity();
      // The first card's day files were given back long ago: it is read again to show it.
      const double showing = ej::bench::BestSeconds(
          1, [&] { ej::FoundDocumentText(selector, documents->Entries.front()); });
      std::printf(
          "%-46s %8.3f s  %.2f s per GB of %.2f GB (two cores), %zu documents (%s of entries);\n"
          "%-46s %8.3f s\n",
          query.name, seconds, seconds / gigabytes, gigabytes, documents->Entries.size(),
          ej::bench::Megabytes(foundBytes).c_str(), "  showing an entry of a card no longer read",
          showing);
      std::fflush(stdout);
    });
    std::printf("%-46s %s = %.2f x the largest card (%s)\n", "  peak memory, entries included",
                ej::bench::Megabytes(measured.PeakGrowth).c_str(),
                static_cast<double>(measured.PeakGrowth) / static_cast<double>(largest),
                ej::bench::Megabytes(largest).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  OneCard(data);
  if (argc <= 2 || std::string_view(argv[2]) != "one-card") TenCards(data);
  return 0;
}
