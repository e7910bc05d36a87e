/*
 * Finds the card folders of a report folder, groups them into registers and loads each card's
 * history. ScanReportFolder splits each sub-folder name at its last dot and checks the base with
 * ParseEcrFolderName. RegisterFor finds or appends the matching TECR, and LoadCard adds the card
 * with its Historia.dat. CardHistory keeps the file's bytes whole and appends the two lines
 * MediumStatus derives.
 */
#include "journal/card_registry.h"

#include <algorithm>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "common/text.h"
#include "files/path_text.h"
#include "journal/file_bytes.h"
#include "journal/folder_listing.h"

namespace ej {
namespace {

// The medium status texts, held as fixed character arrays.
constexpr Cp1250Literal kMediumOpen{"NOŚNIK OTWARTY"};
constexpr Cp1250Literal kMediumClosed{"NOŚNIK ZAMKNIĘTY"};
constexpr Cp1250Literal kUpToReport{"DO RAPORTU:"};

// IDs that differ only in ASCII letter case therefore fall into the same register.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return AsciiUpper(a) == AsciiUpper(b);
}

// A linear search in which the first match wins. A new register goes at the end, so registers keep
// their first-seen order. The reference points into a unique_ptr and so stays valid when the
// vector grows.
TECR& RegisterFor(const std::string& ecrId, std::vector<std::unique_ptr<TECR>>& registry) {
  const auto found = std::find_if(registry.begin(), registry.end(), [&](const auto& ecr) {
    return EqualIgnoringAsciiCase(ecr->EcrId, ecrId);
  });
  if (found != registry.end()) return **found;
  registry.push_back(std::make_unique<TECR>(ecrId));
  return *registry.back();
}

}  // namespace

bool ParseEcrFolderName(std::string_view base, std::string& ecrId) {
  // Bytes are tested, so lower-case letters and non-ASCII names fail. For example, "ABC12345678"
  // gives "ABC 12345678", while "abc12345678" is rejected.
  if (base.size() != 11) return false;
  for (size_t i = 0; i < 11; ++i) {
    const char c = base[i];
    const bool ok = i < 3 ? (c >= 'A' && c <= 'Z') : (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  ecrId = std::string(base.substr(0, 3)) + " " + std::string(base.substr(3));
  return true;
}

std::vector<std::string> MediumStatus(std::string_view history) {
  bool open = false;
  ForEachLine(history, [&open](std::string_view line) {
    const std::string_view t = Trim(line);
    // Each matching line overwrites `open`, so the last "DO RAPORTU:" line decides; with no such
    // line the medium is closed. A trimmed line that matched is at least 11 bytes long, so back()
    // has a character.
    if (t.substr(0, 11) == kUpToReport.view()) open = t.back() == '-';
  });
  return {CenterText(open ? kMediumOpen.view() : kMediumClosed.view()), CenterText(kDashes40)};
}

CardHistory::CardHistory(std::string text) : text_(std::move(text)) {
  // An empty history gets no status lines, so Lines() and Text() add nothing for it.
  if (!text_.empty()) status_ = MediumStatus(text_);
}

std::vector<std::string> CardHistory::Lines() const {
  std::vector<std::string> lines;
  ForEachLine(text_, [&lines](std::string_view line) { lines.emplace_back(line); });
  lines.insert(lines.end(), status_.begin(), status_.end());
  return lines;
}

std::string CardHistory::Text() const {
  if (text_.empty()) return {};
  std::string text = text_;
  // Without a final line break, CR LF is added so the status line starts its own line; a file
  // ending in CR or LF keeps its own break.
  if (text.back() != '\r' && text.back() != '\n') text += "\r\n";
  // The last line goes without a line break: its result line ends it.
  text += status_[0] + "\r\n" + status_[1];
  return text;
}

std::unique_ptr<TSDCard> LoadCard(std::string cardNumber, const std::filesystem::path& path) {
  auto card = std::make_unique<TSDCard>();
  // Only a regular file is a history: a folder (or a pipe) of that name is not, as on Windows.
  const std::filesystem::path historyFile = FindEntryIgnoringCase(path, "Historia.dat");
  std::error_code error;
  // A missing entry or an unreadable status leaves the card with an empty history instead of
  // throwing.
  if (!historyFile.empty() && std::filesystem::is_regular_file(historyFile, error)) {
    card->History = CardHistory(std::string(ReadFileBytes(historyFile)->View()));
  }
  // The text after the last dot; a folder name without a dot gives an empty card number.
  card->CardNumber = std::move(cardNumber);
  card->Path = path;
  return card;
}

void CheckReportFolder(const std::filesystem::path& folder) {
  if (folder.empty()) throw JournalError("No report folder chosen");
  std::error_code error;
  // The error_code overloads keep a failing status check from throwing
  // std::filesystem::filesystem_error; such a path is reported by the messages below instead.
  if (std::filesystem::is_directory(folder, error)) return;
  const bool exists = std::filesystem::exists(folder, error);
  throw JournalError((exists ? "Not a folder: " : "No such report folder: ") +
                     PathForMessage(folder));
}

std::string NoRegisterMessage(const std::filesystem::path& folder) {
  return "No register in the report folder " + PathForMessage(folder) +
         " (each card is a folder named after its register and card, like ABC12345678.001)";
}

void ScanReportFolder(const std::filesystem::path& folder,
                      std::vector<std::unique_ptr<TECR>>& registry) {
  for (const std::filesystem::path& cardFolder : ListSubfolders(folder)) {
    const std::string name = PathText(cardFolder.filename());
    const size_t dot = name.rfind('.');
    // "ABC12345678.001" gives base "ABC12345678" and card "001". "ABC12345678.x.001" gives base
    // "ABC12345678.x", which fails the name rule.
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    std::string ecrId;
    // Folders whose base does not match are skipped without a message.
    if (!ParseEcrFolderName(base, ecrId)) continue;
    TECR& ecr = RegisterFor(ecrId, registry);
    // A second card of the same register joins the existing TECR, after its earlier cards in
    // listing order.
    ecr.Cards.push_back(LoadCard(extension, cardFolder));
  }
}

}  // namespace ej
