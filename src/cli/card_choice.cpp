/*
 * Turns the --ecr and --card options into a position in the card selector's scanned registry. Each
 * entry point rescans options.Folder first. FindCard and SelectCard then pick exactly one card,
 * ChooseScope also accepts "all" for a whole register or every register, and ChooseWideScope makes
 * every register the default when neither option is given. An unknown register or card throws
 * CommandError, listing the valid choices.
 */
#include "cli/card_choice.h"

#include "common/cp1250.h"
#include "common/text.h"
#include "journal/card_registry.h"

namespace ej::cli {
namespace {

// The register ID as typed, with or without the blank between letters and digits.
bool SameRegister(const std::string& ecrId, const std::string& typed) {
  std::string folderSpelling = ecrId;
  // Removes the character at position 3, the blank, so "ABC 12345678" also matches "abc12345678".
  folderSpelling.erase(3, 1);
  const std::string upper = AsciiUpper(typed);
  return upper == AsciiUpper(ecrId) || upper == AsciiUpper(folderSpelling);
}

std::string JoinedList(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

// Returns the first register that matches. The register IDs listed in the error are those of the
// whole registry, since the loop only ends early on a match.
int FindRegister(const CardSelector& selector, const std::string& typed) {
  const auto& registry = selector.Registry();
  std::vector<std::string> ids;
  for (size_t i = 0; i < registry.size(); ++i) {
    if (SameRegister(registry[i]->EcrId, typed)) return static_cast<int>(i);
    ids.push_back(registry[i]->EcrId);
  }
  throw CommandError("No register " + Utf8ToCp1250(typed) + " (registers: " + JoinedList(ids) +
                     ")");
}

// Card numbers must match exactly, with no case folding, unlike register IDs.
int FindCardNumber(const TECR& ecr, const std::string& number) {
  std::vector<std::string> numbers;
  for (size_t i = 0; i < ecr.Cards.size(); ++i) {
    if (ecr.Cards[i]->CardNumber == number) return static_cast<int>(i);
    numbers.push_back(ecr.Cards[i]->CardNumber);
  }
  throw CommandError("No card " + number + " of register " + ecr.EcrId +
                     " (cards: " + JoinedList(numbers) + ")");
}

// The register and card of a scanned folder that --ecr and --card name; with `allowAll`, "all"
// names no register or card and leaves the first register and its last card.
CardChoice ChooseCard(CardSelector& selector, const CliOptions& options, bool allowAll) {
  const auto& registry = selector.Registry();
  // Checked first, because registry[choice.Ecr] below needs at least one register.
  if (registry.empty()) throw CommandError(NoRegisterMessage(selector.ReportFolder()));
  auto given = [&](const char* name) {
    const auto value = options.Get(name);
    // With allowAll, "all" counts as not given, so it leaves the default register or card in
    // place.
    return value && !(allowAll && *value == "all") ? value : std::nullopt;
  };
  CardChoice choice;
  if (const auto ecr = given("ecr")) choice.Ecr = FindRegister(selector, *ecr);
  const TECR& ecr = *registry[static_cast<size_t>(choice.Ecr)];
  // The default card is the register's last one, as in the window's card selector after a load.
  choice.Card = static_cast<int>(ecr.Cards.size()) - 1;
  if (const auto card = given("card")) choice.Card = FindCardNumber(ecr, Utf8ToCp1250(*card));
  return choice;
}

}  // namespace

void ScanFolder(CardSelector& selector, const CliOptions& options) {
  selector.Rescan(ArgumentPath(options.Folder));
}

CardChoice FindCard(CardSelector& selector, const CliOptions& options) {
  ScanFolder(selector, options);
  return ChooseCard(selector, options, false);
}

ScopeChoice ChooseScope(CardSelector& selector, const CliOptions& options) {
  ScanFolder(selector, options);
  ScopeChoice scope;
  // --ecr all returns without ChooseCard, so Card keeps its default {0, 0}, which this scope does
  // not use.
  if (options.Get("ecr") == "all") {
    scope.Scope = CardScope::kEveryRegister;
    if (options.Has("card")) {
      scope.Warnings.push_back("warning: --card does not apply to --ecr all; ignored");
    }
    return scope;
  }
  // --card all still goes through ChooseCard, so --ecr picks the register whose cards are all
  // covered.
  if (options.Get("card") == "all") scope.Scope = CardScope::kRegister;
  scope.Card = ChooseCard(selector, options, true);
  return scope;
}

ScopeChoice ChooseWideScope(CardSelector& selector, const CliOptions& options) {
  if (options.Has("ecr") || options.Has("card")) return ChooseScope(selector, options);
  ScanFolder(selector, options);
  // This path skips ChooseCard, so the empty-registry check it would make is repeated here.
  if (selector.Registry().empty()) throw CommandError(NoRegisterMessage(selector.ReportFolder()));
  return {CardScope::kEveryRegister, {}, {}};
}

void SelectCard(CardSelector& selector, const CliOptions& options) {
  const CardChoice choice = FindCard(selector, options);
  selector.SelectEcr(choice.Ecr, choice.Card);
}

}  // namespace ej::cli
