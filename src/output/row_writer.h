// Rows of a table written straight into a buffer, in one of the table formats, so that millions of
// rows (the export's sale lines, a found list of a year) go out without a string made per value:
// - text: the values of a row joined by TAB, never quoted; each line ended by LF in UTF-8, by
//   CR LF in Windows-1250;
// - CSV: a header line of the column names, then the rows, quoted as RFC 4180 asks, every line
//   ended by CR LF;
// - JSON: one object per row and line, keyed by the column names, always UTF-8 (JSON Lines).
// Dates are written yyyy-mm-dd, but a journal date is dd.MM.yyyy in text and CSV as the journal's
// lists show it; an empty value is an empty field, or null in JSON.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "common/date_time.h"
#include "output/table_format.h"

namespace ej {

// The first values of many rows (the card and day file a row belongs to), written out once.
struct RowLead {
  std::string Text;
  size_t Columns = 0;
};

class RowWriter {
 public:
  // Starts the table: CSV with its header line, text with one when `textHeader`.
  // REQUIRES: the column names are ASCII.
  RowWriter(std::ostream& out, TableFormat format, TextEncoding encoding,
            const std::vector<std::string_view>& columns, bool textHeader = false);
  // Writes what is left in the buffer.
  ~RowWriter();
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;

  // A text as the format writes it (quoted where it must be): for a text that comes in many
  // rows, encoded once and given to Encoded.
  std::string Encode(std::string_view utf8) const;
  // The first values of a row, from their encoded forms, for Start.
  RowLead Lead(std::initializer_list<std::string_view> encoded) const;

  // Starts a row with its lead's values.
  void Start(const RowLead& lead);

  // The next value of the row, in column order; End() closes the row.
  void Encoded(std::string_view encoded);
  void Utf8Text(std::string_view text);
  void Cp1250Text(std::string_view text);
  void Integer(int64_t value);
  void Money(Amount value);         // two decimals
  void Quantity(Amount value);      // up to four decimals
  void Date(DateTime date);         // yyyy-mm-dd
  void JournalDate(DateTime date);  // dd.MM.yyyy, but yyyy-mm-dd in JSON
  void Time(uint16_t minutes);      // HH:MM
  void Empty();                     // an empty field; null in JSON
  void End();

  // Writes out what the buffer holds (the destructor does it too).
  void Flush();

 private:
  void Key();
  void Quote(std::string_view utf8, std::string& out) const;
  // The text in the table's encoding, quoted where the format asks.
  void TextInEncoding(std::string_view text);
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

  std::ostream& out_;
  TableFormat format_;
  bool utf8_;                      // the text's encoding: always UTF-8 in JSON
  char separator_;                 // between the values of a row
  std::string_view lineEnd_;       // after each row
  std::vector<std::string> keys_;  // the JSON keys, each with its quotes and colon
  size_t column_ = 0;
  std::vector<char> buffer_;
  char* at_;             // where the next byte goes
  char* end_;            // the buffer's end
  std::string scratch_;  // a quoted or converted text on its way
};

}  // namespace ej
