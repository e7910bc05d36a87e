// ejcli search: the item panel's search on the chosen card: the found entries' texts, the item
// listing, or with --show K the text that selecting entry K shows.
#include <optional>

#include "cli/card_choice.h"
#include "cli/command.h"
#include "cli/ignored_options.h"
#include "cli/option_values.h"
#include "search/document_copy.h"
#include "search/item_search.h"

namespace ej::cli {
namespace {

// The six radio buttons of the item panel, the one it starts with first.
constexpr NameTable<ItemCriterion, 6> kCriteria({{{"vat", ItemCriterion::kVat},
                                                  {"name", ItemCriterion::kItemName},
                                                  {"name-vat", ItemCriterion::kItemVat},
                                                  {"cancelled", ItemCriterion::kCancelled},
                                                  {"non-fiscal", ItemCriterion::kNonFiscal},
                                                  {"reports", ItemCriterion::kReports}}});

char VatLetter(const std::string& value) {
  if (const auto letter = VatLetterFromTyped(value)) return *letter;
  throw UsageError("invalid value '" + value + "' for --vat: use a letter A to G");
}

// As the upper-case name field takes typed text.
std::string NameText(const std::string& utf8) {
  const std::optional<std::string> name = ItemNameText(utf8);
  if (!name) {
    throw UsageError("--name holds a character the journal's code page (Windows-1250) has not");
  }
  if (name->size() > kItemNameLength) {
    throw UsageError("--name is longer than " + std::to_string(kItemNameLength) + " characters: '" +
                     utf8 + "'");
  }
  return *name;
}

// Everything the options give but the range, checked before the folder is read.
ItemSearchInputs ReadInputs(const CliOptions& options) {
  ItemSearchInputs in;
  in.Criterion = NamedValue("by", options.Get("by").value_or("vat"), kCriteria);
  in.VatLetter = VatLetter(options.Get("vat").value_or("A"));
  in.NameText = NameText(options.Get("name").value_or(""));
  in.Mode = options.Has("contains") ? NameMode::kConstName : NameMode::kFullName;
  in.Listing = options.Has("listing");
  in.ByNumbers = options.Has("numbers");
  return in;
}

// What the window disables for each criterion.
const std::vector<OptionScope> kCriterionOptions = {
    {"name", {"name", "name-vat"}},
    {"vat", {"vat", "name-vat"}},
    {"listing", {"name"}},
    {"contains", {"name"}},
};

// The given range, the rest as the window sets it for the chosen card.
void SetRange(const RangeOptions& given, const ReportChoices& card, ItemSearchInputs& in) {
  in.FromDate = given.FromDate.value_or(card.Period.FromDate);
  in.ToDate = given.ToDate.value_or(card.Period.ToDate);
  in.FromNumber = given.FromNumber ? given.FromNumber : card.FirstNumber();
  in.ToNumber = given.ToNumber ? given.ToNumber : card.LastNumber();
}

CommandOutput Search(const CliOptions& options) {
  ItemSearchInputs inputs = ReadInputs(options);
  const RangeOptions range = ReadRange(options, inputs.ByNumbers);
  std::optional<size_t> show;
  if (const auto value = options.Get("show")) {
    show = ShowIndex(*value);
    if (ItemResultKindOf(inputs) == ItemResultKind::kListing) {
      throw UsageError("--show selects a found entry: an item listing has none");
    }
  }
  // --format csv or json prints the result as a table; text (the default) prints its lines.
  std::optional<TableFormat> table;
  if (const auto format = options.Get("format")) {
    if (const TableFormat given = TableFormatOf(*format); given != TableFormat::kText)
      table = given;
  }
  std::vector<std::string> showWarnings = ShowOptionWarnings(options);
  CardSelector selector;
  SelectCard(selector, options);
  SetRange(range, selector.Choices(), inputs);

  const auto result = RunItemSearch({selector, {}}, inputs);
  CommandOutput output;
  output.Notices =
      IgnoredOptionWarnings(options, options.Get("by").value_or("vat"), kCriterionOptions);
  output.Notices.insert(output.Notices.end(), showWarnings.begin(), showWarnings.end());
  if (show) {
    CheckShown(*show, result->Entries.size(), "entries");
    output.Lines = EntryText(selector, result->Entries[*show - 1]);
    return output;
  }
  output.Listing = result->Kind == ItemResultKind::kListing;
  output.Lines = output.Listing ? result->ListingLines : result->Entries.Texts();
  if (table || options.Get("xlsx")) output.Table = ItemSearchTable({selector, {}}, inputs, *result);
  if (table) {
    output.PrintTable = true;
    output.Format = *table;
  }
  return output;
}

}  // namespace

const Command& SearchCommand() {
  static const Command command = {
      "search",
      {"ecr", "card", "by", "vat", "name", "contains", "listing", "numbers", "from", "to", "show",
       "pdf", "format", "xlsx"},
      "  search   FOLDER [--ecr ID] [--card N] [--by " + kCriteria.Joined("|", "|") +
          "]\n"
          "           [--vat L] [--name TEXT] [--contains] [--listing] [--numbers]\n"
          "           [--from X] [--to Y] [--show K] [--pdf FILE] [--format csv|json]\n"
          "                                       found receipts or reports, an item listing, or\n"
          "                                       the text of found entry K\n",
      Search};
  return command;
}

}  // namespace ej::cli
