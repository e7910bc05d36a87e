/*
 * Checks that PdfDocument writes a PDF 1.4 file whose pages carry the laid-out lines in Courier,
 * with the journal's byte encoding, escaped strings and page footers, and whose cross-reference
 * table gives offsets that match where the objects really are.
 */
#include "output/pdf_document.h"

#include <gtest/gtest.h>

#include <regex>

namespace ej {
namespace {

// The object offsets the cross-reference table gives, checked against where the objects are.
void ExpectConsistentCrossReferences(const std::string& pdf) {
  // The last xref keyword is the table; its offset, at the x just after the newline, is the one
  // startxref must name.
  ASSERT_NE(pdf.rfind("\nxref\n"), std::string::npos);
  const size_t xref = pdf.rfind("\nxref\n") + 1;
  const std::regex entry("(\\d{10}) 00000 n ");
  // The free entry of object 0 has no 00000 generation and is not matched, so the in-use entries
  // count from 1.
  int number = 1;
  for (auto it = std::sregex_iterator(pdf.begin() + static_cast<long>(xref), pdf.end(), entry);
       it != std::sregex_iterator(); ++it, ++number) {
    const size_t offset = std::stoul((*it)[1]);
    // Each offset must land on "N 0 obj": the number's digits plus the six characters of " 0 obj".
    EXPECT_EQ(pdf.substr(offset, std::to_string(number).size() + 6),
              std::to_string(number) + " 0 obj")
        << "object " << number;
  }
  // The loop leaves number one past the last entry, so at least four objects must have been
  // listed.
  EXPECT_GT(number, 4);
  EXPECT_NE(pdf.find("startxref\n" + std::to_string(xref) + "\n%%EOF"), std::string::npos);
}

TEST(PdfDocumentTest, PagesOfCourierTextWithTheJournalsLetters) {
  const FontMetricsMm font = CourierNew10();
  // 200 lines fill two pages of 132 lines; byte 0xAF, the parentheses and the backslash all need
  // escapes inside a PDF string.
  std::vector<std::string> lines(200, "SPRZEDA\xAF OPODATKOWANA (A) \\ 12.99");
  const std::string pdf = PdfDocument(LayOutTwoColumns(lines, font), font);
  EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n"));
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  EXPECT_NE(pdf.find("/BaseFont /Courier"), std::string::npos);
  EXPECT_NE(pdf.find("/Differences [128 /Euro"), std::string::npos);
  EXPECT_NE(pdf.find(" /Zdotaccent "), std::string::npos) << "byte 0xAF";
  EXPECT_NE(pdf.find("(SPRZEDA\\257 OPODATKOWANA \\(A\\) \\\\ 12.99) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("(STRONA:) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("(/ 2) Tj"), std::string::npos);
  // The first line: 10 mm from the left, its baseline 1.06 mm + the ascent below the top margin.
  EXPECT_NE(pdf.find("1 0 0 1 28.35 802.21 Tm"), std::string::npos);
  ExpectConsistentCrossReferences(pdf);
  // An empty text still lays out one page with its footer, and that file must hold together too.
  ExpectConsistentCrossReferences(PdfDocument(LayOutTwoColumns({}, font), font));
}

}  // namespace
}  // namespace ej
