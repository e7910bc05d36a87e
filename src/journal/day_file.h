// The text of one day file: its bytes, held once, and where each line starts. A line is a view
// into the bytes; CR LF, a lone CR or a lone LF ends a line and a final line break adds no empty
// line. Four bytes per line are kept, nothing is allocated per line.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "journal/file_bytes.h"

namespace ej {

class DayFile {
 public:
  explicit DayFile(std::unique_ptr<FileBytes> bytes);

  size_t LineCount() const { return starts_.size() - 1; }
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
  std::string_view Bytes() const { return text_; }

 private:
  std::unique_ptr<FileBytes> bytes_;
  std::string_view text_;         // bytes_'s view, kept to spare a virtual call per line
  std::vector<uint32_t> starts_;  // start of every line, then the end of the text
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
  uint32_t First() const { return first_; }

 private:
  const DayFile* file_ = nullptr;
  uint32_t first_ = 0;
  uint32_t count_ = 0;
};

}  // namespace ej
