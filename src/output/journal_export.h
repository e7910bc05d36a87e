// The journal of the cards of a scope as tables for other tools (SQLite, DuckDB, PostgreSQL, a
// cluster engine): documents, their sale lines, the daily reports and their VAT rates, joined by
// (register, card, day_file, position) and (register, card, day_file). Amounts are decimal text
// with two decimals (quantities with up to four), dates yyyy-mm-dd, text UTF-8.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "journal/card_scope.h"
#include "output/table_format.h"

namespace ej {

struct ExportCounts {
  size_t Documents = 0;
  size_t SaleLines = 0;
  size_t DailyReports = 0;
  size_t VatRates = 0;
};

// The four tables of some cards written into a folder: the cards given one after another (a whole
// card, or one holding only some of its day files), the files put in place together at the end.
class TableExport {
 public:
  // Creates the folder when missing and the four files beside their names. Throws JournalError
  // for a folder inside the report folder, or one that cannot be made.
  TableExport(const std::filesystem::path& folder, TableFormat format,
              const std::filesystem::path& reportFolder);
  // Files not put in place are removed.
  ~TableExport();

  // The card's rows: its register's ID, and day files named relative to the report folder.
  void AddCard(const TSDCard& card, const std::string& ecrId);
  // Replaces the four files of the folder by the new ones. Throws JournalError when one cannot be
  // written.
  ExportCounts PutInPlace();

 private:
  struct Tables;
  std::filesystem::path reportFolder_;
  std::unique_ptr<Tables> tables_;
};

// Writes documents, sale_lines, daily_reports and vat_rates (.csv, or .jsonl for JSON) into
// `folder`, created if missing; files of those names are replaced once all four are whole, and
// nothing else in the folder is touched. Throws JournalError for a folder inside the report folder
// (the program never writes there), a file that cannot be written, or a card that cannot be
// indexed. Nothing when the progress stopped it (the files are left as they were). REQUIRES: the
// format is CSV or JSON.
std::optional<ExportCounts> ExportJournal(CardSelector& selector, CardScope scope, CardPosition at,
                                          const std::filesystem::path& folder, TableFormat format,
                                          const CardProgress& progress = {});

}  // namespace ej
