/*
 * Edits ini text line by line. The text is split into lines that keep their byte positions, and a
 * section is the run of lines from its header to the next header. Reading returns a trimmed,
 * unquoted, length-limited value; writing splices one line into the original text, so all other
 * bytes stay the same.
 */
#include "files/profile_text.h"

#include <optional>
#include <vector>

#include "common/cp1250.h"

namespace ej {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  // Lengths are compared first, so differing names are rejected without converting either.
  return a.size() == b.size() && Cp1250Upper(a) == Cp1250Upper(b);
}

// One line of the file, without its line end, and where it lies in the text.
struct Line {
  std::string_view text;
  size_t begin = 0;
  size_t end = 0;  // after the line end
};

std::vector<Line> SplitKeepingEnds(std::string_view text) {
  std::vector<Line> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    // CR, LF or CR LF ends a line: in "a\r\nb" the first line has text "a" and runs from 0 to 3,
    // and "b" from 3 to 4.
    size_t stop = text.find_first_of("\r\n", begin);
    if (stop == std::string_view::npos) stop = text.size();
    size_t end = stop;
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    lines.push_back({text.substr(begin, stop - begin), begin, end});
    begin = end;
  }
  return lines;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  // Text after the "]" is ignored, so "[A] x" names section A.
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(1, close - 1));
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyValue> KeyLine(std::string_view line) {
  // The first "=" splits the line, so a value may itself hold "="; a line without one is no entry.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyValue{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::string_view Unquoted(std::string_view value) {
  // Quotes go only when the same kind opens and closes, one pair at a time: ""x"" becomes "x".
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

std::string Limited(std::string_view text) {
  return std::string(text.substr(0, kProfileValueLength));
}

// Where the section's lines are: the index of its header and one past its last line.
struct SectionSpan {
  size_t header = 0;
  size_t end = 0;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i].text);
    if (!name || !SameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end].text)) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

}  // namespace

std::string ReadProfileString(std::string_view fileText, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
  std::string_view fallback = defaultValue;
  while (!fallback.empty() && IsBlank(fallback.back())) fallback.remove_suffix(1);
  const std::vector<Line> lines = SplitKeepingEnds(fileText);
  const auto span = FindSection(lines, section);
  if (!span) return Limited(fallback);
  for (size_t i = span->header + 1; i < span->end; ++i) {
    const auto entry = KeyLine(lines[i].text);
    if (entry && SameName(entry->key, key)) return Limited(Unquoted(entry->value));
  }
  return Limited(fallback);
}

std::string WriteProfileString(std::string_view fileText, std::string_view section,
                               std::string_view key, std::string_view value) {
  // The key is written in the caller's spelling with no blanks, whatever spelling the file had.
  const std::string newLine = std::string(key) + "=" + std::string(value) + "\r\n";
  const std::vector<Line> lines = SplitKeepingEnds(fileText);
  const auto span = FindSection(lines, section);
  std::string text(fileText);
  if (!span) {
    // A last line without an end gets CR LF first, so the new header starts its own line.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
    return text + "[" + std::string(section) + "]\r\n" + newLine;
  }
  size_t lastEntry = span->header;
  for (size_t i = span->header + 1; i < span->end; ++i) {
    const auto entry = KeyLine(lines[i].text);
    if (entry && SameName(entry->key, key)) {
      return text.replace(lines[i].begin, lines[i].end - lines[i].begin, newLine);
    }
    // Blank lines after the last entry are passed over, so a new key goes straight after the last
    // non-blank line.
    if (!TrimBlanks(lines[i].text).empty()) lastEntry = i;
  }
  const Line& after = lines[lastEntry];
  // A last line without a line end gets one before the new line.
  const bool ended = after.end > after.begin + after.text.size();
  return text.insert(after.end, (ended ? "" : "\r\n") + newLine);
}

}  // namespace ej
