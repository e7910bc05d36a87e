/*
 * Writes export rows into a one-mebibyte buffer, which goes to the stream whenever it fills and
 * when the writer is destroyed. The constructor writes the CSV header or prepares each column's
 * JSON key. Each value method first calls Key, which writes the separator or key for the next
 * column from column_; End closes the row and resets column_. Rows that share their first columns
 * start with a RowLead, built once by Lead and written by Start.
 */
#include "search/export_rows.h"

#include <charconv>
#include <cstring>

#include "common/cp1250.h"
#include "common/field_quoting.h"

namespace ej {
namespace {

constexpr size_t kBufferSize = size_t{1} << 20;

}  // namespace

// CSV column names go out unquoted, exactly as given.
ExportRows::ExportRows(std::ofstream& out, ExportFormat format,
                       std::vector<std::string_view> columns)
    : out_(out),
      format_(format),
      buffer_(kBufferSize),
      at_(buffer_.data()),
      end_(at_ + kBufferSize) {
  if (format_ == ExportFormat::kCsv) {
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) Raw(",");
      Raw(columns[c]);
    }
    Raw("\r\n");
  } else {
    for (const std::string_view column : columns) {
      std::string key(1, '"');
      key.append(column).append("\":");
      keys_.push_back(std::move(key));
    }
  }
}

ExportRows::~ExportRows() { Flush(); }

// Builds the same separators and keys that Key would write, and counts the columns so that Start
// can set column_ and the next value takes the following key. In JSON the first column also opens
// the object.
RowLead ExportRows::Lead(std::initializer_list<std::string_view> encoded) const {
  RowLead lead;
  for (const std::string_view value : encoded) {
    if (format_ == ExportFormat::kCsv) {
      if (lead.Columns > 0) lead.Text += ',';
    } else {
      lead.Text += lead.Columns == 0 ? '{' : ',';
      lead.Text += keys_[lead.Columns];
    }
    lead.Text += value;
    ++lead.Columns;
  }
  return lead;
}

void ExportRows::Start(const RowLead& lead) {
  Raw(lead.Text);
  column_ = lead.Columns;
}

void ExportRows::Raw(std::string_view text) {
  Reserve(text.size());
  // Reserve has already flushed the buffer, so earlier bytes reach the stream before this text
  // does.
  if (text.size() > kBufferSize) {  // a text longer than the buffer goes out on its own
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    return;
  }
  std::memcpy(at_, text.data(), text.size());
  at_ += text.size();
}

void ExportRows::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(at_ - buffer_.data()));
  at_ = buffer_.data();
}

// Here column_ indexes keys_, so a row takes no more values than the constructor's columns.
void ExportRows::Key() {
  if (format_ == ExportFormat::kCsv) {
    if (column_++ > 0) Put(',');
    return;
  }
  Put(column_ == 0 ? '{' : ',');
  Raw(keys_[column_++]);
}

void ExportRows::Quote(std::string_view utf8, ExportFormat format, std::string& out) {
  format == ExportFormat::kCsv ? AppendCsvQuoted(utf8, out) : AppendJsonString(utf8, out);
}

std::string ExportRows::Encode(std::string_view utf8) const {
  // JSON always quotes a text; CSV quotes it only when NeedsCsvQuotes says so.
  if (format_ == ExportFormat::kCsv && !NeedsCsvQuotes(utf8)) return std::string(utf8);
  std::string encoded;
  Quote(utf8, format_, encoded);
  return encoded;
}

void ExportRows::Encoded(std::string_view encoded) {
  Key();
  Raw(encoded);
}

void ExportRows::Utf8Text(std::string_view text) {
  Key();
  if (format_ == ExportFormat::kCsv && !NeedsCsvQuotes(text)) {
    Raw(text);
    return;
  }
  // Reusing scratch_ keeps quoting from allocating a new string for each value.
  scratch_.clear();
  Quote(text, format_, scratch_);
  Raw(scratch_);
}

void ExportRows::Cp1250Text(std::string_view text) {
  // Numbers and letters, most of what comes here, are the same bytes in UTF-8.
  for (const char c : text) {
    // A single byte at 0x80 or above converts the whole text; below that, the bytes are already
    // valid UTF-8.
    if (static_cast<unsigned char>(c) >= 0x80) return Utf8Text(Cp1250ToUtf8(text));
  }
  Utf8Text(text);
}

// Numbers are written straight into the buffer: a copy per value costs as much as writing it.
void ExportRows::Integer(int64_t value) {
  Key();
  // An int64_t takes at most 20 characters, so 24 bytes of room are enough for to_chars.
  Reserve(24);
  at_ = std::to_chars(at_, end_, value).ptr;
}

void ExportRows::Money(Amount value) {
  Key();
  Reserve(kMaxAmountText);
  at_ += WriteAmount(value, 2, at_);
}

void ExportRows::Quantity(Amount value) {
  Key();
  Reserve(kMaxAmountText);
  at_ += WriteQuantity(value, at_);
}

void ExportRows::Quoted(std::string_view text) {
  if (format_ == ExportFormat::kJsonLines) Put('"');
  Raw(text);
  if (format_ == ExportFormat::kJsonLines) Put('"');
}

void ExportRows::Date(DateTime date) {
  Key();
  const int year = date.Year(), month = date.Month(), day = date.Day();
  // Digits are taken one at a time: year 2014 gives 2, 0, 1, 4, and 28 February becomes
  // 2014-02-28.
  char text[12] = {static_cast<char>('0' + year / 1000 % 10),
                   static_cast<char>('0' + year / 100 % 10),
                   static_cast<char>('0' + year / 10 % 10),
                   static_cast<char>('0' + year % 10),
                   '-',
                   static_cast<char>('0' + month / 10),
                   static_cast<char>('0' + month % 10),
                   '-',
                   static_cast<char>('0' + day / 10),
                   static_cast<char>('0' + day % 10)};
  Quoted(std::string_view(text, 10));
}

void ExportRows::Time(uint16_t minutes) {
  Key();
  // For 754 minutes: 754/600 is 1, 754/60 is 12 with last digit 2, and 754%60 is 34, giving 12:34.
  // Hours below 24 always take two digits.
  const char text[5] = {
      static_cast<char>('0' + minutes / 600), static_cast<char>('0' + minutes / 60 % 10), ':',
      static_cast<char>('0' + minutes % 60 / 10), static_cast<char>('0' + minutes % 10)};
  Quoted(std::string_view(text, 5));
}

void ExportRows::Empty() {
  Key();
  // In CSV the field stays empty after its comma.
  if (format_ == ExportFormat::kJsonLines) Raw("null");
}

void ExportRows::End() {
  if (format_ == ExportFormat::kCsv) {
    Put('\r');
  } else {
    Put('}');
  }
  Put('\n');
  // Resetting column_ makes the next row's first Key write no comma and open a new JSON object.
  column_ = 0;
}

}  // namespace ej
