/*
 * Generates folders on disk and reads them back through the journal parser. One test scans a
 * small-preset folder and checks that each kind of line the generator writes shows up in the
 * parsed reports and receipts. The other test checks that the seed alone fixes the output bytes.
 * Index builds a card's index and tallies into a Seen what the card's reports and receipts carry.
 */
#include "generator/journal_generator.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/text.h"
#include "journal/card_index.h"
#include "journal/card_registry.h"
#include "testing/temp_folder.h"

namespace ej::generator {
namespace {

using testing::TempFolder;

// What a parsed card shows of the generated line classes.
struct Seen {
  int Reports = 0, Unclosed = 0, Programmed = 0, CurrencyChanges = 0, RamResets = 0,
      GoodsDbChanges = 0, Hashes = 0, Receipts = 0, Cancelled = 0, NonFiscal = 0, Items = 0;
};

Seen Index(TSDCard& card) {
  BuildCardIndex(card);
  Seen seen;
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    ++seen.Reports;
    // A report whose date stayed zero had no daily report, which is the open last day.
    seen.Unclosed += report.Date.IsZero();
    seen.Programmed += report.VatRatesProgrammed;
    seen.CurrencyChanges += report.CurrencyChanged;
    seen.RamResets += report.RamResets;
    seen.GoodsDbChanges += report.GoodsDbChanges != 0;
    seen.Hashes += !report.Sha1Line.empty();
    for (const TReceipt& receipt : report.Receipts) {
      ++seen.Receipts;
      seen.Cancelled += receipt.Cancelled;
      seen.NonFiscal += receipt.NonFiscal;
      seen.Items += static_cast<int>(report.ItemsOf(receipt).size());
    }
  });
  return seen;
}

TEST(JournalGeneratorTest, SmallPresetParsesWithEveryLineClass) {
  TempFolder folder;
  const GeneratorOptions options = *PresetOptions("small");
  const GeneratedFolder generated = GenerateReportFolder(folder.Path(), options);
  // 2 registers x 2 cards x 24 days = 96 day files.
  EXPECT_EQ(generated.DayFiles, options.Registers * options.CardsPerRegister * options.DaysPerCard);

  std::vector<std::unique_ptr<TECR>> registry;
  ScanReportFolder(folder.Path(), registry);
  ASSERT_EQ(registry.size(), 2u);
  // Expects the first register listed to be the one built from "ABC12345678".
  EXPECT_EQ(registry[0]->EcrId, "ABC 12345678");
  Seen total;
  for (const auto& ecr : registry) {
    ASSERT_EQ(ecr->Cards.size(), 2u);
    auto status = [](const TSDCard& card) {
      const std::vector<std::string> history = card.History.Lines();
      // The card's status is taken from the second-to-last line of its history, trimmed.
      return std::string(Trim(history.at(history.size() - 2)));
    };
    EXPECT_EQ(status(*ecr->Cards.front()), Utf8ToCp1250("NOŚNIK ZAMKNIĘTY"));
    EXPECT_EQ(status(*ecr->Cards.back()), Utf8ToCp1250("NOŚNIK OTWARTY"));
    for (const auto& card : ecr->Cards) {
      const Seen seen = Index(*card);
      EXPECT_EQ(seen.Reports, options.DaysPerCard);
      total.Unclosed += seen.Unclosed;
      total.Programmed += seen.Programmed;
      total.CurrencyChanges += seen.CurrencyChanges;
      total.RamResets += seen.RamResets;
      total.GoodsDbChanges += seen.GoodsDbChanges;
      total.Cancelled += seen.Cancelled;
      total.NonFiscal += seen.NonFiscal;
      total.Items += seen.Items;
      total.Hashes += seen.Hashes;
    }
  }
  EXPECT_EQ(total.Unclosed, 2) << "the open day of each register's last card";
  EXPECT_EQ(total.Programmed, 3) << "each register's first day and one change of rates";
  EXPECT_EQ(total.CurrencyChanges, 1);
  // Day 3 of each register always carries a RAM reset; random draws can add more.
  EXPECT_GE(total.RamResets, 2);
  EXPECT_GT(total.GoodsDbChanges, 0);
  EXPECT_GT(total.Cancelled, 0);
  EXPECT_GT(total.NonFiscal, 0);
  // Each closed day ends with a SHA-1 line; the two open days have none.
  EXPECT_EQ(total.Hashes, generated.DayFiles - 2);
}

TEST(JournalGeneratorTest, SameSeedSameBytesOtherSeedOtherBytes) {
  TempFolder a, b, c;
  GeneratorOptions options = *PresetOptions("tiny");
  GenerateReportFolder(a.Path(), options);
  GenerateReportFolder(b.Path(), options);
  options.Seed = 2;
  GenerateReportFolder(c.Path(), options);
  // The second day file of the first card: 2014-03-02 is a Sunday and is skipped, so report 2 is
  // dated 03-03.
  const std::filesystem::path day = "ABC12345678.001/2014/03/03/0002.day";
  EXPECT_EQ(testing::ReadBytes(a.Path() / day), testing::ReadBytes(b.Path() / day));
  EXPECT_NE(testing::ReadBytes(a.Path() / day), testing::ReadBytes(c.Path() / day));
}

}  // namespace
}  // namespace ej::generator
