// ejcli find: documents found by what people remember of them, over a card, a register's cards
// or every register's cards: a table (register, card, date, time, kind, id, total) in the
// --format, or with --show K the text that choosing document K shows.
#include "cli/card_choice.h"
#include "cli/command.h"
#include "cli/ignored_options.h"
#include "cli/option_values.h"
#include "common/typed_values.h"
#include "search/found_documents_table.h"

namespace ej::cli {
namespace {

// Sets one flag per kind named in the comma-separated value, at the index of the kind's enum
// value. For "cancelled,non-fiscal" the pieces are [0,9) and [10,20), then start becomes 21 and
// the loop ends. Naming a kind twice sets the same flag again.
std::array<bool, 4> KindsValue(const std::string& value) {
  std::array<bool, 4> kinds = {false, false, false, false};
  size_t start = 0;
  while (start <= value.size()) {
    // A missing comma gives npos, which std::min turns into the value's end, so the last piece
    // runs to the end.
    const size_t comma = std::min(value.find(',', start), value.size());
    const auto kind =
        kDocumentKindNames.FromName(std::string_view(value).substr(start, comma - start));
    // The message quotes the whole value, not only the piece that failed, as with
    // 'receipt,invoice'.
    if (!kind) {
      throw UsageError("invalid value '" + value + "' for --kind: use " +
                       kDocumentKindNames.Joined(", ", " or ") + ", separated by commas");
    }
    kinds[static_cast<size_t>(*kind)] = true;
    // Because the loop runs while start <= size, an empty value or a trailing comma leaves one
    // empty piece to look up.
    start = comma + 1;
  }
  return kinds;
}

// Emptiness and length are judged on FindTextOf's converted text, not on the argument: "   " is
// reported as empty. The messages still quote the value as typed.
std::string TextValue(const std::string& value) {
  const std::optional<std::string> text = FindTextOf(value);
  if (!text) {
    throw UsageError("--text holds a character the journal's code page (Windows-1250) has not");
  }
  if (text->empty()) throw UsageError("--text is empty");
  if (text->size() > kFindTextLength) {
    throw UsageError("--text is longer than " + std::to_string(kFindTextLength) + " characters: '" +
                     value + "'");
  }
  return *text;
}

// These readers only reword a parse failure with the option's name, so --total, --total-min and
// --total-max share one reader.
Amount AmountValue(const std::string& option, const std::string& value) {
  if (const auto amount = TypedAmount(value)) return *amount;
  throw UsageError("invalid amount '" + value + "' for --" + option +
                   ": use digits with a dot or a comma and at most two decimals");
}

// The time comes back as TypedTime's 16-bit value; "24:00" is a value TypedTime rejects.
uint16_t TimeValue(const std::string& option, const std::string& value) {
  if (const auto time = TypedTime(value)) return *time;
  throw UsageError("invalid time '" + value + "' for --" + option + ": use HH:MM");
}

// Each criterion stays empty unless its option is given. Values are parsed here but never compared
// with each other, so --from after --to, or --total-min above --total-max, passes here and fails
// later in the search with status 1.
FindCriteria ReadCriteria(const CliOptions& options) {
  FindCriteria c;
  c.FromDate = Optional(options, "from", [](const std::string& v) { return DateValue("from", v); });
  c.ToDate = Optional(options, "to", [](const std::string& v) { return DateValue("to", v); });
  if (const auto kinds = options.Get("kind")) c.Kinds = KindsValue(*kinds);
  if (const auto text = options.Get("text")) c.Text = TextValue(*text);
  c.Total =
      Optional(options, "total", [](const std::string& v) { return AmountValue("total", v); });
  c.TotalMin = Optional(options, "total-min",
                        [](const std::string& v) { return AmountValue("total-min", v); });
  c.TotalMax = Optional(options, "total-max",
                        [](const std::string& v) { return AmountValue("total-max", v); });
  c.TimeFrom = Optional(options, "time-from",
                        [](const std::string& v) { return TimeValue("time-from", v); });
  c.TimeTo =
      Optional(options, "time-to", [](const std::string& v) { return TimeValue("time-to", v); });
  c.ReceiptFrom = Optional(options, "receipt-from", [](const std::string& v) {
    return IntegerValue("receipt-from", v, "receipt number");
  });
  c.ReceiptTo = Optional(options, "receipt-to", [](const std::string& v) {
    return IntegerValue("receipt-to", v, "receipt number");
  });
  return c;
}

// Every option is read and checked before ChooseScope touches the folder, so a usage error ends
// the run without indexing any card.
CommandOutput Find(const CliOptions& options) {
  const FindCriteria criteria = ReadCriteria(options);
  const TableFormat format = TableFormatOf(options.Get("format").value_or("text"));
  const std::optional<size_t> show =
      Optional(options, "show", [](const std::string& v) { return ShowIndex(v); });
  // Throws for --xlsx with --show here, also before the folder is read.
  const std::vector<std::string> showWarnings = ShowOptionWarnings(options);

  CardSelector selector;
  const ScopeChoice scope = ChooseScope(selector, options);
  FoundDocuments found = *FindDocuments(selector, scope.Scope, scope.At(), criteria, {});
  CommandOutput output;
  // Scope warnings come before the --show warnings.
  output.Notices = scope.Warnings;
  output.Notices.insert(output.Notices.end(), showWarnings.begin(), showWarnings.end());
  // ShowIndex guarantees K >= 1 and CheckShown guarantees K <= count, so K - 1 indexes an entry:
  // with 2 documents, --show 3 throws instead.
  if (show) {
    CheckShown(*show, found.Entries.size(), "documents");
    output.Lines = FoundDocumentText(selector, found.Entries[*show - 1]);
    return output;
  }
  // The found documents are moved into the table, which is printed in the format read above.
  output.Table = std::make_shared<FoundDocumentsTable>(selector, std::move(found));
  output.PrintTable = true;
  output.Format = format;
  return output;
}

}  // namespace

// Built once on first call. The kind names are joined with commas in both places, because --kind
// takes a comma list.
const Command& FindCommand() {
  static const Command command = {
      "find",
      {"ecr", "card", "from", "to", "kind", "text", "total", "total-min", "total-max", "time-from",
       "time-to", "receipt-from", "receipt-to", "show", "format", "xlsx"},
      "  find     FOLDER [--ecr ID|all] [--card N|all] [--from DATE] [--to DATE]\n"
      "           [--kind " +
          kDocumentKindNames.Joined(",", ",") +
          "] [--text TEXT]\n"
          "           [--total X] [--total-min X] [--total-max Y] [--time-from HH:MM]\n"
          "           [--time-to HH:MM] [--receipt-from N] [--receipt-to M] [--show K]\n"
          "           [--format text|csv|json]\n"
          "                                       documents of a card, of every card of a\n"
          "                                       register (--card all) or of every register\n"
          "                                       (--ecr all) that meet every criterion given:\n"
          "                                       one line each (register, card, date, time,\n"
          "                                       kind, id, total), or the text of document K\n",
      Find};
  return command;
}

}  // namespace ej::cli
