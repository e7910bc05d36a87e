#include "cli/card_choice.h"

#include "common/cp1250.h"
#include "common/text.h"

namespace ej::cli {

void ScanFolder(CardSelector& selector, const CliOptions& options) {
  selector.ReportFolder =
      std::filesystem::path(std::u8string(options.Folder.begin(), options.Folder.end()));
  selector.Rescan();
}

CardChoice FindCard(CardSelector& selector, const CliOptions& options) {
  ScanFolder(selector, options);
  const auto& registry = selector.Registry();
  if (registry.empty()) {
    throw CommandError("No register in the report folder " + Utf8ToCp1250(options.Folder));
  }
  CardChoice choice;
  if (const auto ecr = options.Get("ecr")) {
    choice.Ecr = -1;
    for (size_t i = 0; i < registry.size() && choice.Ecr < 0; ++i) {
      if (AsciiUpper(registry[i]->EcrId) == AsciiUpper(*ecr)) choice.Ecr = static_cast<int>(i);
    }
    if (choice.Ecr < 0) throw CommandError("No register " + Utf8ToCp1250(*ecr));
  }
  const TECR& ecr = *registry[static_cast<size_t>(choice.Ecr)];
  choice.Card = static_cast<int>(ecr.Cards.size()) - 1;
  if (const auto card = options.Get("card")) {
    const std::string number = Utf8ToCp1250(*card);
    choice.Card = -1;
    for (size_t i = 0; i < ecr.Cards.size() && choice.Card < 0; ++i) {
      if (ecr.Cards[i]->CardNumber == number) choice.Card = static_cast<int>(i);
    }
    if (choice.Card < 0) throw CommandError("No card " + number + " of register " + ecr.EcrId);
  }
  return choice;
}

void SelectCard(CardSelector& selector, const CliOptions& options) {
  const CardChoice choice = FindCard(selector, options);
  selector.SelectEcr(choice.Ecr, choice.Card);
}

ChosenCardRange DefaultRange(const CardSelector& selector) {
  const TSDCard& card = *selector.SelectedCard();
  ChosenCardRange range{card.FirstReportDate, card.LastReportDate, {}, {}};
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    if (!range.FromNumber) range.FromNumber = report.Number;
    range.ToNumber = report.Number;
  });
  return range;
}

std::optional<NumberRange> NumbersOrDefaults(std::optional<int32_t> from, std::optional<int32_t> to,
                                             const ChosenCardRange& card) {
  if (!from) from = card.FromNumber;
  if (!to) to = card.ToNumber;
  if (!from || !to) return std::nullopt;
  return NumberRange{*from, *to};
}

}  // namespace ej::cli
