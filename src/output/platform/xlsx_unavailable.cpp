// A build without libxlsxwriter: every request for a workbook is refused in words.
#include "common/journal_error.h"
#include "output/xlsx_writer.h"

namespace ej {

bool XlsxAvailable() { return false; }

void WriteTableXlsx(const TableSource&, const std::filesystem::path&) {
  throw JournalError("XLSX is not available in this build");
}

}  // namespace ej
