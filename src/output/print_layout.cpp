#include "output/print_layout.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"

namespace ej {
namespace {

// The two-column sheet, in millimetres.
constexpr double kMargin = 10.0;
constexpr double kSheetHeight = 297.0;
constexpr double kColumnWidth = 95.0;
constexpr double kFirstLineOffset = 1.06;    // the text box below its band's top
constexpr double kFooterHeight = 10.58;      // the footer band, at the bottom margin
constexpr double kFooterTextOffset = 2.91;   // its texts below the band's top
constexpr double kPageLabelLeft = 137.58;    // "STRONA:", from the left margin
constexpr double kPageNumberRight = 168.01;  // the page number's right edge
constexpr double kPageCountLeft = 168.54;    // "/ N"

// How many characters fit in the width; at least one, so every line makes progress.
size_t CharsIn(double width, const FontMetricsMm& font) {
  return std::max<size_t>(1, static_cast<size_t>(std::floor(width / font.CharWidth + 1e-9)));
}

// The pieces of a line printed in a column `width` characters wide: broken at the last blank
// that fits (the blank dropped), or else at the column's edge.
std::vector<std::string> WrapWords(const std::string& line, size_t width) {
  std::vector<std::string> pieces;
  std::string rest = line;
  while (rest.size() > width) {
    size_t cut = rest.rfind(' ', width);
    if (cut == std::string::npos || cut == 0) {
      pieces.push_back(rest.substr(0, width));
      rest.erase(0, width);
    } else {
      pieces.push_back(rest.substr(0, cut));
      rest.erase(0, cut + 1);
    }
  }
  pieces.push_back(rest);
  return pieces;
}

// The pieces of a line wider than the area: cut at its edge.
std::vector<std::string> CutAtEdge(const std::string& line, size_t width) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < line.size(); start += width) {
    pieces.push_back(line.substr(start, width));
  }
  if (pieces.empty()) pieces.emplace_back();
  return pieces;
}

std::vector<PrintedLine> Footer(int page, int pages, const FontMetricsMm& font) {
  const double y = kSheetHeight - kMargin - kFooterHeight + kFooterTextOffset;
  const std::string number = Format("%d", {page});
  return {
      {kMargin + kPageLabelLeft, y, "STRONA:"},
      {kMargin + kPageNumberRight - font.CharWidth * static_cast<double>(number.size()), y, number},
      {kMargin + kPageCountLeft, y, Format("/ %d", {pages})},
  };
}

}  // namespace

FontMetricsMm CourierNew10() {
  constexpr double kPointMm = 25.4 / 72.0;
  return {6.0 * kPointMm, 11.328 * kPointMm, 8.329 * kPointMm};
}

std::vector<PrintedPage> LayOutTwoColumns(const std::vector<std::string>& lines,
                                          const FontMetricsMm& font) {
  const double bodyBottom = kSheetHeight - kMargin - kFooterHeight;
  const size_t width = CharsIn(kColumnWidth, font);
  std::vector<PrintedPage> pages(1);
  int column = 0;
  double y = kMargin + kFirstLineOffset;
  for (const std::string& line : lines) {
    for (std::string& piece : WrapWords(line, width)) {
      if (y + font.LineHeight > bodyBottom + 1e-9) {
        y = kMargin;
        if (++column == 2) {
          column = 0;
          pages.emplace_back();
        }
      }
      pages.back().Lines.push_back({kMargin + column * kColumnWidth, y, std::move(piece)});
      y += font.LineHeight;
    }
  }
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) pages[static_cast<size_t>(i)].Footer = Footer(i + 1, count, font);
  return pages;
}

std::vector<PrintedPage> LayOutListing(const std::vector<std::string>& lines,
                                       const FontMetricsMm& font, const PrintableArea& area) {
  const size_t width = CharsIn(area.Width, font);
  std::vector<PrintedPage> pages(1);
  double y = area.Top;
  for (const std::string& line : lines) {
    for (std::string& piece : CutAtEdge(line, width)) {
      if (y + font.LineHeight > area.Top + area.Height + 1e-9 && !pages.back().Lines.empty()) {
        pages.emplace_back();
        y = area.Top;
      }
      pages.back().Lines.push_back({area.Left, y, std::move(piece)});
      y += font.LineHeight;
    }
  }
  return pages;
}

}  // namespace ej
