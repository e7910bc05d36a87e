// Printing a result: the core lays out the pages in millimetres; this draws them on a printer
// (or a PDF file) in the journal font.
#pragma once

#include <string>
#include <vector>

class QPrinter;

namespace ej::app {

// A4 portrait in two columns with the page footer, as the result panels print.
void PrintTwoColumns(QPrinter& printer, const std::vector<std::string>& lines);

// Full width from the top-left of the printable area, as the item listing prints.
void PrintListingLines(QPrinter& printer, const std::vector<std::string>& lines);

}  // namespace ej::app
