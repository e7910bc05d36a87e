#include "generator/journal_generator.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/cp1250.h"
#include "common/date_time.h"
#include "common/text.h"
#include "journal/markers.h"

namespace ej::generator {
namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  bool PerMille(int chance) { return Below(1000) < chance; }

 private:
  uint64_t state_;
};

std::string Cp(std::string_view utf8) { return Utf8ToCp1250(utf8); }

// Money in hundredths: "12.34", "-0.50".
std::string Money(int64_t cents) {
  const int64_t magnitude = cents < 0 ? -cents : cents;
  std::string text = std::to_string(magnitude / 100) + ".";
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return cents < 0 ? "-" + text : text;
}

std::string Digits(int64_t value, int width) {
  std::string text = std::to_string(value);
  return text.size() < static_cast<size_t>(width) ? std::string(width - text.size(), '0') + text
                                                  : text;
}

// `left`, blanks, `right`: 42 bytes unless the two do not fit with one blank between them.
std::string Pad(std::string_view left, std::string_view right) {
  const size_t used = left.size() + right.size();
  const size_t gap = used < static_cast<size_t>(kLineWidth) ? kLineWidth - used : 1;
  std::string line(left);
  line.append(gap, ' ');
  line += right;
  return line;
}

std::string DashRule() { return " " + std::string(kDashes40) + " "; }

std::string DateText(DateTime date) { return FormatDateTime("dd-MM-yyyy", date); }

DateTime AddDays(DateTime date, int64_t days) { return DateTime::FromDays(date.Days() + days); }

// Day 0, 30.12.1899, was a Saturday.
bool IsSunday(DateTime date) { return date.Days() % 7 == 1; }

std::string Hex(Random& random, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < digits; ++i) text += kHex[random.Below(16)];
  return text;
}

struct Product {
  std::string Name;  // Windows-1250
  int64_t PriceCents;
  char Letter;
  bool Weighed;
};

std::vector<Product> Products() {
  const struct {
    const char* name;
    int64_t price;
    char letter;
    bool weighed;
  } table[] = {
      {"CHLEB ZWYKŁY", 349, 'C', false},
      {"BUŁKA KAJZERKA", 45, 'C', false},
      {"MLEKO 3.2% 1L", 319, 'C', false},
      {"MASŁO EKSTRA 200G", 699, 'C', false},
      {"JAJA ŚWIEŻE M 10 SZT", 899, 'C', false},
      {"CUKIER BIAŁY 1KG", 429, 'C', false},
      {"KAWA MIELONA 250G", 1599, 'A', false},
      {"HERBATA CZARNA 100 TOREBEK", 1299, 'A', false},
      {"WODA MINERALNA 1.5L", 199, 'A', false},
      {"SER ŻÓŁTY GOUDA", 2999, 'C', true},
      {"SZYNKA KONSERWOWA", 3499, 'C', true},
      {"POMIDORY", 899, 'C', true},
      {"JABŁKA", 399, 'C', true},
      {"ZIEMNIAKI", 249, 'C', true},
      {"PIWO JASNE 0.5L", 349, 'A', false},
      {"SOK POMARAŃCZOWY 1L", 549, 'A', false},
      {"CZEKOLADA GORZKA 100G", 599, 'A', false},
      {"PŁYN DO NACZYŃ 1L", 799, 'A', false},
      {"PAPIER TOALETOWY 8 ROLEK", 1499, 'A', false},
      {"KSIĄŻKA DLA DZIECI", 2490, 'D', false},
      {"USŁUGA POCZTOWA", 650, 'E', false},
      {"PIEROGI RUSKIE 1KG", 1899, 'B', false},
      {"MIESZANKA KOMPOTOWA MROŻONA 450G", 699, 'B', false},
      {"OLEJ RZEPAKOWY Z PIERWSZEGO TŁOCZENIA 1L", 999, 'C', false},
      {"SAŁATKA WARZYWNA Z MAJONEZEM", 1290, 'B', true},
      {"KIEŁBASA ŚLĄSKA", 2290, 'C', true},
  };
  std::vector<Product> products;
  for (const auto& row : table)
    products.push_back({Cp(row.name), row.price, row.letter, row.weighed});
  return products;
}

struct VatRate {
  char Letter;
  int Hundredths;  // 2300 is 23.00 %
  bool Exempt;
};
using RateTable = std::vector<VatRate>;

const RateTable kRates = {
    {'A', 2300, false}, {'B', 800, false}, {'C', 500, false}, {'D', 0, false}, {'E', 0, true}};
const RateTable kOldRates = {
    {'A', 2200, false}, {'B', 700, false}, {'C', 300, false}, {'D', 0, false}, {'E', 0, true}};

std::string RateLine(const VatRate& rate) {
  if (rate.Exempt) return CenterText(std::string(1, rate.Letter) + " SP.ZW.PTU");
  return Pad(std::string("PTU ") + rate.Letter, Money(rate.Hundredths) + "%");
}

// Everything that runs on across the days of one register.
struct RegisterState {
  std::string EcrId;       // "ABC 12345678"
  std::string FolderBase;  // "ABC12345678"
  int ReportNumber = 0;
  std::string Nip = "NIP: 525-000-11-22";
  int PrintNumber = 0;
  int ReceiptNumber = 0;  // receipts are numbered on across days and cards
  const RateTable* Rates = &kRates;
  std::string Currency = "PLN";
  DateTime CurrencySince;
  int CurrencyChangeDay = -1;  // register day index, -1 for none
  int RatesChangeDay = -1;
  int64_t PriceScale = 100;  // percent of the PLN price
};

// One fiscal day of one register, written line by line into `text`.
class DayWriter {
 public:
  DayWriter(RegisterState& reg, Random& random, const std::vector<Product>& products, DateTime date)
      : reg_(reg), random_(random), products_(products), date_(date) {}

  void Line(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }

  std::string TakeText() { return std::move(text_); }

  void VatProgramming() {
    Header();
    Line(CenterText(marker::kProgramming.view()));
    Line(CenterText(marker::kVatRates.view()));
    Line(DashRule());
    for (const VatRate& rate : *reg_.Rates) Line(RateLine(rate));
    Line(DashRule());
    Line("");
  }

  void MonthlyReport(DateTime from, DateTime to) {
    Header();
    Line(CenterText(Cp("KOPIA ELEKTRONICZNA")));
    Line(CenterText(marker::kReportHeading.view()));
    Line(CenterText(marker::kMonthly.view()));
    Line(DashRule());
    Line(Pad("OD", DateText(from)));
    Line(Pad("DO", DateText(to)));
    Line(Pad(Cp("LICZBA RAPORTÓW DOBOWYCH"), std::to_string(monthReports_)));
    Line(DashRule());
    Line("");
  }

  void Documents(int receipts) {
    for (int i = 0; i < receipts; ++i) {
      minute_ = 8 * 60 + i * 12 * 60 / (receipts + 1);
      if (random_.PerMille(30)) NonFiscal();
      FiscalReceipt(random_.PerMille(20));
    }
  }

  void DailyReport(bool ramReset) {
    Header();
    Line(CenterText(Cp("KOPIA ELEKTRONICZNA")));
    Line(CenterText(marker::kReportHeading.view()));
    Line(CenterText(marker::kDaily.view()));
    Line(DashRule());
    Line(Pad(DateText(date_), "Nr " + Digits(reg_.ReportNumber, 4)));
    for (const VatRate& rate : *reg_.Rates) Line(RateLine(rate));
    Line(DashRule());
    Totals();
    Line(DashRule());
    Line(Pad(Cp("LICZBA PARAGONÓW"), std::to_string(receiptCount_)));
    Line(Pad(Cp("PARAGONY ANULOWANE"), std::to_string(cancelledCount_)));
    Line(Pad(Cp("WARTOŚĆ PARAGONÓW ANULOWANYCH"), Money(cancelledCents_)));
    Line(Pad(Cp("LICZBA WYDRUKÓW NIEFISKALNYCH"), std::to_string(nonFiscalCount_)));
    Line(DashRule());
    if (currencyChanged_)
      Line(Pad(marker::kCurrencyChange.view(), previousCurrency_ + "->" + reg_.Currency));
    Line(Pad(Cp("WALUTA EWIDENCYJNA"), reg_.Currency));
    Line(Pad(Cp("OBOWIĄZUJE OD"), DateText(reg_.CurrencySince)));
    if (ramReset) Line(Pad(marker::kRamReset.view(), DateText(date_)));
    if (random_.PerMille(50))
      Line(Pad(marker::kGoodsDbChange.view(), std::to_string(1 + random_.Below(40))));
    Line(Pad(marker::kMemoryFill.view(), Money(1 + reg_.ReportNumber * 100 / 1830) + "%"));
    Line(Pad(Cp("  WOLNYCH RAPORTÓW DOBOWYCH"), std::to_string(1830 - reg_.ReportNumber % 1830)));
    Line(DashRule());
    Line(CenterText(marker::kControlNumber.view()));
    Line(CenterText(Hex(random_, 12)));
    Line(Pad(DateText(date_), "21:" + Digits(random_.Below(60), 2)));
    // The last five lines.
    Line(CenterText(marker::kSha1.view()));
    Line("#" + Hex(random_, 40));
    Line(Pad("#0001 KIEROWNIK", "21:30"));
    Line(CenterText(reg_.EcrId));
    Line(Pad(Cp("NR UNIK."), reg_.FolderBase));
  }

  void SetMonthReports(int count) { monthReports_ = count; }
  void SetCurrencyChanged(std::string previous) {
    currencyChanged_ = true;
    previousCurrency_ = std::move(previous);
  }

 private:
  std::string Time() const { return Digits(minute_ / 60, 2) + ":" + Digits(minute_ % 60, 2); }

  // Seller lines, the NIP line and the date line with the next print number.
  void Header() {
    Line(CenterText(Cp("SKLEP SPOŻYWCZY \"POD LIPĄ\"")));
    Line(CenterText(Cp("ul. Lipowa 5, 00-950 Warszawa")));
    Line(CenterText(reg_.Nip));
    Line(Pad(DateText(date_), std::to_string(++reg_.PrintNumber)));
  }

  void NonFiscal() {
    ++nonFiscalCount_;
    Header();
    Line(CenterText(marker::kNonFiscal.view()));
    Line(CenterText(random_.Below(2) ? Cp("WPŁATA DO KASY") : Cp("WYPŁATA Z KASY")));
    Line(Pad(Cp("GOTÓWKA"), Money(100 * (10 + random_.Below(200)))));
    Line(CenterText(marker::kNonFiscal.view()));
    Line(Pad("#1 KASJER 1", Time()));
    Line(Pad(Cp("NR UNIK."), reg_.FolderBase));
    Line("");
  }

  struct Sale {
    int64_t Cents;
    char Letter;
  };

  // Writes one item (and maybe its adjustment and a correction) into the item block; returns
  // the sale it adds, or a zero sale when it was corrected away.
  Sale Item(bool noteSeen) {
    const Product& product = products_[random_.Below(static_cast<int>(products_.size()))];
    const int64_t price = std::max<int64_t>(1, product.PriceCents * reg_.PriceScale / 100);
    int64_t milli = product.Weighed ? 100 + random_.Below(1900)
                                    : 1000 * (1 + random_.Below(random_.PerMille(800) ? 1 : 6));
    const std::string quantity = product.Weighed ? Money(milli / 10) + std::to_string(milli % 10)
                                                 : std::to_string(milli / 1000);
    const int64_t cents = (price * milli + 500) / 1000;
    const std::string qp = quantity + "x" + Money(price);
    const std::string value = Money(cents) + " " + product.Letter;

    std::vector<std::string> lines;
    const std::string oneLine = Pad(product.Name + " " + qp, value);
    const int shape = random_.Below(10);
    if (oneLine.size() == static_cast<size_t>(kLineWidth) && shape < 7) {
      lines = {oneLine};
    } else if (shape < 8 ||
               product.Name.size() + qp.size() + 1 >= static_cast<size_t>(kLineWidth)) {
      lines = {product.Name, Pad("   " + qp, value)};
    } else if (shape < 9) {
      lines = {product.Name + " " + qp, Pad("", value)};
    } else {
      lines = {product.Name, "   " + qp, Pad("", value)};
    }
    for (const std::string& line : lines) Line(line);

    Sale sale{cents, product.Letter};
    std::string adjustment;
    if (random_.PerMille(40)) {
      const int64_t discount = (cents * (5 + random_.Below(20)) + 50) / 100;
      adjustment = Pad(marker::kDiscount.view(), Money(-discount));
      sale.Cents -= discount;
    } else if (random_.PerMille(10)) {
      const int64_t markup = (cents * 5 + 50) / 100;
      adjustment = Pad(marker::kMarkup.view(), Money(markup));
      sale.Cents += markup;
    }
    if (!adjustment.empty()) Line(adjustment);
    if (!random_.PerMille(25)) return sale;

    Line(CenterText(marker::kCorrection.view()));
    for (const std::string& line : lines) Line(line);
    if (!adjustment.empty()) {
      Line(adjustment);
    } else if (noteSeen && lines.size() > 1) {
      Line(lastNote_);  // the register repeats the block's note with a corrected longer item
    }
    return {0, product.Letter};
  }

  void FiscalReceipt(bool cancelled) {
    ++receiptCount_;
    Header();
    Line(CenterText(marker::kFiscalReceipt.view()));
    std::array<int64_t, 7> byLetter{};
    std::vector<Sale> sales;
    bool noteSeen = false;
    const int items = 1 + random_.Below(random_.PerMille(700) ? 5 : 14);
    for (int i = 0; i < items; ++i) {
      if (random_.PerMille(30)) {
        lastNote_ = Cp("#  PROMOCJA: DRUGI PRODUKT -50%");
        Line(lastNote_);
        noteSeen = true;
      }
      const Sale sale = Item(noteSeen);
      if (sale.Cents != 0) sales.push_back(sale);
    }
    Line(DashRule());
    int64_t total = 0;
    for (const Sale& sale : sales) total += sale.Cents;
    const std::string id = Digits(++reg_.ReceiptNumber, 6) + "/" + Digits(1 + random_.Below(3), 3);
    if (cancelled) {
      ++cancelledCount_;
      cancelledCents_ += total;
      Line(CenterText(marker::kCancelled.view()));
      Line(Pad(id + " #1 KASJER 1", Time()));
      Line(Pad(Cp("NR UNIK."), reg_.FolderBase));
      Line("");
      return;
    }
    if (total > 1000 && random_.PerMille(30)) {
      if (random_.Below(2)) {
        Line(Pad(Cp("RABAT 10%"), Money(-(total + 5) / 10)));
        for (Sale& sale : sales) sale.Cents -= (sale.Cents + 5) / 10;
      } else {
        Line(Pad(marker::kDiscount.view(), Money(-100)));
        for (Sale& sale : sales) sale.Cents -= (sale.Cents * 100 + total / 2) / total;
      }
      total = 0;
      for (const Sale& sale : sales) total += sale.Cents;
    }
    for (const Sale& sale : sales) byLetter[sale.Letter - 'A'] += sale.Cents;
    for (const VatRate& rate : *reg_.Rates) {
      const int64_t gross = byLetter[rate.Letter - 'A'];
      if (gross == 0) continue;
      dayGross_[rate.Letter - 'A'] += gross;
      Line(Pad(Cp("SPRZEDAŻ OPODATKOWANA ") + rate.Letter, Money(gross)));
    }
    Line(Pad(Cp("S U M A   ") + reg_.Currency, Money(total)));
    if (random_.PerMille(300))
      Line(Pad(std::string(marker::kItemCount.view()) + Cp("KUŁÓW"), std::to_string(sales.size())));
    Line(Pad(id + " #1 KASJER 1", Time()));
    if (random_.PerMille(400)) {
      Line("");
      Line(CenterText(Cp("ROZLICZENIE PŁATNOŚCI")));
      Line(Pad(Cp("KARTA PŁATNICZA"), Money(total)));
    }
    Line(Pad(Cp("NR UNIK."), reg_.FolderBase));
    Line("");
  }

  void Totals() {
    int64_t vatTotal = 0;
    int64_t grossTotal = 0;
    for (const VatRate& rate : *reg_.Rates) {
      const int64_t gross = dayGross_[rate.Letter - 'A'];
      grossTotal += gross;
      if (rate.Exempt) {
        Line(Pad(std::string(marker::kExemptSales.view()) + " " + rate.Letter, Money(gross)));
        continue;
      }
      Line(Pad(std::string(marker::kTaxedSales.view()) + " " + rate.Letter, Money(gross)));
    }
    for (const VatRate& rate : *reg_.Rates) {
      if (rate.Exempt) continue;
      const int64_t gross = dayGross_[rate.Letter - 'A'];
      const int64_t vat =
          (gross * rate.Hundredths + (10000 + rate.Hundredths) / 2) / (10000 + rate.Hundredths);
      vatTotal += vat;
      Line(Pad(std::string(marker::kVatAmount.view()) + " " + rate.Letter, Money(vat)));
    }
    Line(Pad(Cp("ŁĄCZNA KWOTA PTU"), Money(vatTotal)));
    Line(Pad(Cp("ŁĄCZNA NALEŻNOŚĆ"), Money(grossTotal)));
  }

  RegisterState& reg_;
  Random& random_;
  const std::vector<Product>& products_;
  DateTime date_;
  std::string text_;
  std::string lastNote_;
  std::string previousCurrency_;
  bool currencyChanged_ = false;
  int minute_ = 8 * 60;
  int monthReports_ = 0;
  int receiptCount_ = 0;
  int cancelledCount_ = 0;
  int nonFiscalCount_ = 0;
  int64_t cancelledCents_ = 0;
  std::array<int64_t, 7> dayGross_{};
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("Cannot write \"" + path.string() + "\"");
}

struct CardSpan {
  int FirstReport = 0;
  int LastReport = 0;
  DateTime FirstDate;
  DateTime LastDate;
};

std::string HistoryText(const RegisterState& reg, const std::vector<CardSpan>& cards,
                        bool lastOpen) {
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\r\n"; };
  line(CenterText(Cp("HISTORIA NOŚNIKA")));
  line(Pad(Cp("NUMER UNIKATOWY:"), reg.EcrId));
  for (size_t i = 0; i < cards.size(); ++i) {
    line(DashRule());
    line(Pad(Cp("NOŚNIK NR"), Digits(static_cast<int>(i) + 1, 3)));
    line("OD RAPORTU: " + Digits(cards[i].FirstReport, 4) + " " + DateText(cards[i].FirstDate));
    if (lastOpen && i + 1 == cards.size()) {
      line("DO RAPORTU: -");
    } else {
      line("DO RAPORTU: " + Digits(cards[i].LastReport, 4) + " " + DateText(cards[i].LastDate));
    }
  }
  return text;
}

const char* const kRegisterIds[] = {"ABC12345678", "BDE20140001", "KLM00012345", "XYZ98765432"};

}  // namespace

std::optional<GeneratorOptions> PresetOptions(std::string_view name) {
  GeneratorOptions options;
  if (name == "tiny") {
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
    Random random(options.Seed * 1000003 + static_cast<uint64_t>(r));
    RegisterState reg;
    reg.FolderBase = kRegisterIds[r];
    reg.EcrId = reg.FolderBase.substr(0, 3) + " " + reg.FolderBase.substr(3);
    const int registerDays = options.CardsPerRegister * options.DaysPerCard;
    reg.RatesChangeDay = r == 0 ? registerDays / 2 : -1;
    reg.CurrencyChangeDay = r == options.Registers - 1 ? registerDays * 2 / 3 : -1;
    if (reg.RatesChangeDay >= 0) reg.Rates = &kOldRates;

    DateTime date = DateTime::FromDate(options.StartYear, options.StartMonth, options.StartDay);
    reg.CurrencySince = date;
    std::vector<CardSpan> cards;
    int monthReports = 0;
    int day = 0;
    for (int c = 1; c <= options.CardsPerRegister; ++c) {
      const std::filesystem::path card = folder / (reg.FolderBase + "." + Digits(c, 3));
      CardSpan span{reg.ReportNumber + 1, 0, date, date};
      for (int d = 0; d < options.DaysPerCard; ++d, ++day) {
        if (IsSunday(date)) date = AddDays(date, 1);  // closed on Sundays
        if (options.ServiceVisits && d == options.DaysPerCard / 2) {
          reg.ReportNumber = std::max(0, reg.ReportNumber - 3);
          reg.Nip = "NIP: 525-000-" + Digits(10 + c, 2) + "-" + Digits(40 + day % 50, 2);
        }
        DayWriter writer(reg, random, products, date);
        ++reg.ReportNumber;
        if (day == 0 || day == reg.RatesChangeDay) {
          if (day == reg.RatesChangeDay) reg.Rates = &kRates;
          writer.VatProgramming();
        }
        if (day > 0 && date.Day() <= 2 && monthReports > 0) {
          writer.SetMonthReports(monthReports);
          const DateTime monthEnd = AddDays(date, -date.Day());
          writer.MonthlyReport(AddDays(monthEnd, 1 - monthEnd.Day()), monthEnd);
          monthReports = 0;
        }
        if (day == reg.CurrencyChangeDay) {
          writer.SetCurrencyChanged(reg.Currency);
          reg.Currency = "EUR";
          reg.CurrencySince = date;
          reg.PriceScale = 25;
        }
        const int spread = options.ReceiptsPerDay / 3;
        const int receipts =
            std::max(1, options.ReceiptsPerDay - spread + random.Below(2 * spread + 1));
        writer.Documents(receipts);
        const bool open = c == options.CardsPerRegister && d + 1 == options.DaysPerCard;
        if (!open) writer.DailyReport(random.PerMille(5) || day == 3);
        ++monthReports;
        const std::string text = writer.TakeText();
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
      WriteFile(card / "Historia.dat", HistoryText(reg, cards, c == options.CardsPerRegister));
    }
  }
  return result;
}

}  // namespace ej::generator
