#include "reports/printout_numbers.h"

#include "common/platform/byte_pair_scan.h"
#include "common/text.h"
#include "journal/line_readers.h"
#include "journal/markers.h"

namespace ej {
namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Where the line holding `at` starts.
size_t LineStart(std::string_view text, size_t at) {
  while (at > 0 && !IsLineBreak(text[at - 1])) --at;
  return at;
}

// Where the line after the one holding `at` starts (CR LF, a lone CR or a lone LF end a line);
// the text's size when there is none.
size_t NextLineStart(std::string_view text, size_t at) {
  while (at < text.size() && !IsLineBreak(text[at])) ++at;
  if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
  return at < text.size() ? at + 1 : text.size();
}

std::string_view LineAt(std::string_view text, size_t start) {
  size_t end = start;
  while (end < text.size() && !IsLineBreak(text[end])) ++end;
  return text.substr(start, end - start);
}

// Counts lines forward through the text: each line start asked for lies after the one before.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  // The 1-based number of the line that starts at `start`.
  uint32_t LineOf(size_t start) {
    for (; at_ < start; at_ = NextLineStart(text_, at_)) ++line_;
    return line_;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
  uint32_t line_ = 1;
};

}  // namespace

std::vector<PrintoutNumber> PrintoutNumbers(const TReport& report) {
  const std::string_view text = report.Bytes();
  const std::string_view nip = marker::kNip.view();
  std::vector<PrintoutNumber> printouts;
  LineCounter lines(text);
  // "N" and ":" three bytes apart, sixteen positions at a time; then the whole marker, standing
  // first on its line after blanks (a trimmed prefix).
  for (size_t at = FindBytePair(text, 0, nip.size() - 1, {nip.front(), nip.front()},
                                {nip.back(), nip.back()});
       at != std::string_view::npos;
       at = FindBytePair(text, at + 1, nip.size() - 1, {nip.front(), nip.front()},
                         {nip.back(), nip.back()})) {
    if (text.substr(at, nip.size()) != nip) continue;
    const size_t start = LineStart(text, at);
    if (!Trim(text.substr(start, at - start)).empty()) continue;
    const size_t next = NextLineStart(text, at);
    const int32_t number = TrailingInteger(LineAt(text, next));
    PrintoutNumber printout;
    if (number != 0) {
      printout.Number = number;
    } else {
      printout.Line = lines.LineOf(start);  // only to name a printout without a number
    }
    printouts.push_back(printout);
  }
  return printouts;
}

}  // namespace ej
