// Laid-out pages as a PDF file, without any printing system: the standard Courier font (the same
// 0.6 em advance as "Courier New"), with an encoding that maps the journal's Windows-1250 bytes to
// their glyphs, so the text can be searched and copied. A4 portrait.
#pragma once

#include <string>
#include <vector>

#include "output/print_layout.h"

namespace ej {

// The bytes of the PDF file. REQUIRES: the lines are Windows-1250 text.
std::string PdfDocument(const std::vector<PrintedPage>& pages, const FontMetricsMm& font);

// A result as a PDF, laid out as the window prints it: two columns on A4 with the page footer, or
// an item listing across the whole sheet. The window's "Save as PDF" and ejcli --pdf both write
// this. REQUIRES: the lines are a result's saved lines (SavedLines), Windows-1250 text.
std::string ResultPdf(const std::vector<std::string>& savedLines, bool listing);

}  // namespace ej
