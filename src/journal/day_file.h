// The lines of one day file while it is parsed: the file's bytes, where each line starts and
// where its text lies once trimmed. A line is a view into the bytes; CR LF, a lone CR or a lone
// LF ends a line and a final line break adds no empty line. Each line is trimmed once, when the
// file is split, though the parser's passes look at it trimmed three times. Eight bytes are
// noted per line, into lists the caller may hand over from the previous file, so that parsing
// file after file allocates nothing per file. The model keeps no line list: documents and
// report lines are views into the bytes, split again by SplitLines when shown.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "journal/receipt.h"

namespace ej {

// A line's text once trimmed: the blanks before it and its length. Journal lines are short;
// a line too long for 16 bits (kLongLine in Lead) is trimmed when asked for.
struct TrimmedLine {
  uint16_t Lead = 0;
  uint16_t Length = 0;
};
inline constexpr uint16_t kLongLine = 0xFFFF;

struct LineTable {
  std::vector<uint32_t> Starts;    // start of every line, then the end of the text
  std::vector<TrimmedLine> Trims;  // per line
};

class DayFile {
 public:
  // `spare` holds lists to reuse; what they hold is dropped.
  explicit DayFile(std::string_view text, LineTable spare = {});

  size_t LineCount() const { return starts_.size() - 1; }
  // The line trimmed (Trim(Line(index))); an empty line for an index past the end.
  std::string_view Trimmed(size_t index) const {
    if (index + 1 >= starts_.size()) return {};
    const TrimmedLine trimmed = trims_[index];
    if (trimmed.Lead == kLongLine) return TrimLong(index);
    return text_.substr(starts_[index] + trimmed.Lead, trimmed.Length);
  }
  // The line without its line break; an empty line for an index past the end.
  std::string_view Line(size_t index) const {
    if (index + 1 >= starts_.size()) return {};
    const uint32_t begin = starts_[index];
    uint32_t end = starts_[index + 1];
    // Every stored line but the last ends in CR LF, CR or LF.
    if (end > begin && text_[end - 1] == '\n') --end;
    if (end > begin && text_[end - 1] == '\r') --end;
    return text_.substr(begin, end - begin);
  }
  // The bytes of `count` lines from line `first` on, their line breaks included.
  // REQUIRES: first + count <= LineCount().
  std::string_view Text(size_t first, size_t count) const {
    return text_.substr(starts_[first], starts_[first + count] - starts_[first]);
  }
  std::string_view Bytes() const { return text_; }
  // Where a view into the bytes lies in them; an empty view lies nowhere: {0, 0}.
  TextRange RangeOf(std::string_view part) const {
    if (part.empty()) return {};
    return {static_cast<uint32_t>(part.data() - text_.data()), static_cast<uint32_t>(part.size())};
  }

  // Gives the lists back for the next file.
  LineTable Release() && { return {std::move(starts_), std::move(trims_)}; }

 private:
  std::string_view TrimLong(size_t index) const;

  std::string_view text_;
  std::vector<uint32_t> starts_;  // start of every line, then the end of the text
  std::vector<TrimmedLine> trims_;
};

// A contiguous run of lines of one day file.
class LineSpan {
 public:
  LineSpan() = default;
  LineSpan(const DayFile* file, uint32_t first, uint32_t count)
      : file_(file), first_(first), count_(count) {}

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // An empty line for an index past the end.
  std::string_view operator[](size_t index) const {
    return index < count_ ? file_->Line(first_ + index) : std::string_view();
  }
  std::string_view Trimmed(size_t index) const {
    return index < count_ ? file_->Trimmed(first_ + index) : std::string_view();
  }
  uint32_t First() const { return first_; }
  // The bytes of the run, line breaks included.
  std::string_view Text() const { return file_->Text(first_, count_); }
  TextRange Range() const { return file_->RangeOf(Text()); }
  // Where a view into one of the run's lines lies in the day file.
  TextRange RangeOf(std::string_view part) const { return file_->RangeOf(part); }

 private:
  const DayFile* file_ = nullptr;
  uint32_t first_ = 0;
  uint32_t count_ = 0;
};

}  // namespace ej
