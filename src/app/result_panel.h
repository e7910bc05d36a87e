// A result panel: a read-only view of journal text with a print and a save button above it. The
// panel holds its lines as journal text (Windows-1250), exactly the lines a saved file holds; the
// view shows them decoded, a screen at a time. A result that is also a table (a found list, an
// item listing, a check's findings) adds buttons that save the table as CSV or Excel.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "app/table_saving.h"

class QPrinter;
class QToolButton;

namespace ej::app {

class JournalTextView;

class ResultPanel : public QWidget {
  Q_OBJECT

 public:
  // How the panel prints: two columns with the page footer, or plainly, full width (the item
  // listing).
  enum class PrintLayout { kTwoColumns, kListing };

  // `name` is the panel's object name (frmResult, frmResultByItems, frmResultListing).
  explicit ResultPanel(const QString& name, QWidget* parent = nullptr);

  // Replaces the content. A line holding line breaks becomes several lines.
  void SetLines(const std::vector<std::string>& lines);
  // Empties the panel and forgets its table.
  void Clear();
  // The table the CSV and Excel buttons save; an empty provider hides them.
  void SetTable(TableProvider table);
  const std::vector<std::string>& Lines() const { return lines_; }

  void SetPrintLayout(PrintLayout layout) { printLayout_ = layout; }

  QToolButton* PrintButton() const { return btnPrint_; }
  QToolButton* SaveButton() const { return btnSave_; }

 private:
  // Saves the lines as a text file: Windows-1250, each line ended by CR LF. Throws JournalError
  // "Cannot create file "NAME". REASON"; an existing file is then left as it was.
  void SaveAsText();
  // Prints after the print dialog; nothing when it is cancelled.
  void PrintWithDialog();
  void Print(QPrinter& printer) const;
  // Writes the PDF that ejcli --pdf writes into a file chosen in a save dialog.
  void SaveAsPdf();

  std::vector<std::string> lines_;
  PrintLayout printLayout_ = PrintLayout::kTwoColumns;
  QString lastSaveName_;  // the save dialogs start from the last file saved from this panel
  QString lastPdfName_;
  QToolButton* btnPrint_;
  QToolButton* btnSave_;
  QToolButton* btnPdf_;
  QToolButton* btnSaveCsv_;
  QToolButton* btnSaveXlsx_;
  TableProvider table_;
  QString lastCsvName_;
  QString lastXlsxName_;
  JournalTextView* memResult_;
};

}  // namespace ej::app
