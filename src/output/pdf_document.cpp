/*
 * Builds a PDF file, as a string, from laid-out pages: each page's lines are drawn in Courier at
 * 10 points on an A4 sheet, their millimetre positions turned into points. PdfObjects collects
 * numbered object bodies and Write serializes them with a cross-reference table of byte offsets.
 * The catalog and page tree are reserved first and filled in last, once the pages they list exist.
 * The font's encoding maps bytes 128 to 255 through kGlyphs, so journal text goes in as its own
 * bytes.
 */
#include "output/pdf_document.h"

#include <array>
#include <cstdio>

namespace ej {
namespace {

// 72 points per inch over 25.4 mm per inch: 10 mm is 28.35 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
// 210 by 297 mm: 210 × 72 / 25.4 = 595.276.
constexpr double kSheetWidth = 595.276;  // A4, in points
constexpr double kSheetHeight = 841.890;

// The glyph of each byte 0x80 to 0xFF in Windows-1250; the five undefined bytes print blank.
constexpr std::array<const char*, 128> kGlyphs = {
    "Euro",           "space",          "quotesinglbase",
    "space",          "quotedblbase",   "ellipsis",
    "dagger",         "daggerdbl",      "space",
    "perthousand",    "Scaron",         "guilsinglleft",
    "Sacute",         "Tcaron",         "Zcaron",
    "Zacute",         "space",          "quoteleft",
    "quoteright",     "quotedblleft",   "quotedblright",
    "bullet",         "endash",         "emdash",
    "space",          "trademark",      "scaron",
    "guilsinglright", "sacute",         "tcaron",
    "zcaron",         "zacute",         "space",
    "caron",          "breve",          "Lslash",
    "currency",       "Aogonek",        "brokenbar",
    "section",        "dieresis",       "copyright",
    "Scedilla",       "guillemotleft",  "logicalnot",
    "hyphen",         "registered",     "Zdotaccent",
    "degree",         "plusminus",      "ogonek",
    "lslash",         "acute",          "mu",
    "paragraph",      "periodcentered", "cedilla",
    "aogonek",        "scedilla",       "guillemotright",
    "Lcaron",         "hungarumlaut",   "lcaron",
    "zdotaccent",     "Racute",         "Aacute",
    "Acircumflex",    "Abreve",         "Adieresis",
    "Lacute",         "Cacute",         "Ccedilla",
    "Ccaron",         "Eacute",         "Eogonek",
    "Edieresis",      "Ecaron",         "Iacute",
    "Icircumflex",    "Dcaron",         "Dcroat",
    "Nacute",         "Ncaron",         "Oacute",
    "Ocircumflex",    "Ohungarumlaut",  "Odieresis",
    "multiply",       "Rcaron",         "Uring",
    "Uacute",         "Uhungarumlaut",  "Udieresis",
    "Yacute",         "Tcommaaccent",   "germandbls",
    "racute",         "aacute",         "acircumflex",
    "abreve",         "adieresis",      "lacute",
    "cacute",         "ccedilla",       "ccaron",
    "eacute",         "eogonek",        "edieresis",
    "ecaron",         "iacute",         "icircumflex",
    "dcaron",         "dcroat",         "nacute",
    "ncaron",         "oacute",         "ocircumflex",
    "ohungarumlaut",  "odieresis",      "divide",
    "rcaron",         "uring",          "uacute",
    "uhungarumlaut",  "udieresis",      "yacute",
    "tcommaaccent",   "dotaccent",
};

std::string Number(double value) {
  char text[32];
  // Two decimals are enough for coordinates; e.g. 28.3465 becomes 28.35.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// A PDF string literal: the journal bytes, with the delimiters and the upper half escaped.
std::string Literal(const std::string& text) {
  std::string literal = "(";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Parentheses and backslash would end or escape the literal, so they get a backslash; control
    // bytes and the upper half are written as three octal digits, e.g. byte 200 as \310.
    if (c == '(' || c == ')' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte < 32 || byte >= 128) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      literal += escaped;
    } else {
      literal += c;
    }
  }
  return literal + ")";
}

std::string PageContent(const PrintedPage& page, const FontMetricsMm& font) {
  std::string content = "BT\n/F1 10 Tf\n";
  auto show = [&](const PrintedLine& line) {
    const double x = line.X * kPointsPerMm;
    // PDF measures y upward from the sheet's bottom while line.Y is millimetres from the top;
    // adding the ascent puts the baseline under the line's top. E.g. Y 10 mm with ascent 3 mm
    // gives 841.89 − 13 × 2.8346 = 805.04.
    const double y = kSheetHeight - (line.Y + font.Ascent) * kPointsPerMm;
    // Tm sets an absolute position for each line, so no line depends on where the previous one
    // ended.
    content += "1 0 0 1 " + Number(x) + " " + Number(y) + " Tm " + Literal(line.Text) + " Tj\n";
  };
  for (const PrintedLine& line : page.Lines) show(line);
  // Footer lines are drawn after the body lines, in the same text object.
  for (const PrintedLine& line : page.Footer) show(line);
  return content + "ET\n";
}

// Objects numbered from 1 in the order added; the cross-reference table follows them.
class PdfObjects {
 public:
  // Numbers start at 1 because entry 0 of the cross-reference table is the free-list head.
  int Add(const std::string& body) {
    offsets_.push_back(0);
    bodies_.push_back(body);
    return static_cast<int>(bodies_.size());
  }
  // Fills a reserved object later; number must be one that Add returned.
  void Set(int number, const std::string& body) { bodies_[static_cast<size_t>(number - 1)] = body; }

  std::string Write(int root) {
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    for (size_t i = 0; i < bodies_.size(); ++i) {
      // Each offset is where "N 0 obj" starts, recorded as the bytes are appended.
      offsets_[i] = file.size();
      file += std::to_string(i + 1) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
    }
    const size_t xref = file.size();
    file += "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets_) {
      char entry[24];
      // Each entry is exactly 20 bytes: a ten-digit offset, the generation, n, then a space and a
      // newline.
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      file += entry;
    }
    // Size counts the free entry 0 too: three objects give /Size 4.
    file += "trailer\n<< /Size " + std::to_string(bodies_.size() + 1) + " /Root " +
            std::to_string(root) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return file;
  }

 private:
  std::vector<std::string> bodies_;
  std::vector<size_t> offsets_;
};

std::string EncodingObject() {
  // The Differences array assigns kGlyphs in order to codes 128 upward, replacing the upper half
  // of the base encoding; codes below 128 keep it.
  std::string differences = "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [128";
  for (const char* glyph : kGlyphs) differences += std::string(" /") + glyph;
  return differences + "] >>";
}

}  // namespace

std::string PdfDocument(const std::vector<PrintedPage>& pages, const FontMetricsMm& font) {
  PdfObjects objects;
  // Reserved empty as objects 1 and 2 so each page can name the tree as its parent before the
  // tree's kids are known.
  const int catalog = objects.Add("");
  const int tree = objects.Add("");
  const int encoding = objects.Add(EncodingObject());
  const int courier = objects.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding " +
                                  std::to_string(encoding) + " 0 R >>");
  std::string kids;
  for (const PrintedPage& page : pages) {
    const std::string content = PageContent(page, font);
    // The length is the content's byte count; endstream follows directly after its final newline.
    const int stream = objects.Add("<< /Length " + std::to_string(content.size()) +
                                   " >>\nstream\n" + content + "endstream");
    const int number = objects.Add(
        "<< /Type /Page /Parent " + std::to_string(tree) + " 0 R /MediaBox [0 0 " +
        Number(kSheetWidth) + " " + Number(kSheetHeight) + "] /Resources << /Font << /F1 " +
        std::to_string(courier) + " 0 R >> >> /Contents " + std::to_string(stream) + " 0 R >>");
    // With one page the stream is object 5 and the page 6; a second page adds 7 and 8, so kids
    // becomes "6 0 R 8 0 R".
    if (!kids.empty()) kids += ' ';
    kids += std::to_string(number) + " 0 R";
  }
  objects.Set(catalog, "<< /Type /Catalog /Pages " + std::to_string(tree) + " 0 R >>");
  objects.Set(
      tree, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
  return objects.Write(catalog);
}

std::string ResultPdf(const std::vector<std::string>& savedLines, bool listing) {
  // The same metrics drive the layout and the baseline in PageContent, so text lands where the
  // layout measured it.
  const FontMetricsMm font = CourierNew10();
  return PdfDocument(
      listing ? LayOutListing(savedLines, font, kWholeA4Sheet) : LayOutTwoColumns(savedLines, font),
      font);
}

}  // namespace ej
