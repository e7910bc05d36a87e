// A daily report: one day file, the daily fiscal report that closes it and every document
// printed before it. Built and parsed at once by LoadReport/ParseReport, read-only afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/journal_error.h"
#include "common/platform/prefetch.h"
#include "journal/file_bytes.h"
#include "journal/receipt.h"

namespace ej {

// One VAT rate of a report.
struct TVAT {
  char Letter = 0;  // "A" to "G" (an exempt line may carry another character)
  Amount Rate;      // percent; 0 for an exempt letter
  bool Exempt = false;
};

// The VAT letters of the journal, in order.
inline constexpr std::string_view kVatLetters = "ABCDEFG";

// Index 0 to 6 of the VAT letters A to G; -1 for any other character.
inline int VatLetterIndex(char letter) {
  return letter >= 'A' && letter <= 'G' ? letter - 'A' : -1;
}

// One VAT letter as typed, letter case ignored; nothing for any other text.
inline std::optional<char> VatLetterFromTyped(std::string_view typed) {
  if (typed.size() != 1) return std::nullopt;
  const char letter = typed[0] >= 'a' && typed[0] <= 'z' ? typed[0] - 'a' + 'A' : typed[0];
  return VatLetterIndex(letter) >= 0 ? std::optional<char>(letter) : std::nullopt;
}

// The report's own lines (the lines after the report heading, without the "D O B O W Y" lines),
// each a view into the day file with its 0-based line number there.
class ReportLines {
 public:
  struct Line {
    std::string_view Text;
    uint32_t FileLine;
  };
  ReportLines() = default;
  explicit ReportLines(std::vector<Line> lines) : lines_(std::move(lines)) {}
  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](size_t i) const {
    return i < lines_.size() ? lines_[i].Text : std::string_view();
  }
  // The 0-based day-file line of report line `i`. REQUIRES: i < size().
  uint32_t FileLine(size_t i) const { return lines_[i].FileLine; }

 private:
  std::vector<Line> lines_;
};

class TReport {
 public:
  int32_t Number = 0;              // from the day file's name
  std::vector<TReceipt> Receipts;  // fiscal receipts and non-fiscal documents, in file order
  std::string FileName;            // full path of the day file (Windows-1250)
  DateTime Date;                   // 0 when the report has no date line
  ReportLines Lines;
  std::array<Amount, 7> Sales{};  // per VAT letter A to G: taxed and exempt sales
  std::array<Amount, 7> Vat{};    // per VAT letter A to G: "KWOTA PTU"
  std::string_view NipLine;       // the last NIP line of the file, raw
  int32_t ReceiptCount = 0;       // fiscal receipts in the file
  std::string_view CurrencyName;  // last word of the "WALUTA" line
  std::string CurrencyText;       // the "WALUTA" line, CR LF, and the line after it
  std::vector<TVAT> VatRates;
  std::vector<std::string_view> ItemNames;  // each sale-line name of the report once
  int32_t GoodsDbChanges = 0;
  uint8_t RamResets = 0;
  int32_t HeaderNumber = 0;  // last word of the line two above the heading
  bool VatRatesProgrammed = false;
  bool CurrencyChanged = false;
  std::string_view Sha1Line;

  // The sale line's name, a view into the day file.
  std::string_view NameOf(const TItem& item) const { return ItemNames[item.NameIndex]; }
  // The document's sale lines, after their adjustments.
  std::span<const TItem> ItemsOf(const TReceipt& receipt) const {
    return std::span<const TItem>(items_).subspan(receipt.Items.First, receipt.Items.Count);
  }
  // The document's raw lines, from its NIP line on, line breaks included.
  std::string_view LinesOf(const TReceipt& receipt) const { return TextAt(receipt.Lines); }
  // The text of the found-receipt list.
  std::string ReceiptIdOf(const TReceipt& receipt) const;

  // The day file's bytes, which every view of the report points into.
  std::string_view Bytes() const { return text_; }
  std::string_view TextAt(TextRange range) const { return text_.substr(range.Start, range.Size); }

  // Asks for the number line of the document a few past `k`. A loop that reads each document's
  // number line waits for it most of its time, as each lies a few hundred bytes past the one
  // before; asked for ahead, the wait overlaps the work on the documents between.
  void PrefetchIdAhead(size_t k) const {
    constexpr size_t kAhead = 8;
    if (k + kAhead < Receipts.size()) Prefetch(text_.data() + Receipts[k + kAhead].ReceiptId.Start);
  }

 private:
  friend TReport ParseReport(int32_t, std::string, std::unique_ptr<FileBytes>);
  std::unique_ptr<FileBytes> bytes_;
  std::string_view text_;     // bytes_'s view, kept to spare a virtual call per document
  std::vector<TItem> items_;  // the sale lines of all documents, each document's together
};

// Runs fn(); a JournalError it raises (an overflowing sum, say) names the report's day file
// when it names none yet.
template <typename Fn>
void WithinReport(const TReport& report, Fn&& fn) {
  try {
    fn();
  } catch (JournalError& error) {
    if (error.File().empty()) error.SetFile(report.FileName);
    throw;
  }
}

// Parses the given bytes as the day file `fileName` of report `number`.
// Throws JournalError carrying the file and the line of the fault.
TReport ParseReport(int32_t number, std::string fileName, std::unique_ptr<FileBytes> bytes);

// Reads and parses the day file at `path`.
TReport LoadReport(int32_t number, const std::filesystem::path& path);
// Parses the day file at `path` as read by read().
TReport LoadReport(int32_t number, const std::filesystem::path& path,
                   const std::function<std::unique_ptr<FileBytes>()>& read);

// Summary groups of the item listing: one per currency and sign of quantity.
struct TCurrencySums {
  ej::Amount Quantity;
  int32_t LineCount = 0;
  std::string CurrencyName;
  ej::Amount Amount;
};

// A stretch of a periodic report over which the currency did not change. Report numbers are held
// in 32 bits, as day-file names are: in 16 bits a larger number would wrap round to another one.
struct TCurrencyChangeNew {
  TCurrencyChangeNew(int32_t fromNumber, int32_t toNumber, DateTime fromDate, DateTime toDate,
                     std::string currencyName)
      : FromDate(fromDate),
        ToDate(toDate),
        ToNumber(toNumber),
        FromNumber(fromNumber),
        CurrencyName(std::move(currencyName)) {}
  DateTime FromDate;
  DateTime ToDate;
  int32_t ToNumber;
  int32_t FromNumber;
  std::string CurrencyName;
};

}  // namespace ej
