// Where each printed line of a result goes on paper, in millimetres from the sheet's top-left
// corner; the printing itself only draws these lines. Both the page count of the footer and the
// pages printed come from the same layout, so they always agree.
//
// Result texts are printed in a fixed-pitch font ("Courier New" 10 pt or its metric twin), whose
// every character has one width; a line is journal text, one byte a character.
#pragma once

#include <string>
#include <vector>

namespace ej {

struct FontMetricsMm {
  double CharWidth = 0;   // the advance of every character
  double LineHeight = 0;  // from one line's top to the next's
  double Ascent = 0;      // from a line's top to its baseline
};

// "Courier New" (and Liberation Mono) at 10 pt: 0.6 em wide, 1.1328 em from line to line.
FontMetricsMm CourierNew10();

struct PrintedLine {
  double X = 0;  // the left edge of the text
  double Y = 0;  // the top of the line
  std::string Text;
};

struct PrintedPage {
  std::vector<PrintedLine> Lines;  // the body, column by column, top to bottom
  std::vector<PrintedLine> Footer;
};

// The two-column A4 layout of the result panels: 10 mm margins, two 95 mm columns without a gap,
// the text flowing down the first column of page 1 (from 1.06 mm below its top), then the second,
// then the next pages; a line longer than a column wraps inside it, at its last blank that fits
// (the blank itself dropped) or else at the column's edge. Every page has the footer "STRONA:",
// its number and "/ N"; an empty text still gives one page.
std::vector<PrintedPage> LayOutTwoColumns(const std::vector<std::string>& lines,
                                          const FontMetricsMm& font);

// The plain listing print: every line full width from the top-left of the printable area (given
// in millimetres on the sheet), no header, no footer; a line wider than the area continues on the
// next printed line; a new page when the next line does not fit.
struct PrintableArea {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};

// A whole A4 sheet, for a PDF file, which has no unprintable edge.
inline constexpr PrintableArea kWholeA4Sheet{0, 0, 210, 297};

std::vector<PrintedPage> LayOutListing(const std::vector<std::string>& lines,
                                       const FontMetricsMm& font, const PrintableArea& area);

}  // namespace ej
