// The formats a table is written in, and their names on the command line. The one-object-per-line
// JSON (JSON Lines) is called "json" everywhere; "jsonl", the name the export once had for it, is
// still understood.
#pragma once

#include <optional>
#include <string_view>

#include "common/name_table.h"

namespace ej {

enum class TableFormat { kText, kCsv, kJson };

inline constexpr NameTable<TableFormat, 3> kTableFormats(
    {{{"text", TableFormat::kText}, {"csv", TableFormat::kCsv}, {"json", TableFormat::kJson}}});

// The other name of the JSON format.
inline constexpr std::string_view kJsonLinesName = "jsonl";

// How journal text is written out: as UTF-8, each text line ended by LF, or as the journal's own
// Windows-1250 bytes, each text line ended by CR LF.
enum class TextEncoding { kUtf8, kCp1250 };

}  // namespace ej
