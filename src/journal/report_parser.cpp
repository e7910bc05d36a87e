#include <limits>

#include "common/journal_error.h"
#include "common/scratch_pool.h"
#include "common/text.h"
#include "files/path_text.h"
#include "journal/item_names.h"
#include "journal/line_readers.h"
#include "journal/markers.h"
#include "journal/receipt_parser.h"
#include "journal/report.h"

namespace ej {
namespace {

// The day file's lines; a line past either end reads as empty.
class Lines {
 public:
  explicit Lines(const DayFile& file) : file_(file) {}
  size_t size() const { return file_.LineCount(); }
  std::string_view operator[](size_t i) const { return file_.Line(i); }
  std::string_view Trimmed(size_t i) const { return file_.Trimmed(i); }
  bool HasNext(size_t i) const { return i + 1 < size(); }

 private:
  const DayFile& file_;
};

void TagLine(JournalError& error, size_t line) {
  if (error.Line() == 0) error.SetLine(static_cast<int>(line) + 1);
}

void CountRamReset(TReport& report, size_t line) {
  if (report.RamResets == std::numeric_limits<uint8_t>::max()) {
    throw JournalError("Integer overflow", {}, static_cast<int>(line) + 1);
  }
  ++report.RamResets;
}

// A line of the daily report itself, after its heading.
void ReadReportLine(TReport& report, const Lines& l, size_t i, std::string_view t,
                    std::vector<ReportLines::Line>& reportLines, bool& dateFound, bool& skipRest) {
  reportLines.push_back({l[i], static_cast<uint32_t>(i)});
  if (!dateFound && t == kDashes40) {
    try {
      report.Date = ReadJournalDate(l[i + 1]);
    } catch (JournalError& error) {
      TagLine(error, i + 1);
      throw;
    }
    dateFound = true;
  }
  if (t.starts_with(marker::kCurrency.view())) {
    report.CurrencyName = LastWord(l[i]);
    report.CurrencyText = std::string(l[i]) + "\r\n" + std::string(l[i + 1]);
  }
  if (t.starts_with(marker::kRamReset.view())) CountRamReset(report, i);
  if (t.starts_with(marker::kGoodsDbChange.view())) {
    report.GoodsDbChanges = TrailingInteger(t);
    skipRest = true;
    return;
  }
  if (!report.CurrencyChanged && t.starts_with(marker::kCurrencyChange.view())) {
    report.CurrencyChanged = true;
  }
}

// Pass 1: the report's lines and the day's events; also notes the NIP lines for pass 3.
void ReadReportSection(TReport& report, const Lines& l, std::vector<uint32_t>& nipLines) {
  std::vector<ReportLines::Line> reportLines;
  bool inReport = false;
  bool dateFound = false;
  for (size_t i = 0; i < l.size(); ++i) {
    const std::string_view t = l.Trimmed(i);
    if (t.starts_with(marker::kNip.view())) nipLines.push_back(static_cast<uint32_t>(i));
    if (!report.VatRatesProgrammed && l.HasNext(i)) {
      report.VatRatesProgrammed =
          t == marker::kProgramming.view() && l.Trimmed(i + 1) == marker::kVatRates.view();
    }
    if (inReport) {
      if (t == marker::kDaily.view()) continue;
      bool skipRest = false;
      ReadReportLine(report, l, i, t, reportLines, dateFound, skipRest);
      if (skipRest) continue;
    } else if (t == marker::kReportHeading.view() && l.Trimmed(i + 1) != marker::kMonthly.view()) {
      if (i >= 2) {
        report.HeaderNumber = TrailingInteger(l[i - 2]);
        inReport = report.HeaderNumber != 0;
      }
    }
    if (t == marker::kSha1.view() && l[i + 1].starts_with('#')) report.Sha1Line = l[i + 1];
  }
  report.Lines = ReportLines(std::move(reportLines));
}

// Pass 2: the VAT rates and the per-letter totals, over the report's lines.
void ReadRatesAndTotalLines(TReport& report, size_t& k);

void ReadRatesAndTotals(TReport& report) {
  size_t k = 0;
  try {
    ReadRatesAndTotalLines(report, k);
  } catch (JournalError& error) {
    if (k < report.Lines.size()) TagLine(error, report.Lines.FileLine(k));
    throw;
  }
}

// Leaves `k` at the line it read last, so that an error can say where it happened.
void ReadRatesAndTotalLines(TReport& report, size_t& k) {
  bool totalsSeen = false;
  auto letterAt = [](std::string_view line, size_t pos) {
    return pos < line.size() ? VatLetterIndex(line[pos]) : -1;
  };
  for (k = 0; k < report.Lines.size(); ++k) {
    const std::string_view raw = report.Lines[k];
    const std::string_view t = Trim(raw);
    if (t.starts_with(marker::kPtu.view())) {
      if (letterAt(t, 4) >= 0) report.VatRates.push_back({t[4], TrailingRate(t), false});
      continue;
    }
    if (t.size() == 11 && t.substr(2) == marker::kExempt.view()) {
      report.VatRates.push_back({t[0], Amount(), true});
      continue;
    }
    if (raw.starts_with(marker::kTaxedSales.view())) {
      totalsSeen = true;
      if (int letter = letterAt(raw, 16); letter >= 0) report.Sales[letter] += TrailingAmount(raw);
    }
    if (raw.starts_with(marker::kExemptSales.view())) {
      totalsSeen = true;
      if (int letter = letterAt(raw, 14); letter >= 0) report.Sales[letter] += TrailingAmount(raw);
    }
    if (raw.starts_with(marker::kVatAmount.view())) {
      totalsSeen = true;
      if (int letter = letterAt(raw, 10); letter >= 0) report.Vat[letter] += TrailingAmount(raw);
    }
    if (totalsSeen && t == kDashes40) break;
  }
}

// A fiscal receipt runs to the line before the first empty line that is not followed by a
// "ROZLICZENIE" line, or to `limit`.
uint32_t FiscalReceiptEnd(const Lines& l, size_t nip, size_t limit) {
  size_t k = nip;
  for (; k < limit; ++k) {
    if (l.Trimmed(k).empty() && !l.Trimmed(k + 1).starts_with(marker::kSettlement.view())) break;
  }
  return static_cast<uint32_t>(k);
}

// A non-fiscal document runs through its second marker line and the two lines after it, or to
// `limit`.
uint32_t NonFiscalEnd(const Lines& l, size_t nip, size_t limit) {
  bool seen = false;
  for (size_t k = nip; k < limit; ++k) {
    if (l.Trimmed(k) != marker::kNonFiscal.view()) continue;
    if (seen) return static_cast<uint32_t>(std::min(k + 3, limit));
    seen = true;
  }
  return static_cast<uint32_t>(limit);
}

enum class DocumentKind { kFiscal, kNonFiscal };

struct DocumentStart {
  uint32_t line;
  DocumentKind kind;
};

// The NIP lines that open a document: a fiscal receipt or a non-fiscal document by its title.
std::vector<DocumentStart> DocumentStarts(const Lines& l, const std::vector<uint32_t>& nipLines) {
  std::vector<DocumentStart> starts;
  for (const uint32_t i : nipLines) {
    const std::string_view title = l.Trimmed(i + 2);
    if (title == marker::kFiscalReceipt.view()) starts.push_back({i, DocumentKind::kFiscal});
    if (title == marker::kNonFiscal.view()) starts.push_back({i, DocumentKind::kNonFiscal});
  }
  return starts;
}

// Pass 3: the documents, each starting at a NIP line. A document never runs into the next one:
// in a damaged file whose receipts do not end, each line still belongs to one document, so the
// work and the sale lines stay in proportion to the file.
void ReadDocuments(TReport& report, const DayFile& file, const std::vector<uint32_t>& nipLines,
                   std::vector<TItem>& items, std::vector<size_t>& itemStarts) {
  ItemNameNumbers names;
  std::vector<BlockLine> blockLines;
  const Lines l(file);
  for (const uint32_t i : nipLines) report.NipLine = l[i];
  const std::vector<DocumentStart> starts = DocumentStarts(l, nipLines);
  report.Receipts.reserve(starts.size());
  itemStarts.reserve(starts.size());
  for (size_t d = 0; d < starts.size(); ++d) {
    const uint32_t first = starts[d].line;
    const size_t limit = d + 1 < starts.size() ? starts[d + 1].line : l.size();
    TReceipt receipt;
    itemStarts.push_back(items.size());
    if (starts[d].kind == DocumentKind::kFiscal) {
      ++report.ReceiptCount;
      const LineSpan lines(&file, first, FiscalReceiptEnd(l, first, limit) - first);
      receipt.Lines = lines.Range();
      receipt.Time = LastTrailingTime(lines);
      ParseReceipt(receipt, lines, items, names, blockLines);
    } else {
      receipt.NonFiscal = true;
      const LineSpan lines(&file, first, NonFiscalEnd(l, first, limit) - first);
      receipt.Lines = lines.Range();
      receipt.Time = LastTrailingTime(lines);
      ReadDateAndId(receipt, lines);
    }
    report.Receipts.push_back(std::move(receipt));
  }
  report.ItemNames = std::move(names).Names();
}

// The line lists of files parsed before, handed on to the next ones. Lists grown by an unusual
// file (one of millions of empty lines) are not kept.
ScratchPool<LineTable>& SpareLineTables() {
  static ScratchPool<LineTable> spare;
  return spare;
}

void KeepSpareLineTable(DayFile&& file) {
  constexpr size_t kKeptLines = size_t{1} << 20;
  LineTable table = std::move(file).Release();
  if (table.Starts.capacity() <= kKeptLines) SpareLineTables().Give(std::move(table));
}

// The item store has stopped growing: trim it to size and tell every document where its own
// sale lines are.
void AttachItems(std::vector<TItem>& items, const std::vector<size_t>& itemStarts,
                 std::vector<TReceipt>& receipts) {
  items.shrink_to_fit();
  for (size_t d = 0; d < receipts.size(); ++d) {
    const size_t end = d + 1 < itemStarts.size() ? itemStarts[d + 1] : items.size();
    receipts[d].Items = {static_cast<uint32_t>(itemStarts[d]),
                         static_cast<uint32_t>(end - itemStarts[d])};
  }
}

}  // namespace

TReport ParseReport(int32_t number, std::string fileName, std::unique_ptr<FileBytes> bytes) {
  TReport report;
  report.Number = number;
  report.FileName = std::move(fileName);
  report.bytes_ = std::move(bytes);
  report.text_ = report.bytes_->View();
  try {
    DayFile file(report.Bytes(), SpareLineTables().Take());
    const Lines lines(file);
    std::vector<uint32_t> nipLines;
    ReadReportSection(report, lines, nipLines);
    ReadRatesAndTotals(report);
    std::vector<size_t> itemStarts;
    ReadDocuments(report, file, nipLines, report.items_, itemStarts);
    AttachItems(report.items_, itemStarts, report.Receipts);
    KeepSpareLineTable(std::move(file));
  } catch (JournalError& error) {
    if (error.File().empty()) error.SetFile(report.FileName);
    throw;
  }
  return report;
}

TReport LoadReport(int32_t number, const std::filesystem::path& path,
                   const std::function<std::unique_ptr<FileBytes>()>& read) {
  std::string fileName = PathText(path);
  try {
    return ParseReport(number, fileName, read());
  } catch (JournalError& error) {
    if (error.File().empty()) error.SetFile(fileName);
    throw;
  } catch (const std::bad_alloc&) {
    throw JournalError("Out of memory", fileName);
  }
}

TReport LoadReport(int32_t number, const std::filesystem::path& path) {
  return LoadReport(number, path, [&] { return ReadFileBytes(path); });
}

}  // namespace ej
