/*
 * Verifies archived cards one at a time in scope order: a CardVerifier lists a card folder's
 * journal files, checks them against the card's sums file, then works out the first and last
 * report dates and the date to keep until. Findings and keeping lines go into one shared
 * VerifyRun. Hashes are computed in parallel, but findings are noted afterwards in list order, so
 * their order does not depend on thread timing. The progress callback can cancel between cards.
 */
#include "archive/archive_verify.h"

#include <set>

#include "archive/sha256_sums.h"
#include "common/cp1250.h"
#include "common/in_parallel.h"
#include "common/journal_error.h"
#include "files/path_text.h"
#include "files/sha256.h"
#include "journal/card_files.h"
#include "journal/file_bytes.h"
#include "journal/report.h"

namespace ej {
namespace {

namespace fs = std::filesystem;

// The report date of a day file; zero when it has none or cannot be read.
DateTime ReportDate(const fs::path& file) {
  try {
    return LoadReport(0, file).Date;
  } catch (const JournalError&) {
    // A default DateTime is the zero that Keeping tests with IsZero, so an unreadable file counts
    // as undated.
    return {};
  }
}

class CardVerifier {
 public:
  CardVerifier(const TSDCard& card, CardPosition position, VerifyRun& run)
      : folder_(card.Path),
        cardName_(PathUtf8(card.Path.filename())),
        ecr_(static_cast<uint32_t>(position.Ecr)),
        card_(static_cast<uint32_t>(position.Card)),
        run_(run) {}

  void Run() {
    const CardFiles files = ListCardFiles(folder_);
    CheckSums(files.Journal);
    Keeping(files.Journal);
  }

 private:
  void Note(Severity level, std::string_view check, const std::string& relative,
            std::string detail) {
    // An empty relative name points the finding at the card folder itself.
    const std::string file = relative.empty() ? cardName_ : cardName_ + "/" + relative;
    run_.Findings.Findings.push_back(
        {ecr_, card_, level, check, Utf8ToCp1250(file), std::move(detail)});
  }

  void CheckSums(const std::vector<std::string>& journal) {
    std::error_code error;
    // A filesystem error counts as no sums file, a notice rather than an error.
    if (!fs::is_regular_file(folder_ / kSumsFileName, error)) {
      Note(Severity::kNotice, "no-sums", "",
           std::string("the card folder has no ") + kSumsFileName + ": nothing to verify it by");
      return;
    }
    const ParsedSums parsed = ParseSums(ReadFileBytes(folder_ / kSumsFileName)->View());
    for (const size_t line : parsed.BadLines) {
      Note(Severity::kError, "sums-line", kSumsFileName,
           "line " + std::to_string(line) + " is no hash and file name");
    }
    // Copied into a vector so that each parallel task can index its own entry and write only
    // found[i].
    const std::vector<std::pair<std::string, std::string>> listed(parsed.Sums.begin(),
                                                                  parsed.Sums.end());
    std::vector<std::string> found(listed.size());  // each file's hash; empty when missing
    InParallel(listed.size(), [&](size_t i) {
      const fs::path file = folder_ / Utf8Path(listed[i].first);
      std::error_code missing;
      // symlink_status does not follow links, so a listed symlink, like a missing file, leaves the
      // hash empty and is reported missing.
      if (fs::is_regular_file(fs::symlink_status(file, missing))) found[i] = FileSha256Hex(file);
    });
    for (size_t i = 0; i < listed.size(); ++i) {
      const auto& [relative, hash] = listed[i];
      if (found[i].empty()) {
        Note(Severity::kError, "missing", relative, "listed in the sums, not in the archive");
      } else if (found[i] != hash) {
        Note(Severity::kError, "changed", relative,
             "its SHA-256 is " + found[i] + ", the sums list " + hash);
      }
    }
    // The other direction: journal files present on disk but not in the sums are only notices.
    for (const std::string& relative : journal) {
      if (!parsed.Sums.contains(relative)) {
        Note(Severity::kNotice, "unlisted", relative, "a journal file the sums do not list");
      }
    }
  }

  // The first and last dated daily report, read from the day files at either end.
  void Keeping(const std::vector<std::string>& journal) {
    std::vector<fs::path> days;
    for (const std::string& relative : journal) {
      // The history file is no day file, so it never gives a report date.
      if (relative != kHistoryFileName) days.push_back(folder_ / Utf8Path(relative));
    }
    CardKeeping keeping{ecr_, card_, {}, {}, {}};
    // Walks forward until a file gives a nonzero date; with only one dated file, both ends come
    // from it.
    for (auto day = days.begin(); day != days.end() && keeping.FirstReport.IsZero(); ++day) {
      keeping.FirstReport = ReportDate(*day);
    }
    for (auto day = days.rbegin(); day != days.rend() && keeping.LastReport.IsZero(); ++day) {
      keeping.LastReport = ReportDate(*day);
    }
    // Without a last report KeepUntil stays zero; the card is still pushed, so every card gets a
    // keeping line.
    if (!keeping.LastReport.IsZero()) keeping.KeepUntil = KeepUntil(keeping.LastReport);
    run_.Cards.push_back(keeping);
  }

  fs::path folder_;
  std::string cardName_;
  uint32_t ecr_;
  uint32_t card_;
  VerifyRun& run_;
};

}  // namespace

std::optional<VerifyRun> VerifyArchive(const CardSelector& archive, CardScope scope,
                                       CardPosition at, const CardProgress& progress) {
  VerifyRun run;
  const std::vector<CardPosition> cards = CardsInScope(archive, scope, at);
  for (size_t done = 0; done < cards.size(); ++done) {
    // Asked before each card with the count done; a false answer drops everything found so far and
    // returns nothing.
    if (progress && !progress(done, cards.size())) return std::nullopt;
    const TSDCard& card = *archive.Registry()[cards[done].Ecr]->Cards[cards[done].Card];
    CardVerifier(card, cards[done], run).Run();
  }
  // The final call only reports completion; its answer is ignored.
  if (progress) progress(cards.size(), cards.size());
  return run;
}

DateTime KeepUntil(DateTime last) {
  // The VAT of month M falls due on the 25th of month M + 1: in the next year for December.
  const int dueYear = last.Month() == 12 ? last.Year() + 1 : last.Year();
  // A last report in December 2024 falls due in 2025, so keep until 31.12.2030; November 2024
  // gives 31.12.2029.
  return DateTime::FromDate(dueYear + 5, 12, 31);
}

std::string KeepingLine(const CardKeeping& card, const CardNames& names) {
  std::string line = names.EcrId(card.Ecr) + "\t" + names.CardNumber(card.Ecr, card.Card) + "\t";
  // Without a last report the line leaves out the first report too.
  if (card.LastReport.IsZero()) return line + "no dated daily report\tkeep until: not known";
  return line + "reports " + FormatDateTime("dd.MM.yyyy", card.FirstReport) + " to " +
         FormatDateTime("dd.MM.yyyy", card.LastReport) + "\tkeep until " +
         FormatDateTime("dd.MM.yyyy", card.KeepUntil);
}

}  // namespace ej
