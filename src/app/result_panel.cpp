/*
 * Builds a result panel: a fixed-height bar of print, text-save, PDF, CSV and Excel buttons over a
 * JournalTextView that shows lines_. The view is given a pointer to lines_, and SetLines and Clear
 * hand it that pointer again after each change. Printing, the text file and the PDF all use lines_
 * and printLayout_, while CSV and Excel call the TableProvider set by SetTable, whose buttons show
 * only while one is set. The handlers are connected through ConnectGuarded, and each kind of save
 * remembers its last file name to start the next dialog from.
 */
#include "app/result_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "app/display_text.h"
#include "app/drawn_icon.h"
#include "app/guarded.h"
#include "app/journal_text_view.h"
#include "app/printing.h"
#include "files/file_writer.h"
#include "output/pdf_document.h"
#include "output/saved_text.h"
#include "output/xlsx_writer.h"

namespace ej::app {
namespace {

// A small printer: paper feeding into the body, the printed sheet coming out of the tray.
QIcon PrinterIcon(const QPalette& palette) {
  // Paper at the top, a body filled with the palette's Mid colour, then a white sheet drawn after
  // the body so it covers the body's lower edge, with two lines of print on it.
  return DrawnIcon(palette, [&palette](QPainter& painter) {
    painter.drawRect(QRectF(6.5, 2.5, 11, 7));
    painter.setBrush(palette.color(QPalette::Mid));
    painter.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 14.5, 11, 7));
    painter.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
    painter.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
  });
}

// "PDF" on a sheet.
QIcon PdfIcon(const QPalette& palette) {
  return DrawnIcon(palette, [](QPainter& painter) {
    painter.drawRect(QRectF(4.5, 1.5, 15, 21));
    QFont font = painter.font();
    font.setPixelSize(7);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(180, 20, 20));
    painter.drawText(QRectF(4.5, 8, 15, 9), Qt::AlignCenter, "PDF");
  });
}

QToolButton* BarButton(const QString& name, const QIcon& icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  // The fixed height matches the bar's 41 pixels.
  button->setFixedSize(45, 41);
  return button;
}

// A button that saves the result's table: named by its format, its hint says the rest.
QToolButton* TextButton(const QString& name, const QString& text, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setAutoRaise(true);
  // Only the height is fixed; the width follows the text.
  button->setFixedHeight(41);
  return button;
}

}  // namespace

ResultPanel::ResultPanel(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  auto* bar = new QWidget(this);
  bar->setObjectName("Panel1");
  bar->setFixedHeight(41);
  btnPrint_ =
      BarButton("btnPrint", QIcon::fromTheme("document-print", PrinterIcon(palette())), bar);
  btnSave_ = BarButton("btnSave", style()->standardIcon(QStyle::SP_DialogSaveButton), bar);
  btnPdf_ = BarButton("btnPdf", PdfIcon(palette()), bar);
  btnPdf_->setToolTip("Save as PDF...");
  btnSaveCsv_ = TextButton("btnSaveCsv", "CSV...", bar);
  btnSaveXlsx_ = TextButton("btnSaveXlsx", "Excel...", bar);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  barLayout->setSpacing(0);
  barLayout->addWidget(btnPrint_);
  barLayout->addWidget(btnSave_);
  barLayout->addWidget(btnPdf_);
  barLayout->addWidget(btnSaveCsv_);
  barLayout->addWidget(btnSaveXlsx_);
  barLayout->addStretch();

  memResult_ = new JournalTextView(this);
  memResult_->setObjectName("memResult");
  // The view gets its pointer at once, so an empty panel already has lines to show.
  memResult_->SetLines(&lines_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(memResult_);

  ConnectGuarded(btnSave_, &QToolButton::clicked, this, [this] { SaveAsText(); });
  ConnectGuarded(btnPrint_, &QToolButton::clicked, this, [this] { PrintWithDialog(); });
  ConnectGuarded(btnPdf_, &QToolButton::clicked, this, [this] { SaveAsPdf(); });
  ConnectGuarded(btnSaveCsv_, &QToolButton::clicked, this, [this] {
    // The provider is called only when the button is clicked, so the table is built then.
    if (table_) SaveTableAsCsv(this, *table_(), lastCsvName_);
  });
  ConnectGuarded(btnSaveXlsx_, &QToolButton::clicked, this, [this] {
    if (table_) SaveTableAsXlsx(this, *table_(), lastXlsxName_);
  });
  // Starting with no table hides both table buttons.
  SetTable({});
}

void ResultPanel::SetTable(TableProvider table) {
  table_ = std::move(table);
  btnSaveCsv_->setVisible(static_cast<bool>(table_));
  // The Excel button needs a table and XlsxAvailable() as well.
  btnSaveXlsx_->setVisible(table_ && XlsxAvailable());
}

void ResultPanel::SetLines(const std::vector<std::string>& lines) {
  // SavedLines splits a line holding line breaks, so "WALUTA  PLN\r\nKURS 1.0000" becomes two
  // lines. Since lines_ is replaced, the view gets the pointer again.
  lines_ = SavedLines(lines);
  memResult_->SetLines(&lines_);
}

// A cancelled dialog writes nothing. The name is remembered before writing, so the next dialog
// starts from it even when the write fails.
void ResultPanel::SaveAsText() {
  const auto name = SaveFileName(this, "Text file (*.txt)", "txt", lastSaveName_);
  if (!name) return;
  lastSaveName_ = *name;
  WriteWholeFile(ToPath(*name), SavedText(lines_));
}

void ResultPanel::Print(QPrinter& printer) const {
  // The listing prints plainly at full width; every other layout prints in two columns.
  if (printLayout_ == PrintLayout::kListing) {
    PrintListingLines(printer, lines_);
  } else {
    PrintTwoColumns(printer, lines_);
  }
}

void ResultPanel::PrintWithDialog() {
  // Nothing is printed unless ConfirmPrinter returns true.
  QPrinter printer(QPrinter::HighResolution);
  if (ConfirmPrinter(this, printer)) Print(printer);
}

void ResultPanel::SaveAsPdf() {
  const auto name = SaveFileName(this, "PDF file (*.pdf)", "pdf", lastPdfName_);
  // The PDF is laid out as a listing exactly when printLayout_ is kListing, as when printing.
  if (!name) return;
  lastPdfName_ = *name;
  // The same file ejcli --pdf writes for the result.
  WriteWholeFile(ToPath(*name), ResultPdf(lines_, printLayout_ == PrintLayout::kListing));
}

// The view gets the pointer to the now empty lines_, and dropping the table hides the CSV and
// Excel buttons.
void ResultPanel::Clear() {
  lines_.clear();
  memResult_->SetLines(&lines_);
  SetTable({});
}

}  // namespace ej::app
