/*
 * Draws core-laid-out pages on a QPrinter. Both entry points force a full-page A4 portrait sheet
 * and take Courier New 10 metrics. DrawPages converts millimetre positions to device dots. A
 * failure to begin, start a page or finish raises JournalError.
 */
#include "app/printing.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "app/display_text.h"
#include "app/journal_font.h"
#include "common/journal_error.h"
#include "output/print_layout.h"

namespace ej::app {
namespace {

void UseWholeA4Sheet(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // A full page puts the painter origin at the sheet corner rather than at the printable area,
  // which matches the millimetre coordinates of the layout.
  printer.setFullPage(true);
}

// Draws each page's lines at their places; the painter's origin is the sheet's top-left corner.
void DrawPages(QPrinter& printer, const std::vector<PrintedPage>& pages,
               const FontMetricsMm& font) {
  QPainter painter;
  if (!painter.begin(&printer)) throw JournalError("The printer cannot print");
  painter.setFont(JournalFont());
  // For example, 600 dpi gives 600 / 25.4 ≈ 23.6 dots per millimetre.
  const double dotsPerMm = printer.resolution() / 25.4;
  auto draw = [&](const PrintedLine& line) {
    // Adding the ascent moves the line's top down to the baseline that drawText expects.
    painter.drawText(QPointF(line.X * dotsPerMm, (line.Y + font.Ascent) * dotsPerMm),
                     ToDisplay(line.Text));
  };
  for (size_t i = 0; i < pages.size(); ++i) {
    // The first page is already open after begin, so only the later pages call newPage.
    if (i > 0 && !printer.newPage()) throw JournalError("The printer cannot start a new page");
    for (const PrintedLine& line : pages[i].Lines) draw(line);
    for (const PrintedLine& line : pages[i].Footer) draw(line);
  }
  if (!painter.end()) throw JournalError("The printer did not finish the job");
}

}  // namespace

void PrintTwoColumns(QPrinter& printer, const std::vector<std::string>& lines) {
  UseWholeA4Sheet(printer);
  const FontMetricsMm font = CourierNew10();
  DrawPages(printer, LayOutTwoColumns(lines, font), font);
}

void PrintListingLines(QPrinter& printer, const std::vector<std::string>& lines) {
  UseWholeA4Sheet(printer);
  const FontMetricsMm font = CourierNew10();
  // The printable area: the sheet less the printer's own minimum margins.
  QPageLayout printable = printer.pageLayout();
  printable.setMargins(printable.minimumMargins());
  const QRectF rect = printable.paintRect(QPageLayout::Millimeter);
  // The listing layout receives the printer's real printable rectangle, whereas the two-column
  // layout works without one.
  const PrintableArea area{rect.left(), rect.top(), rect.width(), rect.height()};
  DrawPages(printer, LayOutListing(lines, font, area), font);
}

}  // namespace ej::app
