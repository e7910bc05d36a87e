/*
 * Builds report folders from a named preset or from explicit options. Each register gets its own
 * random stream and RegisterState. Each of its card folders is filled day by day through a
 * DayWriter and then given a Historia.dat listing the cards so far. Dates, day indexes, report
 * numbers and the month's report count carry on across a register's cards. The first register
 * switches VAT rates halfway through its days and the last switches currency two thirds in, so a
 * one-register folder gets both. WriteFile throws on a failed write, which stops generation part
 * way.
 */
#include "generator/journal_generator.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "generator/card_history.h"
#include "generator/day_writer.h"
#include "generator/printout_lines.h"
#include "generator/products.h"
#include "generator/random.h"

namespace ej::generator {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("Cannot write \"" + path.string() + "\"");
}

// The register count is capped at the number of these IDs.
const char* const kRegisterIds[] = {"ABC12345678", "BDE20140001", "KLM00012345", "XYZ98765432"};

}  // namespace

std::optional<GeneratorOptions> PresetOptions(std::string_view name) {
  GeneratorOptions options;
  if (name == "tiny") {
    // Other fields keep their defaults: one register with one card.
    options.DaysPerCard = 6;
    options.ReceiptsPerDay = 6;
  } else if (name == "small") {
    options.Registers = 2;
    options.CardsPerRegister = 2;
    options.DaysPerCard = 24;
    options.ReceiptsPerDay = 16;
  } else if (name == "small-service") {
    options.Registers = 2;
    options.CardsPerRegister = 2;
    options.DaysPerCard = 24;
    options.ReceiptsPerDay = 16;
    options.ServiceVisits = true;
  } else if (name == "medium") {
    options.Registers = 2;
    options.CardsPerRegister = 2;
    options.DaysPerCard = 150;
    options.ReceiptsPerDay = 60;
  } else if (name == "large") {
    options.DaysPerCard = 940;
    options.ReceiptsPerDay = 425;
    options.StartYear = 2013;
    options.StartMonth = 1;
  } else {
    return std::nullopt;
  }
  return options;
}

GeneratedFolder GenerateReportFolder(const std::filesystem::path& folder,
                                     const GeneratorOptions& options) {
  const std::vector<Product> products = Products();
  const int registerIds = static_cast<int>(std::size(kRegisterIds));
  if (options.Registers < 1 || options.Registers > registerIds || options.CardsPerRegister < 1 ||
      options.CardsPerRegister > 999 || options.DaysPerCard < 1 || options.ReceiptsPerDay < 1) {
    throw std::invalid_argument("generator options out of range");
  }
  GeneratedFolder result;
  for (int r = 0; r < options.Registers; ++r) {
    // Seeding from Seed and the register index makes one seed always give the same bytes and keeps
    // registers from sharing a stream.
    Random random(options.Seed * 1000003 + static_cast<uint64_t>(r));
    RegisterState reg;
    reg.FolderBase = kRegisterIds[r];
    // Turns "ABC12345678" into "ABC 12345678".
    reg.EcrId = reg.FolderBase.substr(0, 3) + " " + reg.FolderBase.substr(3);
    const int registerDays = options.CardsPerRegister * options.DaysPerCard;
    // For the small preset, registerDays is 48: register 0 changes rates on day 24, and the last
    // register (register 1) changes currency on day 32.
    reg.RatesChangeDay = r == 0 ? registerDays / 2 : -1;
    reg.CurrencyChangeDay = r == options.Registers - 1 ? registerDays * 2 / 3 : -1;
    // A register that will change rates starts on the old table.
    if (reg.RatesChangeDay >= 0) reg.Rates = &kOldRates;

    DateTime date = DateTime::FromDate(options.StartYear, options.StartMonth, options.StartDay);
    reg.CurrencySince = date;
    std::vector<CardSpan> cards;
    int monthReports = 0;
    int day = 0;
    for (int c = 1; c <= options.CardsPerRegister; ++c) {
      const std::filesystem::path card = folder / (reg.FolderBase + "." + Digits(c, 3));
      // Report numbers run on from the previous card; the last report and date are filled in as
      // days are written.
      CardSpan span{reg.ReportNumber + 1, 0, date, date};
      for (int d = 0; d < options.DaysPerCard; ++d, ++day) {
        // Advances one day only, onto the Monday.
        if (IsSunday(date)) date = AddDays(date, 1);  // closed on Sundays
        if (options.ServiceVisits && d == options.DaysPerCard / 2) {
          // Floored at 0. Later days then repeat report numbers already used on this card, each in
          // its own day folder.
          reg.ReportNumber = std::max(0, reg.ReportNumber - 3);
          reg.Nip = "NIP: 525-000-" + Digits(10 + c, 2) + "-" + Digits(40 + day % 50, 2);
        }
        DayWriter writer(reg, random, products, date);
        // The day's report number is set before writing, because DailyReport and the file name
        // both read it.
        ++reg.ReportNumber;
        if (day == 0 || day == reg.RatesChangeDay) {
          // The table is switched before VatProgramming so that the new rates are the ones
          // printed.
          if (day == reg.RatesChangeDay) reg.Rates = &kRates;
          writer.VatProgramming();
        }
        if (day > 0 && date.Day() <= 2 && monthReports > 0) {
          writer.SetMonthReports(monthReports);
          // For example, 2014-04-01 gives monthEnd 2014-03-31, and the start is 03-31 plus (1 -
          // 31) days, which is 03-01.
          const DateTime monthEnd = AddDays(date, -date.Day());
          writer.MonthlyReport(AddDays(monthEnd, 1 - monthEnd.Day()), monthEnd);
          monthReports = 0;
        }
        if (day == reg.CurrencyChangeDay) {
          writer.SetCurrencyChanged(reg.Currency);
          reg.Currency = "EUR";
          reg.CurrencySince = date;
          // From this day on, prices are 25 percent of the PLN price.
          reg.PriceScale = 25;
        }
        const int spread = options.ReceiptsPerDay / 3;
        // For example, ReceiptsPerDay 16 gives spread 5, so 11 plus a Below(11) draw, never less
        // than 1.
        const int receipts =
            std::max(1, options.ReceiptsPerDay - spread + random.Below(2 * spread + 1));
        writer.Documents(receipts);
        const bool open = c == options.CardsPerRegister && d + 1 == options.DaysPerCard;
        // The last day of the last card stays open with no daily report. The PerMille draw runs
        // before the day == 3 check, so the random stream does not depend on the day; day 3 always
        // gets a RAM reset.
        if (!open) writer.DailyReport(random.PerMille(5) || day == 3);
        ++monthReports;
        const std::string text = writer.TakeText();
        // The path is card/yyyy/MM/dd/NNNN.day, named by the day's report number.
        WriteFile(card / FormatDateTime("yyyy", date) / FormatDateTime("MM", date) /
                      FormatDateTime("dd", date) / (Digits(reg.ReportNumber, 4) + ".day"),
                  text);
        ++result.DayFiles;
        result.Bytes += text.size();
        span.LastReport = reg.ReportNumber;
        span.LastDate = date;
        date = AddDays(date, 1);
      }
      cards.push_back(span);
      // Rewritten for each card with every card so far; only the final card's history shows its
      // last card as open.
      WriteFile(card / "Historia.dat", HistoryText(reg, cards, c == options.CardsPerRegister));
    }
  }
  return result;
}

}  // namespace ej::generator
