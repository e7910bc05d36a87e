#include "journal/day_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "journal/file_bytes.h"

namespace ej {
namespace {

std::vector<std::string_view> AllLines(const DayFile& file) {
  std::vector<std::string_view> lines;
  for (size_t i = 0; i < file.LineCount(); ++i) lines.push_back(file.Line(i));
  return lines;
}

TEST(DayFileTest, LinesEndAtCrLfCrOrLf) {
  const struct {
    const char* text;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\r\n", {"A"}},
      {"A\r\nB", {"A", "B"}},
      {"A\rB\nC\r\n", {"A", "B", "C"}},
      {"\r\n\r\n", {"", ""}},
      {"A\r\r\nB", {"A", "", "B"}},
      {"A\n\rB", {"A", "", "B"}},
      {"A\r", {"A"}},
  };
  for (const auto& c : cases) {
    const DayFile file(c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(AllLines(file), c.lines) << c.text;
  }
}

// The line breaks are found 64 bytes at a time: every kind of break at every place of a block,
// a CR LF split across two blocks, and a tail shorter than a block give the lines the plain
// splitter gives.
TEST(DayFileTest, BreaksAtEveryPlaceOfABlock) {
  for (const char* lineEnd : {"\r\n", "\r", "\n"}) {
    for (size_t length = 0; length < 40; ++length) {
      std::string text;
      for (size_t line = 0; text.size() < 200; ++line) {
        text += std::string(length, static_cast<char>('a' + line % 26)) + lineEnd;
      }
      text += "tail";
      const DayFile file(text);
      std::vector<std::string_view> expected;
      size_t start = 0;
      for (size_t at = text.find(lineEnd); at != std::string::npos;
           at = text.find(lineEnd, start)) {
        expected.push_back(std::string_view(text).substr(start, at - start));
        start = at + std::string_view(lineEnd).size();
      }
      expected.push_back(std::string_view(text).substr(start));
      EXPECT_EQ(SplitLines(text), expected);
      EXPECT_EQ(AllLines(file), expected) << "lines of " << length << " ended by "
                                          << (lineEnd[0] == '\n' ? "LF"
                                              : lineEnd[1]       ? "CR LF"
                                                                 : "CR");
    }
  }
}

// The lines are trimmed as they are split, 64 bytes at a time: blanks, control characters and
// letters above 127 at every place of a block, lines of blanks only across a block's end, and
// lines longer than a block trim as Trim trims them.
TEST(DayFileTest, TrimsAtEveryPlaceOfABlock) {
  const std::string_view pieces[] = {
      " ",    "\t",   "\x01", "A",  "\xA5", "  ",
      "ab c", "\x96", "\r",   "\n", "\r\n", "                                        "};
  for (size_t seed = 0; seed < 400; ++seed) {
    std::string text;
    for (size_t step = seed; text.size() < 300; step = step * 7 + 3) {
      text += pieces[step % std::size(pieces)];
    }
    const DayFile file(text);
    const std::vector<std::string_view> lines = SplitLines(text);
    ASSERT_EQ(AllLines(file), lines) << seed;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(file.Trimmed(i), Trim(lines[i])) << "line " << i << " of text " << seed;
    }
  }
}

TEST(DayFileTest, LinesPastTheEndAreEmpty) {
  const DayFile file("A\r\nB\r\n");
  EXPECT_EQ(file.Line(2), "");
  EXPECT_EQ(file.Line(1000), "");
  const LineSpan span(&file, 1, 1);
  EXPECT_EQ(span[0], "B");
  EXPECT_EQ(span[1], "");
  EXPECT_EQ(span.Text(), "B\r\n");
}

// A list handed over from another file starts afresh.
TEST(DayFileTest, AReusedLineListHoldsOnlyTheNewFile) {
  DayFile first("A\r\nB\r\nC\r\n");
  const DayFile second("  D ", std::move(first).Release());
  EXPECT_EQ(AllLines(second), std::vector<std::string_view>{"  D "});
  EXPECT_EQ(second.Trimmed(0), "D");
  EXPECT_EQ(second.Trimmed(1), "");
}

// Each line is trimmed once, when the file is split: what Trimmed gives is what trimming the
// line gives, for short lines, blank lines, and lines too long for the table's 16 bits.
TEST(DayFileTest, TrimmedLinesAreTheLinesTrimmed) {
  const std::string longText(70000, 'x');
  const std::string longBlanks(70000, ' ');
  const std::string text = "  NIP: 1  \r\n\t \r\n\r\nA\r\n" + longBlanks + "B " + longText + "\n" +
                           longBlanks + "\n" + longText;
  const DayFile file(text);
  ASSERT_EQ(file.LineCount(), 7u);
  for (size_t i = 0; i < file.LineCount(); ++i) {
    EXPECT_EQ(file.Trimmed(i), Trim(file.Line(i))) << i;
  }
  EXPECT_EQ(file.Trimmed(0), "NIP: 1");
  EXPECT_EQ(file.Trimmed(4).size(), 70002u);
  EXPECT_EQ(file.Trimmed(7), "") << "past the end";
  const LineSpan span(&file, 0, 2);
  EXPECT_EQ(span.Trimmed(0), "NIP: 1");
  EXPECT_EQ(span.Trimmed(2), "") << "past the span";
}

TEST(DayFileTest, AReadFileGivesItsLines) {
  const auto path = std::filesystem::temp_directory_path() / "ej_day_file_test.day";
  {
    std::ofstream out(path, std::ios::binary);
    out << "NIP: 1\r\n\x96\x96\r\nEND";
  }
  const auto bytes = ReadFileBytes(path);
  EXPECT_EQ(AllLines(DayFile(bytes->View())),
            (std::vector<std::string_view>{"NIP: 1", "\x96\x96", "END"}));
  std::filesystem::remove(path);

  const auto empty = std::filesystem::temp_directory_path() / "ej_day_file_empty.day";
  { std::ofstream out(empty, std::ios::binary); }
  EXPECT_EQ(DayFile(ReadFileBytes(empty)->View()).LineCount(), 0u);
  std::filesystem::remove(empty);
}

}  // namespace
}  // namespace ej
