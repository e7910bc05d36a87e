/*
 * Writes the journal of cards as four tables, documents, sale lines, daily reports and VAT rates,
 * in CSV or JSON lines. TableExport refuses a folder in the report folder, creates it, and builds
 * Tables, which opens each table's ".new" file through ExportFiles and binds a RowWriter to each
 * stream. AddCard walks a card's day files twice at once: SaleLineRows writes sale lines on a
 * second thread while DocumentRows writes the other three tables on the calling thread. PutInPlace
 * flushes the writers, then renames every ".new" file over its final name; when it is never
 * reached, ExportFiles' destructor removes the ".new" files.
 */
#include "output/journal_export.h"

#include <array>
#include <exception>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "files/path_text.h"
#include "journal/day_file_path.h"
#include "journal/line_readers.h"
#include "journal/report_folder_guard.h"
#include "output/row_writer.h"
#include "search/document_copy.h"
#include "search/document_find.h"
#include "search/report_list.h"

namespace ej {
namespace {

namespace fs = std::filesystem;

// Indexed by table number: ExportFiles opens the files in this order and Tables binds stream 0 to
// documents, 1 to sale lines, 2 to daily reports and 3 to VAT rates, so all three must stay in
// step.
constexpr const char* kTableNames[] = {"documents", "sale_lines", "daily_reports", "vat_rates"};

// The columns of the daily reports' table: the day file's, then sales and VAT per letter.
std::vector<std::string_view> DailyReportColumns() {
  // Static because the returned views point into these strings; every sales_ name comes before
  // every vat_ name, the order in which DailyReport writes report.Sales and then report.Vat.
  static const std::vector<std::string> kLetters = [] {
    std::vector<std::string> names;
    for (const char* what : {"sales_", "vat_"}) {
      for (const char letter : kVatLetters) names.push_back(what + std::string(1, letter));
    }
    return names;
  }();
  std::vector<std::string_view> columns = {"register", "card", "report", "day_file", "date"};
  columns.insert(columns.end(), kLetters.begin(), kLetters.end());
  return columns;
}

// The four tables' files, written beside their final names and put in place together.
class ExportFiles {
 public:
  ExportFiles(const fs::path& folder, TableFormat format) {
    const char* extension = format == TableFormat::kCsv ? ".csv" : ".jsonl";
    for (size_t t = 0; t < std::size(kTableNames); ++t) {
      finals_[t] = folder / (std::string(kTableNames[t]) + extension);
      // The partial is the final name with ".new" appended, e.g. documents.csv.new; trunc
      // overwrites any partial an earlier run left behind.
      partials_[t] = finals_[t];
      partials_[t] += ".new";
      streams_[t].open(partials_[t], std::ios::binary | std::ios::trunc);
      if (!streams_[t]) Fail(t, "it cannot be opened");
    }
  }
  // Without a successful PutInPlace the partial files are closed and deleted, leaving the final
  // files as they were; errors are ignored because a destructor must not throw.
  ~ExportFiles() {
    if (done_) return;
    std::error_code ignored;
    for (auto& stream : streams_) stream.close();
    for (const fs::path& partial : partials_) fs::remove(partial, ignored);
  }

  std::ofstream& Stream(size_t table) { return streams_[table]; }

  // All four streams are closed and checked before any rename, so a write error in one table
  // throws while every final file is still the old one; closing flushes the buffer, so fail() also
  // reports bytes written only at close.
  void PutInPlace() {
    for (size_t t = 0; t < streams_.size(); ++t) {
      streams_[t].close();
      if (streams_[t].fail()) Fail(t, "it cannot be written");
    }
    for (size_t t = 0; t < streams_.size(); ++t) {
      std::error_code error;
      fs::rename(partials_[t], finals_[t], error);
      if (error) Fail(t, Utf8ToCp1250(error.message()));
    }
    // Set only after every rename succeeded, which stops the destructor from removing anything.
    done_ = true;
  }

 private:
  // The message names the final file, not its ".new" partial.
  [[noreturn]] void Fail(size_t table, const std::string& reason) const {
    throw JournalError("Cannot create file \"" + PathText(finals_[table]) + "\". " + reason);
  }

  std::array<fs::path, 4> finals_;
  std::array<fs::path, 4> partials_;
  std::array<std::ofstream, 4> streams_;
  bool done_ = false;
};

// The register and card every row of a card's tables starts with, encoded once.
struct RowKey {
  // Converts the register ID and card number from Windows-1250 to UTF-8 and into the writer's
  // encoded form once per card, so each row reuses them.
  RowKey(const RowWriter& rows, const std::string& ecrId, const std::string& cardNumber)
      : Ecr(rows.Encode(Cp1250ToUtf8(ecrId))), Card(rows.Encode(Cp1250ToUtf8(cardNumber))) {}

  std::string Ecr;
  std::string Card;
};

// Calls visit(report, encoded day file) for each day file of the card, in index order.
template <typename Visit>
void ForEachDayFile(const TSDCard& card, const fs::path& reportFolder, const RowWriter& rows,
                    Visit&& visit) {
  // The day file path, relative to the report folder, is converted and encoded once per report and
  // handed to visit for all of that day file's rows.
  ForEachReport(card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t) {
    const TDay& day = card.Years[y].Months[m].Days[d];
    const std::string file = rows.Encode(Cp1250ToUtf8(RelativeDayFile(reportFolder, day, report)));
    WithinReport(report, [&] { visit(report, file); });
  });
}

// A card's documents, daily reports and VAT rates.
class DocumentRows {
 public:
  DocumentRows(RowWriter& documents, RowWriter& dailyReports, RowWriter& vatRates,
               ExportCounts& counts)
      : documents_(documents), dailyReports_(dailyReports), vatRates_(vatRates), counts_(counts) {}

  // For each day file: one documents row per receipt at positions 1..n, then, when the day has a
  // daily report, a report document at n+1 and a daily_reports row, then one row per VAT rate.
  void Card(const TSDCard& card, const RowKey& key, const fs::path& reportFolder) {
    ForEachDayFile(
        card, reportFolder, documents_, [&](const TReport& report, const std::string& file) {
          const std::string number = std::to_string(report.Number);
          const RowLead lead = documents_.Lead({key.Ecr, key.Card, number, file});
          for (size_t k = 0; k < report.Receipts.size(); ++k) {
            report.PrefetchIdAhead(k);
            Document(report, k, lead);
          }
          // A zero date means the day file has no daily report yet, so neither a report document
          // nor a daily_reports row is written for it.
          if (!report.Date.IsZero()) {
            DailyReport(report, lead, dailyReports_.Lead({key.Ecr, key.Card, number, file}));
          }
          const RowLead rateLead = vatRates_.Lead({key.Ecr, key.Card, file});
          for (const TVAT& rate : report.VatRates) VatRate(rate, rateLead);
        });
  }

 private:
  // After the lead the columns follow the documents header: position, kind, date, time, id,
  // receipt_number, total; a missing value is written with Empty.
  void Document(const TReport& report, size_t k, const RowLead& lead) {
    const TReceipt& receipt = report.Receipts[k];
    const DocumentKind kind = KindOfDocument(receipt);
    documents_.Start(lead);
    // Position is 1-based; SaleLineRows uses the same k+1, so sale lines join their document.
    documents_.Integer(static_cast<int64_t>(k + 1));
    documents_.Utf8Text(kDocumentKindNames.NameOf(kind));
    receipt.Date.IsZero() ? documents_.Empty() : documents_.Date(receipt.Date);
    receipt.Time == kNoTime ? documents_.Empty() : documents_.Time(receipt.Time);
    documents_.Cp1250Text(report.ReceiptIdOf(receipt));
    // Only a receipt with a non-empty ReceiptId gets a receipt number; other kinds leave it empty
    // yet still carry a total when DocumentTotal gives one.
    if (kind == DocumentKind::kReceipt && receipt.ReceiptId.Size > 0) {
      documents_.Integer(receipt.ReceiptNumber);
    } else {
      documents_.Empty();
    }
    const std::optional<Amount> total = DocumentTotal(report, receipt);
    total ? documents_.Money(*total) : documents_.Empty();
    documents_.End();
    ++counts_.Documents;
  }

  // The daily report closes its day file's documents; its time ends its control copy.
  void DailyReport(const TReport& report, const RowLead& documentLead, const RowLead& reportLead) {
    documents_.Start(documentLead);
    // Placed one past the last receipt: a day file with two receipts gets its report at position
    // 3.
    documents_.Integer(static_cast<int64_t>(report.Receipts.size() + 1));
    documents_.Utf8Text(kDocumentKindNames.NameOf(DocumentKind::kReport));
    documents_.Date(report.Date);
    const uint16_t time = LastTrailingTime(ControlCopy(report));
    time == kNoTime ? documents_.Empty() : documents_.Time(time);
    documents_.Cp1250Text(ReportEntryText(report));
    // receipt_number and total stay empty for the report document.
    documents_.Empty();
    documents_.Empty();
    documents_.End();
    ++counts_.Documents;

    // The daily_reports row: lead, date, then one amount per VAT letter for sales and then for
    // VAT, matching DailyReportColumns.
    dailyReports_.Start(reportLead);
    dailyReports_.Date(report.Date);
    for (const Amount sales : report.Sales) dailyReports_.Money(sales);
    for (const Amount vat : report.Vat) dailyReports_.Money(vat);
    dailyReports_.End();
    ++counts_.DailyReports;
  }

  void VatRate(const TVAT& rate, const RowLead& lead) {
    vatRates_.Start(lead);
    vatRates_.Cp1250Text(std::string_view(&rate.Letter, 1));
    vatRates_.Money(rate.Rate);
    // Exempt is written as 1 or 0.
    vatRates_.Integer(rate.Exempt ? 1 : 0);
    vatRates_.End();
    ++counts_.VatRates;
  }

  RowWriter& documents_;
  RowWriter& dailyReports_;
  RowWriter& vatRates_;
  ExportCounts& counts_;
};

// A card's sale lines: those of fiscal receipts, cancelled or not.
class SaleLineRows {
 public:
  explicit SaleLineRows(RowWriter& saleLines) : saleLines_(saleLines) {}

  void Card(const TSDCard& card, const RowKey& key, const fs::path& reportFolder) {
    ForEachDayFile(card, reportFolder, saleLines_,
                   [&](const TReport& report, const std::string& file) {
                     // Sized to this day file's item names and cleared, because NameIndex values
                     // refer to one day file's names only.
                     names_.assign(report.ItemNames.size(), std::string());
                     const RowLead lead = saleLines_.Lead({key.Ecr, key.Card, file});
                     for (size_t k = 0; k < report.Receipts.size(); ++k) {
                       // Non-fiscal documents have no sale lines, but k stays the receipt's index,
                       // so positions still match the documents table across the gaps.
                       if (!report.Receipts[k].NonFiscal) Lines(report, k, lead);
                     }
                   });
  }

  size_t Count() const { return count_; }

 private:
  void Lines(const TReport& report, size_t k, const RowLead& lead) {
    // Line numbers restart at 1 for each receipt.
    int64_t line = 0;
    for (const TItem& item : report.ItemsOf(report.Receipts[k])) {
      std::string& name = names_[item.NameIndex];
      // An item name is converted and encoded on its first use in the day file and reused for
      // later lines with the same NameIndex.
      if (name.empty()) name = saleLines_.Encode(Cp1250ToUtf8(report.NameOf(item)));
      saleLines_.Start(lead);
      saleLines_.Integer(static_cast<int64_t>(k + 1));
      saleLines_.Integer(++line);
      saleLines_.Encoded(name);
      saleLines_.Cp1250Text(std::string_view(&item.VatLetter, 1));
      saleLines_.Quantity(item.Quantity);
      saleLines_.Money(item.Amount);
      saleLines_.End();
      ++count_;
    }
  }

  RowWriter& saleLines_;
  std::vector<std::string> names_;  // the day file's item names, encoded when first met
  // Kept apart from the shared ExportCounts because this class runs on its own thread while
  // DocumentRows updates those counts.
  size_t count_ = 0;
};

}  // namespace

// The four tables being written: their files, their row writers, and the cards' rows.
struct TableExport::Tables {
  Tables(const fs::path& folder, TableFormat format)
      : files(folder, format),
        documents(files.Stream(0), format, TextEncoding::kUtf8,
                  {"register", "card", "report", "day_file", "position", "kind", "date", "time",
                   "id", "receipt_number", "total"}),
        saleLines(files.Stream(1), format, TextEncoding::kUtf8,
                  {"register", "card", "day_file", "position", "line", "name", "vat_letter",
                   "quantity", "amount"}),
        dailyReports(files.Stream(2), format, TextEncoding::kUtf8, DailyReportColumns()),
        vatRates(files.Stream(3), format, TextEncoding::kUtf8,
                 {"register", "card", "day_file", "letter", "rate", "exempt"}),
        documentRows(documents, dailyReports, vatRates, counts),
        saleLineRows(saleLines) {}

  // Members are built in declaration order: files opens the streams before the writers bind to
  // them, and counts exists before documentRows keeps a reference to it; destruction runs in
  // reverse, so the writers go before the files.
  ExportFiles files;
  ExportCounts counts;
  RowWriter documents;
  RowWriter saleLines;
  RowWriter dailyReports;
  RowWriter vatRates;
  DocumentRows documentRows;
  SaleLineRows saleLineRows;
};

TableExport::TableExport(const fs::path& folder, TableFormat format, const fs::path& reportFolder)
    : reportFolder_(reportFolder) {
  // Checked before create_directories, so a refused folder is never created inside the report
  // folder.
  RefuseWriteIntoReportFolder(folder, reportFolder, "The export folder");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw JournalError("Cannot create folder \"" + PathText(folder) + "\". " +
                       Utf8ToCp1250(error.message()));
  }
  tables_ = std::make_unique<Tables>(folder, format);
}

TableExport::~TableExport() = default;

void TableExport::AddCard(const TSDCard& card, const std::string& ecrId) {
  Tables& tables = *tables_;
  // Encoded with the documents' writer but also used for sale lines, which works because all four
  // writers share one format and encoding.
  const RowKey key(tables.documents, ecrId, card.CardNumber);
  // The sale lines, most of the bytes, are written beside the rest: the card is only read.
  std::exception_ptr failure;
  // Exceptions are caught inside the thread because one escaping a thread function ends the
  // program. If documentRows throws, the jthread's destructor joins during unwinding, so the
  // thread never outlives card, key or tables.
  std::jthread lines([&] {
    try {
      tables.saleLineRows.Card(card, key, reportFolder_);
    } catch (...) {
      failure = std::current_exception();
    }
  });
  tables.documentRows.Card(card, key, reportFolder_);
  lines.join();
  // Rethrown only after join, once the thread can no longer touch failure.
  if (failure) std::rethrow_exception(failure);
}

ExportCounts TableExport::PutInPlace() {
  Tables& tables = *tables_;
  // Each writer's buffered rows are flushed into its stream before ExportFiles closes and checks
  // the streams.
  for (RowWriter* rows :
       {&tables.documents, &tables.saleLines, &tables.dailyReports, &tables.vatRates}) {
    rows->Flush();
  }
  tables.files.PutInPlace();
  ExportCounts counts = tables.counts;
  // Sale lines were counted by SaleLineRows, which never touches the shared counts.
  counts.SaleLines = tables.saleLineRows.Count();
  return counts;
}

std::optional<ExportCounts> ExportJournal(CardSelector& selector, CardScope scope, CardPosition at,
                                          const fs::path& folder, TableFormat format,
                                          const CardProgress& progress) {
  // Built before any card is read, so a bad folder fails before the walk starts.
  TableExport tables(folder, format, selector.ReportFolder());
  const bool done = ForEachCardInScope(
      selector, scope, at, progress, [&](const TSDCard& card, CardPosition position) {
        tables.AddCard(card, selector.Registry()[position.Ecr]->EcrId);
      });
  // When the progress stopped the walk, tables is destroyed without PutInPlace, which deletes the
  // ".new" files and leaves the existing tables untouched.
  if (!done) return std::nullopt;
  return tables.PutInPlace();
}

}  // namespace ej
