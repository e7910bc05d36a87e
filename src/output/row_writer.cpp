/*
 * RowWriter fills a 1 MiB buffer and hands it to the stream only when the next bytes would not
 * fit, on Flush, or from the destructor. The constructor fixes the separator and line end for the
 * format, and either the JSON keys or the header line. Key puts the separator before each value
 * (or, in JSON, the brace or comma and the next key), counting columns in column_ until End closes
 * the row and resets the count. Texts are converted between Windows-1250 and UTF-8 as the table's
 * encoding asks, then quoted for the format; numbers, dates and times are formatted straight into
 * the buffer.
 */
#include "output/row_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "common/cp1250.h"
#include "output/field_quoting.h"

namespace ej {
namespace {

// A text longer than this bypasses the buffer in Raw.
constexpr size_t kBufferSize = size_t{1} << 20;

// Bytes below 0x80 are the same in Windows-1250 and UTF-8, so such a text needs no conversion.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The last decimal digit of value; callers pick each digit by dividing first, e.g. 2024 / 100 = 20
// gives '0'.
char Digit(int value) { return static_cast<char>('0' + value % 10); }

}  // namespace

RowWriter::RowWriter(std::ostream& out, TableFormat format, TextEncoding encoding,
                     const std::vector<std::string_view>& columns, bool textHeader)
    : out_(out),
      format_(format),
      utf8_(format == TableFormat::kJson || encoding == TextEncoding::kUtf8),
      separator_(format == TableFormat::kText ? '\t' : ','),
      lineEnd_(format == TableFormat::kCsv || !utf8_ ? "\r\n" : "\n"),
      buffer_(kBufferSize),
      at_(buffer_.data()),
      end_(at_ + kBufferSize) {
  // JSON writes no header line: each name becomes a key with its quotes and colon, built once and
  // used for every row.
  if (format_ == TableFormat::kJson) {
    for (const std::string_view column : columns) {
      std::string key(1, '"');
      key.append(column).append("\":");
      keys_.push_back(std::move(key));
    }
  } else if (format_ == TableFormat::kCsv || textHeader) {
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) Put(separator_);
      Raw(columns[c]);
    }
    Raw(lineEnd_);
  }
}

RowWriter::~RowWriter() { Flush(); }

// Builds the same bytes that Key and the values would write for the first columns, e.g. in CSV
// {"12","3"} gives "12,3" with Columns 2; in JSON it also opens the object and adds each key.
RowLead RowWriter::Lead(std::initializer_list<std::string_view> encoded) const {
  RowLead lead;
  for (const std::string_view value : encoded) {
    if (format_ == TableFormat::kJson) {
      lead.Text += lead.Columns == 0 ? '{' : ',';
      lead.Text += keys_[lead.Columns];
    } else if (lead.Columns > 0) {
      lead.Text += separator_;
    }
    lead.Text += value;
    ++lead.Columns;
  }
  return lead;
}

void RowWriter::Start(const RowLead& lead) {
  Raw(lead.Text);
  // With column_ already past the lead, the next Key writes a separator or comma instead of
  // opening the row.
  column_ = lead.Columns;
}

void RowWriter::Raw(std::string_view text) {
  // Reserve flushes the buffered bytes first, so an oversized text still goes out after them, in
  // order.
  Reserve(text.size());
  if (text.size() > kBufferSize) {  // a text longer than the buffer goes out on its own
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    return;
  }
  std::memcpy(at_, text.data(), text.size());
  at_ += text.size();
}

void RowWriter::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(at_ - buffer_.data()));
  at_ = buffer_.data();
}

void RowWriter::Key() {
  if (format_ == TableFormat::kJson) {
    // The first value of a row opens its object; every later value is preceded by a comma.
    Put(column_ == 0 ? '{' : ',');
    Raw(keys_[column_++]);
  } else if (column_++ > 0) {
    Put(separator_);
  }
}

void RowWriter::Quote(std::string_view text, std::string& out) const {
  switch (format_) {
    case TableFormat::kText:
      out += text;
      break;
    case TableFormat::kCsv:
      // CSV quotes a text only when NeedsCsvQuotes says it must.
      NeedsCsvQuotes(text) ? AppendCsvQuoted(text, out) : void(out += text);
      break;
    case TableFormat::kJson:
      AppendJsonString(text, out);
      break;
  }
}

std::string RowWriter::Encode(std::string_view utf8) const {
  std::string encoded;
  // The text is converted to the table's encoding before quoting, so Encoded can later write the
  // result unchanged.
  Quote(utf8_ ? std::string(utf8) : Utf8ToCp1250(utf8), encoded);
  return encoded;
}

void RowWriter::TextInEncoding(std::string_view text) {
  // Unquoted text needs no copy; a text that must be quoted goes through the reused scratch_
  // string.
  if (format_ == TableFormat::kText || (format_ == TableFormat::kCsv && !NeedsCsvQuotes(text))) {
    Raw(text);
    return;
  }
  scratch_.clear();
  Quote(text, scratch_);
  Raw(scratch_);
}

void RowWriter::Encoded(std::string_view encoded) {
  Key();
  Raw(encoded);
}

void RowWriter::Utf8Text(std::string_view text) {
  Key();
  // Converted only when the table is Windows-1250 and the text has bytes of 0x80 or above.
  if (utf8_ || IsAscii(text)) return TextInEncoding(text);
  TextInEncoding(Utf8ToCp1250(text));
}

void RowWriter::Cp1250Text(std::string_view text) {
  Key();
  // Numbers and letters, most of what comes here, are the same bytes in UTF-8.
  if (!utf8_ || IsAscii(text)) return TextInEncoding(text);
  TextInEncoding(Cp1250ToUtf8(text));
}

// Numbers are written straight into the buffer: a copy per value costs as much as writing it.
void RowWriter::Integer(int64_t value) {
  Key();
  // 24 bytes hold any int64_t in decimal: at most 19 digits and a minus sign.
  Reserve(24);
  at_ = std::to_chars(at_, end_, value).ptr;
}

void RowWriter::Money(Amount value) {
  Key();
  // WriteAmount writes its text at at_ and returns its length, which moves at_ on.
  Reserve(kMaxAmountText);
  at_ += WriteAmount(value, 2, at_);
}

void RowWriter::Quantity(Amount value) {
  Key();
  Reserve(kMaxAmountText);
  at_ += WriteQuantity(value, at_);
}

void RowWriter::Quoted(std::string_view text) {
  if (format_ == TableFormat::kJson) Put('"');
  Raw(text);
  if (format_ == TableFormat::kJson) Put('"');
}

void RowWriter::Date(DateTime date) {
  Key();
  const int year = date.Year(), month = date.Month(), day = date.Day();
  // The year gives four digits, e.g. 2024 gives 2, 0, 2, 4; month 7 gives 0, 7.
  const char text[10] = {Digit(year / 1000),
                         Digit(year / 100),
                         Digit(year / 10),
                         Digit(year),
                         '-',
                         Digit(month / 10),
                         Digit(month),
                         '-',
                         Digit(day / 10),
                         Digit(day)};
  // Quoted only in JSON, as a string; text and CSV write the date bare.
  Quoted(std::string_view(text, 10));
}

void RowWriter::JournalDate(DateTime date) {
  // Returns before Key, because Date writes its own key.
  if (format_ == TableFormat::kJson) return Date(date);
  Key();
  const int year = date.Year(), month = date.Month(), day = date.Day();
  const char text[10] = {Digit(day / 10),    Digit(day),        '.',
                         Digit(month / 10),  Digit(month),      '.',
                         Digit(year / 1000), Digit(year / 100), Digit(year / 10),
                         Digit(year)};
  // Written raw: the dotted date never needs CSV quotes.
  Raw(std::string_view(text, 10));
}

void RowWriter::Time(uint16_t minutes) {
  Key();
  // minutes counts from midnight, e.g. 754 gives 754/600 = 1, 754/60 = 12 → 2, 754%60 = 34 → 3 and
  // 4, so "12:34".
  const char text[5] = {Digit(minutes / 600), Digit(minutes / 60), ':', Digit(minutes % 60 / 10),
                        Digit(minutes)};
  Quoted(std::string_view(text, 5));
}

void RowWriter::Empty() {
  Key();
  // Text and CSV leave the field empty between its separators.
  if (format_ == TableFormat::kJson) Raw("null");
}

void RowWriter::End() {
  // Resetting column_ makes the next row's first Key open a new object or write no separator.
  if (format_ == TableFormat::kJson) Put('}');
  Raw(lineEnd_);
  column_ = 0;
}

}  // namespace ej
