// How one field of a table is quoted for the formats other programs read: CSV as RFC 4180 asks,
// and JSON strings. Both the result tables and the journal's export write their fields this way.
#pragma once

#include <string>
#include <string_view>

namespace ej {

// Whether a CSV field must be quoted: it holds a comma, a quote or a line break.
bool NeedsCsvQuotes(std::string_view text);

// Appends `text` as a quoted CSV field, its quotes doubled.
void AppendCsvQuoted(std::string_view text, std::string& out);

// Appends UTF-8 text as a JSON string: quotes and backslashes escaped, control characters as
// \u00XX.
void AppendJsonString(std::string_view utf8, std::string& out);

}  // namespace ej
