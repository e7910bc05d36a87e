// The rows of an export table written straight into a buffer, as CSV (a header line of the column
// names, RFC 4180 quoting, CR LF) or JSON Lines (one object per row with the column names as
// keys): millions of sale lines go out without a string made per value. Text is written as UTF-8.
#pragma once

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "common/date_time.h"

namespace ej {

enum class ExportFormat { kCsv, kJsonLines };

// The first columns of many rows (the card and day file a row belongs to), written out once.
struct RowLead {
  std::string Text;
  size_t Columns = 0;
};

class ExportRows {
 public:
  // Starts the table with its column names (the CSV header line).
  ExportRows(std::ofstream& out, ExportFormat format, std::vector<std::string_view> columns);
  // Writes what is left in the buffer.
  ~ExportRows();
  ExportRows(const ExportRows&) = delete;
  ExportRows& operator=(const ExportRows&) = delete;

  // A text as the format writes it (quoted where it must be): for a text that comes in many
  // rows, encoded once and given to Encoded.
  std::string Encode(std::string_view utf8) const;
  // The first columns of a row, from their encoded values, for Start.
  RowLead Lead(std::initializer_list<std::string_view> encoded) const;

  // Starts a row with its lead's columns.
  void Start(const RowLead& lead);

  // The next value of the row, in column order; End() closes the row.
  void Encoded(std::string_view encoded);
  void Utf8Text(std::string_view text);
  void Cp1250Text(std::string_view text);
  void Integer(int64_t value);
  void Money(Amount value);     // two decimals
  void Quantity(Amount value);  // up to four decimals
  void Date(DateTime date);     // yyyy-mm-dd
  void Time(uint16_t minutes);  // HH:MM
  void Empty();                 // an empty field; null in JSON
  void End();

 private:
  void Key();
  static void Quote(std::string_view utf8, ExportFormat format, std::string& out);
  // Room for `bytes` more in the buffer, writing out what it holds when they do not fit.
  void Reserve(size_t bytes) {
    if (static_cast<size_t>(end_ - at_) < bytes) Flush();
  }
  void Raw(std::string_view text);
  void Quoted(std::string_view text);  // as JSON writes a date or a time
  void Put(char c) {
    Reserve(1);
    *at_++ = c;
  }
  void Flush();

  std::ofstream& out_;
  ExportFormat format_;
  std::vector<std::string> keys_;  // the JSON keys, each with its quotes and colon
  size_t column_ = 0;
  std::vector<char> buffer_;
  char* at_;             // where the next byte goes
  char* end_;            // the buffer's end
  std::string scratch_;  // a quoted text on its way
};

}  // namespace ej
