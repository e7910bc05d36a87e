/*
 * Converts between Windows-1250 bytes and UTF-8. Bytes below 0x80 map to themselves, and higher
 * bytes map through kCp1250High at index byte - 0x80. Encoding back decodes each UTF-8 sequence to
 * a code point and searches that table for it. Utf8ToCp1250 puts '?' in place of any character it
 * cannot map, while Utf8ToCp1250Exactly gives up on the first one.
 */
#include "common/cp1250.h"

namespace ej {
namespace {

// Writes 1, 2 or 3 bytes, chosen by the size of the code point: 0x141 gives 0xC5 (0xC0 | 5)
// followed by 0x81 (0x80 | 1).
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `pos`; returns U+FFFD for a malformed one and advances `pos`.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  // The number of continuation bytes the lead byte announces. A stray continuation byte (0x80 to
  // 0xBF) gives U+FFFD after one byte is consumed.
  int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (length < 0) return 0xFFFD;
  // Keeps the lead byte's payload bits: the mask is 0x1F for one continuation byte, 0x0F for two,
  // 0x07 for three.
  char32_t code = lead & (0x3F >> length);
  for (int i = 0; i < length; ++i) {
    // On a short or broken sequence, pos stays on the offending byte, so the next call reads it
    // again as a new lead.
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
      return 0xFFFD;
    }
    code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  return code;
}

// The byte of the code point; nothing when Windows-1250 has none.
std::optional<char> EncodeCp1250(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  // A linear search that returns the first high byte whose table entry equals the code point.
  for (size_t b = 0; b < kCp1250High.size(); ++b) {
    if (kCp1250High[b] == code) return static_cast<char>(0x80 + b);
  }
  return std::nullopt;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b < 0x80 ? char32_t{b} : kCp1250High[b - 0x80]);
  }
  return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Any character EncodeCp1250 finds no byte for becomes '?', so the output never fails and never
  // gets longer than the input.
  for (size_t pos = 0; pos < utf8.size();) out += EncodeCp1250(DecodeUtf8(utf8, pos)).value_or('?');
  return out;
}

// Returns nothing as soon as one character has no Windows-1250 byte, so a caller can reject the
// whole text.
std::optional<std::string> Utf8ToCp1250Exactly(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const std::optional<char> byte = EncodeCp1250(DecodeUtf8(utf8, pos));
    if (!byte) return std::nullopt;
    out += *byte;
  }
  return out;
}

std::string Cp1250Upper(std::string_view bytes) {
  std::string out(bytes);
  // Works byte by byte through Cp1250UpperChar, so the length never changes.
  for (char& c : out) c = Cp1250UpperChar(c);
  return out;
}

}  // namespace ej
