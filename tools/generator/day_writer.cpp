/*
 * Prints one fiscal day as CRLF text through the hidden Printer class, and DayWriter forwards each
 * of its calls to it. Every document starts with Header, which bumps the shared RegisterState's
 * print number. Receipt numbers and the report number set by the caller also live in that state,
 * so those counters run on across days. Per-day tallies (receipt, cancelled and non-fiscal counts,
 * cancelled value, gross by rate letter) stay in the Printer: Documents fills them and DailyReport
 * reads them. So Documents must come before DailyReport, SetMonthReports before MonthlyReport, and
 * SetCurrencyChanged before DailyReport.
 */
#include "generator/day_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/text.h"
#include "generator/printout_lines.h"
#include "journal/markers.h"

namespace ej::generator {

// The day's printer: each document a few small writers, line by line into `text_`.
class DayWriter::Printer {
 public:
  Printer(RegisterState& reg, Random& random, const std::vector<Product>& products, DateTime date)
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
    // Lists the rates of whatever table reg_.Rates points at now. On a rates-change day the caller
    // must switch the table before this call.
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
    // Prints 0 unless SetMonthReports was called before this.
    Line(Pad(Cp("LICZBA RAPORTÓW DOBOWYCH"), std::to_string(monthReports_)));
    Line(DashRule());
    Line("");
  }

  void Documents(int receipts) {
    for (int i = 0; i < receipts; ++i) {
      // Spreads receipt times from 08:00 over twelve hours. For example, with 5 receipts, i = 1
      // gives 480 + 720 / 6 = 600 (10:00) and i = 4 gives 960 (16:00).
      minute_ = 8 * 60 + i * 12 * 60 / (receipts + 1);
      // A non-fiscal document, when drawn, prints just before the receipt and shares its time. The
      // receipt itself is cancelled when its own draw comes up.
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
    // The report number is only read here; the caller increments reg_.ReportNumber before writing
    // the day.
    Line(Pad(DateText(date_), "Nr " + Digits(reg_.ReportNumber, 4)));
    for (const VatRate& rate : *reg_.Rates) Line(RateLine(rate));
    Line(DashRule());
    // Totals reads dayGross_, which only non-cancelled receipts filled.
    Totals();
    Line(DashRule());
    Line(Pad(Cp("LICZBA PARAGONÓW"), std::to_string(receiptCount_)));
    Line(Pad(Cp("PARAGONY ANULOWANE"), std::to_string(cancelledCount_)));
    Line(Pad(Cp("WARTOŚĆ PARAGONÓW ANULOWANYCH"), Money(cancelledCents_)));
    Line(Pad(Cp("LICZBA WYDRUKÓW NIEFISKALNYCH"), std::to_string(nonFiscalCount_)));
    Line(DashRule());
    // Printed only after SetCurrencyChanged; by then reg_.Currency must already hold the new
    // currency.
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
    // Forty random hex digits with a '#' put in front.
    Line(Hex(random_, 40).insert(0, 1, '#'));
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
  // minute_ counts minutes from midnight; e.g. 630 prints "10:30".
  std::string Time() const { return Digits(minute_ / 60, 2) + ":" + Digits(minute_ % 60, 2); }

  // Seller lines, the NIP line and the date line with the next print number.
  void Header() {
    Line(CenterText(Cp("SKLEP SPOŻYWCZY \"POD LIPĄ\"")));
    Line(CenterText(Cp("ul. Lipowa 5, 00-950 Warszawa")));
    Line(CenterText(reg_.Nip));
    // Pre-increment: every document and report, on any day of the register, takes the next print
    // number.
    Line(Pad(DateText(date_), std::to_string(++reg_.PrintNumber)));
  }

  void NonFiscal() {
    // Feeds the non-fiscal count of this day's daily report.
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

  // One sold line's value in cents after item adjustments, and its rate letter. The letter indexes
  // the per-letter sums as Letter - 'A'.
  struct Sale {
    int64_t Cents;
    char Letter;
  };

  // Writes one item (and maybe its adjustment and a correction) into the item block; returns
  // the sale it adds, or a zero sale when it was corrected away.
  Sale Item(bool noteSeen) {
    const Product& product = products_[random_.Below(static_cast<int>(products_.size()))];
    // Gives the price in cents scaled by PriceScale percent, never below 1 cent. For example, 299
    // at scale 25 gives 7475 / 100 = 74.
    const int64_t price = std::max<int64_t>(1, product.PriceCents * reg_.PriceScale / 100);
    // Quantity in thousandths. Weighed goods get 100 plus a draw of Below(1900). Other goods get
    // whole units of 1000, drawn with Below(1) when the PerMille(800) draw comes up and Below(6)
    // otherwise.
    int64_t milli = product.Weighed ? 100 + random_.Below(1900)
                                    : 1000 * (1 + random_.Below(random_.PerMille(800) ? 1 : 6));
    // Weighed quantities print with three decimals: milli 1334 prints Money(133) followed by "4".
    // Other quantities print the unit count.
    const std::string quantity = product.Weighed ? Money(milli / 10) + std::to_string(milli % 10)
                                                 : std::to_string(milli / 1000);
    // Rounds half up to whole cents. For example, 299 x 1334 = 398866, plus 500, divided by 1000
    // gives 399.
    const int64_t cents = (price * milli + 500) / 1000;
    const std::string qp = quantity + "x" + Money(price);
    const std::string value = Money(cents) + " " + product.Letter;

    std::vector<std::string> lines;
    const std::string oneLine = Pad(product.Name + " " + qp, value);
    const int shape = random_.Below(10);
    // One line is used only when the padded line comes out exactly kLineWidth long and the shape
    // draw is 0 to 6. Otherwise draws 7, 8 and 9 pick two- or three-line layouts.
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
      // A discount of 5 plus a Below(20) draw percent, rounded. For example, 399 cents at 10 %
      // gives (3990 + 50) / 100 = 40, which prints as minus and leaves 359.
      const int64_t discount = (cents * (5 + random_.Below(20)) + 50) / 100;
      adjustment = Pad(marker::kDiscount.view(), Money(-discount));
      sale.Cents -= discount;
    } else if (random_.PerMille(10)) {
      // A fixed 5 % markup, rounded: 399 cents gives (1995 + 50) / 100 = 20.
      const int64_t markup = (cents * 5 + 50) / 100;
      adjustment = Pad(marker::kMarkup.view(), Money(markup));
      sale.Cents += markup;
    }
    if (!adjustment.empty()) Line(adjustment);
    // Most items stop here. A correction reprints the item block under the correction marker and
    // cancels the item's value.
    if (!random_.PerMille(25)) return sale;

    Line(CenterText(marker::kCorrection.view()));
    for (const std::string& line : lines) Line(line);
    if (!adjustment.empty()) {
      Line(adjustment);
    } else if (noteSeen && lines.size() > 1) {
      Line(lastNote_);  // the register repeats the block's note with a corrected longer item
    }
    // A zero sale, which FiscalReceipt drops.
    return {0, product.Letter};
  }

  void FiscalReceipt(bool cancelled) {
    // Counted, and later numbered, even when the receipt is cancelled.
    ++receiptCount_;
    Header();
    Line(CenterText(marker::kFiscalReceipt.view()));
    // Seven slots, for letters 'A' to 'G'.
    std::array<int64_t, 7> byLetter{};
    std::vector<Sale> sales;
    // Once a promotion note prints, any later corrected multi-line item in this receipt repeats
    // it.
    bool noteSeen = false;
    const int items = 1 + random_.Below(random_.PerMille(700) ? 5 : 14);
    for (int i = 0; i < items; ++i) {
      if (random_.PerMille(30)) {
        lastNote_ = Cp("#  PROMOCJA: DRUGI PRODUKT -50%");
        Line(lastNote_);
        noteSeen = true;
      }
      const Sale sale = Item(noteSeen);
      // Drops corrected items and any item that rounded to zero cents, so they count neither in
      // the sums nor in the item count line.
      if (sale.Cents != 0) sales.push_back(sale);
    }
    Line(DashRule());
    int64_t total = 0;
    for (const Sale& sale : sales) total += sale.Cents;
    // The receipt number runs on in reg_ across days and cards; the part after the slash comes
    // from Below(3), plus 1.
    const std::string id = Digits(++reg_.ReceiptNumber, 6) + "/" + Digits(1 + random_.Below(3), 3);
    // A cancelled receipt adds its total to the cancelled value but nothing to dayGross_, and
    // prints no rate or SUMA lines.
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
        // Each sale loses its own rounded tenth. For example, a total of 1234 prints (1234 + 5) /
        // 10 = 123 off, and sales of 1000 and 234 lose 100 and 23.
        Line(Pad(Cp("RABAT 10%"), Money(-(total + 5) / 10)));
        for (Sale& sale : sales) sale.Cents -= (sale.Cents + 5) / 10;
      } else {
        Line(Pad(marker::kDiscount.view(), Money(-100)));
        // The 1.00 off is shared in proportion. For example, a total of 1500 with sales 1000 and
        // 500: the first loses (100000 + 750) / 1500 = 67 and the second (50000 + 750) / 1500 =
        // 33.
        for (Sale& sale : sales) sale.Cents -= (sale.Cents * 100 + total / 2) / total;
      }
      // The total is recomputed from the reduced sales, so SUMA matches the per-rate lines even
      // where rounding makes the reductions differ from the printed discount.
      total = 0;
      for (const Sale& sale : sales) total += sale.Cents;
    }
    for (const Sale& sale : sales) byLetter[sale.Letter - 'A'] += sale.Cents;
    // Only letters in the current rate table reach the printed lines and dayGross_; a rate with no
    // sales on this receipt prints nothing.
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
      // Exempt sales count toward the day's total due even though they get no VAT line.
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
      // VAT contained in the gross amount, rounded half up. For example, gross 10000 with
      // Hundredths 2300 gives (23000000 + 6150) / 12300 = 1870.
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
  // Minutes from midnight of the current document; Documents sets it before each receipt.
  int minute_ = 8 * 60;
  int monthReports_ = 0;
  int receiptCount_ = 0;
  int cancelledCount_ = 0;
  int nonFiscalCount_ = 0;
  int64_t cancelledCents_ = 0;
  // Day gross per rate letter, with 'A' at index 0, from non-cancelled receipts only.
  std::array<int64_t, 7> dayGross_{};
};

DayWriter::DayWriter(RegisterState& reg, Random& random, const std::vector<Product>& products,
                     DateTime date)
    : printer_(std::make_unique<Printer>(reg, random, products, date)) {}
// Defined here, where Printer is a complete type, because unique_ptr needs the full type to delete
// it.
DayWriter::~DayWriter() = default;

void DayWriter::VatProgramming() { printer_->VatProgramming(); }
void DayWriter::MonthlyReport(DateTime from, DateTime to) { printer_->MonthlyReport(from, to); }
void DayWriter::Documents(int receipts) { printer_->Documents(receipts); }
void DayWriter::DailyReport(bool ramReset) { printer_->DailyReport(ramReset); }
void DayWriter::SetMonthReports(int count) { printer_->SetMonthReports(count); }
void DayWriter::SetCurrencyChanged(std::string previous) {
  printer_->SetCurrencyChanged(std::move(previous));
}
std::string DayWriter::TakeText() { return printer_->TakeText(); }

}  // namespace ej::generator
