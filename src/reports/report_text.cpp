/*
 * Builds the head and summary blocks of a periodic report, appending Windows-1250 lines to the
 * caller's vector, each laid out to 42 columns by centring or fixed printf widths.
 * AppendReportHeader and AppendPeriodSummary both read the mode: full and short modes decide which
 * title, number and date lines appear and in what order, and any other mode gets no header and a
 * summary without heading or footer. The helpers in the unnamed namespace build the shared number
 * and date lines and the summary's letter and counter lines.
 */
#include "reports/report_text.h"

#include "common/cp1250.h"
#include "common/format.h"
#include "common/text.h"
#include "journal/markers.h"

namespace ej {
namespace {

// Texts are kept in Windows-1250 so each Polish letter takes one byte, and so one column, in the
// fixed widths below.
constexpr Cp1250Literal kPeriodicTitle{"RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ"};
constexpr Cp1250Literal kShortTitle{"SKRÓCONY RAPORT OKRESOWY"};
constexpr Cp1250Literal kMonthlyTitle{"RAPORT MIESIĘCZNY Z KOPII ELEKTRONICZNEJ"};
constexpr Cp1250Literal kSummaryTitle{"ŁĄCZNY RAPORT OKRESOWY"};
constexpr Cp1250Literal kTotalDue{"SUMA NALEŻNOŚCI"};
constexpr Cp1250Literal kReceiptCount{"ILOŚĆ PARAGONÓW"};
constexpr Cp1250Literal kCancelledCount{"ILOŚĆ ANUL.PARAGONÓW"};
constexpr Cp1250Literal kCancelledValue{"WARTOŚĆ ANUL.PARAGONÓW"};

std::string Date(DateTime date) { return FormatDateTime("dd-MM-yyyy", date); }
std::string Money(Amount amount) { return Format("%.2f", {amount}); }

// %.4d pads the numbers to four digits, so 5 and 30 print as 0005 and 0030.
std::string NumbersLine(int32_t from, int32_t to) {
  return CenterText(
      Format("NR RAPORTU OD: %s DO: %s", {Format("%.4d", {from}), Format("%.4d", {to})}));
}
std::string FromDateLine(DateTime date) { return CenterText(Format("OD DATY: %s", {Date(date)})); }
std::string ToDateLine(DateTime date) { return CenterText(Format("DO DATY: %s", {Date(date)})); }

// Two passes: every present letter's sales line first, then the VAT lines of the taxed ones, so an
// exempt letter gets a sales line and no VAT line. The letter is its index counted from A, so
// index 6 prints as G. Widths fill 42 columns: the taxed prefix with its blank is 18 characters
// plus 24 for the amount, the exempt prefix 16 plus 26.
void AppendLetterLines(const TPeriodTotals& totals, std::vector<std::string>& lines) {
  for (size_t i = 0; i < totals.Letters.size(); ++i) {
    const LetterTotals& letter = totals.Letters[i];
    const std::string name(1, static_cast<char>('A' + i));
    // A letter not present is left out even when it has sales.
    if (!letter.Present) continue;
    lines.push_back(letter.Exempt
                        ? Format("SPRZED.ZW.PTU %s %26.26s", {name, Money(letter.Sales)})
                        : Format("SPRZED.OPOD.PTU %s %24.24s", {name, Money(letter.Sales)}));
  }
  for (size_t i = 0; i < totals.Letters.size(); ++i) {
    const LetterTotals& letter = totals.Letters[i];
    const std::string name(1, static_cast<char>('A' + i));
    if (!letter.Present || letter.Exempt) continue;
    // A changed rate puts a plus where the blank would be, so the amount keeps its column.
    lines.push_back(Format(letter.RateChanged ? "KWOTA PTU %s+%30.30s" : "KWOTA PTU %s %30.30s",
                           {name, Money(letter.Vat)}));
  }
}

// The receipt count always prints, even at zero; the RAM, goods-database and cancelled lines print
// only when their counts are non-zero, and the cancelled value follows the cancelled count, not
// its own value.
void AppendCounterLines(const TPeriodTotals& totals, std::vector<std::string>& lines) {
  if (totals.RamResets != 0) {
    lines.push_back(
        Format("%-23.23s%1.1s%18.18s", {"ZEROWANIE RAM", " ", Format("%d", {totals.RamResets})}));
  }
  if (totals.GoodsDbChangeReports != 0) {
    lines.push_back(Format("%28.28s%1.1s%13.13s", {marker::kGoodsDbChange.view(), " ",
                                                   Format("%d", {totals.GoodsDbChangeReports})}));
  }
  lines.push_back(
      Format("%-30.30s%12.12s", {kReceiptCount.view(), Format("%d", {totals.FiscalReceiptCount})}));
  if (totals.CancelledReceiptCount != 0) {
    lines.push_back(Format("%-30.30s%12.12s",
                           {kCancelledCount.view(), Format("%d", {totals.CancelledReceiptCount})}));
    lines.push_back(
        Format("%-30.30s%12.12s", {kCancelledValue.view(), Money(totals.CancelledReceiptValue)}));
  }
}

}  // namespace

std::string DashRule() { return CenterText(kDashes40); }

void AppendReportHeader(std::string_view nipText, int32_t fromNumber, int32_t toNumber,
                        DateTime fromDate, DateTime toDate, TPeriodicMode mode, DateTime today,
                        std::vector<std::string>& lines) {
  // Modes neither full nor short add no header at all.
  if (!IsFullMode(mode) && !IsShortMode(mode)) return;
  lines.push_back(CenterText(nipText));
  // Today's date is the one header line not centred.
  lines.push_back(Date(today));
  // %42.42s pads or cuts the centred short title to exactly 42 columns.
  const std::string shortTitle[] = {CenterText(marker::kNonFiscal.view()),
                                    Format("%42.42s", {CenterText(kShortTitle.view())})};
  // Period modes put the date lines before the number line, number modes the number line first;
  // the month mode shows MM-yyyy of fromDate and no date lines.
  switch (mode) {
    case TPeriodicMode::pmFullPeriod:
      lines.insert(lines.end(), {CenterText(kPeriodicTitle.view()), FromDateLine(fromDate),
                                 ToDateLine(toDate), NumbersLine(fromNumber, toNumber)});
      break;
    case TPeriodicMode::pmFullNumbers:
      lines.insert(lines.end(),
                   {CenterText(kPeriodicTitle.view()), NumbersLine(fromNumber, toNumber),
                    FromDateLine(fromDate), ToDateLine(toDate)});
      break;
    case TPeriodicMode::pmShortPeriod:
      lines.insert(lines.end(), {shortTitle[0], shortTitle[1], FromDateLine(fromDate),
                                 ToDateLine(toDate), NumbersLine(fromNumber, toNumber)});
      break;
    case TPeriodicMode::pmShortNumbers:
      lines.insert(lines.end(), {shortTitle[0], shortTitle[1], NumbersLine(fromNumber, toNumber),
                                 FromDateLine(fromDate), ToDateLine(toDate)});
      break;
    case TPeriodicMode::pmFullMonth:
      lines.insert(lines.end(), {CenterText(kMonthlyTitle.view()),
                                 CenterText(FormatDateTime("MM-yyyy", fromDate)),
                                 NumbersLine(fromNumber, toNumber)});
      break;
  }
}

void AppendPeriodSummary(const TPeriodTotals& totals, int32_t fromNumber, int32_t toNumber,
                         DateTime fromDate, DateTime toDate, TPeriodicMode mode, DateTime now,
                         std::string_view ecrText, std::vector<std::string>& lines) {
  // A full summary repeats the numbers and dates under its title; a short one frames the title
  // with rules.
  if (IsFullMode(mode)) {
    lines.insert(lines.end(), {CenterText(kSummaryTitle.view()), NumbersLine(fromNumber, toNumber),
                               FromDateLine(fromDate), ToDateLine(toDate), DashRule()});
  } else if (IsShortMode(mode)) {
    lines.insert(lines.end(), {DashRule(), CenterText(kSummaryTitle.view()), DashRule()});
  }
  AppendLetterLines(totals, lines);
  // SUMA PTU and its blank are 9 columns, plus 33 for the amount, making 42.
  lines.push_back(Format("SUMA PTU %33.33s", {Money(totals.VatTotal)}));
  lines.push_back(Format("%s %26.26s", {kTotalDue.view(), Money(totals.GrandTotal)}));
  AppendCounterLines(totals, lines);
  // The currency text goes in as one entry even when it holds a line break; an empty one still
  // adds an empty line.
  lines.push_back(totals.CurrencyText);
  // Other modes end after the currency text, with no footer.
  if (!IsFullMode(mode) && !IsShortMode(mode)) return;
  lines.push_back(DashRule());
  if (IsShortMode(mode)) lines.push_back(CenterText(marker::kNonFiscal.view()));
  lines.push_back(Format("%42.42s", {FormatDateTime("HH:mm", now)}));
  // %42.42s cuts the centred text to 42, so a 45-character register text keeps only 39 characters
  // after PL and the blank.
  lines.push_back(Format("%42.42s", {CenterText("PL " + std::string(ecrText))}));
}

}  // namespace ej
