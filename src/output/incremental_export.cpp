#include "output/incremental_export.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "common/cp1250.h"
#include "common/in_parallel.h"
#include "common/journal_error.h"
#include "files/file_facts.h"
#include "files/path_text.h"
#include "files/sha256.h"
#include "files/synced_file.h"
#include "journal/card_files.h"
#include "journal/card_index.h"
#include "journal/file_bytes.h"
#include "journal/report.h"
#include "journal/report_folder_guard.h"

namespace ej {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExportedList = "exported.tsv";
constexpr const char* kBatchList = "day_files.tsv";
constexpr const char* kDoneMark = "DONE";
constexpr std::string_view kBatchPrefix = "batch-";

struct ExportedFile {
  uint64_t Size = 0;
  std::string Hash;
};
// By the day file's path relative to the report folder (UTF-8, "/"-separated).
using ExportedFiles = std::map<std::string, ExportedFile>;

// The lines of a list ("path TAB size TAB hash"); a line that is none is an error naming it.
ExportedFiles ReadList(const fs::path& file) {
  ExportedFiles files;
  std::error_code error;
  if (!fs::exists(file, error)) return files;
  const auto bytes = ReadFileBytes(file);
  std::string_view text = bytes->View();
  for (size_t number = 1; !text.empty(); ++number) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t first = line.find('\t');
    const size_t second = line.find('\t', first == std::string_view::npos ? first : first + 1);
    ExportedFile exported;
    const bool read =
        second != std::string_view::npos &&
        std::from_chars(line.data() + first + 1, line.data() + second, exported.Size).ec ==
            std::errc() &&
        line.size() - second - 1 == 64;
    if (!read) {
      throw JournalError("A line of the export list cannot be read.", PathText(file),
                         static_cast<int>(number));
    }
    exported.Hash = std::string(line.substr(second + 1));
    files[std::string(line.substr(0, first))] = std::move(exported);
  }
  return files;
}

std::string ListText(const std::vector<std::pair<std::string, ExportedFile>>& files) {
  std::string text;
  for (const auto& [path, file] : files) {
    text.append(path).append("\t").append(std::to_string(file.Size)).append("\t");
    text.append(file.Hash).append("\n");
  }
  return text;
}

void WriteFile(const fs::path& file, std::string_view text) {
  SyncedFile synced(file);
  synced.Write(text);
  synced.PutInPlace();
}

// Batches of earlier runs: a complete one whose day files the list lacks (a run cut short after
// DONE) is recorded now; an incomplete one (cut short before DONE) is removed, its day files
// exported again in this run's batch.
std::vector<std::pair<std::string, ExportedFile>> SettleEarlierBatches(
    const fs::path& out, const ExportedFiles& exported) {
  std::vector<std::pair<std::string, ExportedFile>> recorded;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(out, error)) {
    const std::string name = PathUtf8(entry.path().filename());
    if (!name.starts_with(kBatchPrefix) || !entry.is_directory(error)) continue;
    if (!fs::exists(entry.path() / kDoneMark, error)) {
      fs::remove_all(entry.path(), error);
      continue;
    }
    for (auto& [path, file] : ReadList(entry.path() / kBatchList)) {
      if (!exported.contains(path)) recorded.emplace_back(path, std::move(file));
    }
  }
  return recorded;
}

// A card holding only the day files given to it, in the places the calendar index gives them.
class PartialCard {
 public:
  explicit PartialCard(const TSDCard& card) {
    card_.CardNumber = card.CardNumber;
    card_.Path = card.Path;
  }

  // REQUIRES: `relative` is YEAR/MONTH/DAY/FILE below the card folder.
  void Add(const std::string& relative, TReport report) {
    const fs::path file = Utf8Path(relative);
    auto part = file.begin();
    const fs::path year = *part++, month = *part++, day = *part;
    TYear& y = Find(card_.Years, year, card_.Path);
    TMonth& m = Find(y.Months, month, y.Path);
    TDay& d = Find(m.Days, day, m.Path);
    // Day files by report number, as the index has them.
    const auto at = std::upper_bound(
        d.Reports.begin(), d.Reports.end(), report.Number,
        [](int32_t number, const TReport& other) { return number < other.Number; });
    d.Reports.insert(at, std::move(report));
  }

  bool Empty() const { return card_.Years.empty(); }
  const TSDCard& Card() const { return card_; }

 private:
  template <typename Entry>
  static Entry& Find(std::vector<Entry>& entries, const fs::path& name, const fs::path& parent) {
    const fs::path path = parent / name;
    for (Entry& entry : entries) {
      if (entry.Path == path) return entry;
    }
    Entry& entry = entries.emplace_back();
    entry.Name = PathText(name);
    entry.Path = path;
    return entry;
  }

  TSDCard card_;
};

// What changed in an exported day file: its size, or its hash when it was modified after the
// list was written; empty when nothing did.
std::string Change(const fs::path& file, const ExportedFile& exported, fs::file_time_type listed) {
  const FileFacts facts = LookAt(file);
  if (facts.Size != exported.Size) {
    return "exported with " + std::to_string(exported.Size) + " bytes, now " +
           std::to_string(facts.Size);
  }
  if (facts.Modified <= listed) return {};
  const std::string hash = FileSha256Hex(file);
  if (hash == exported.Hash) return {};
  return "exported with SHA-256 " + exported.Hash + ", now " + hash;
}

std::string BatchName(const fs::path& out, DateTime now) {
  const int seconds = now.SecondOfDay() % 60;
  std::string name = std::string(kBatchPrefix) + FormatDateTime("yyyyMMdd-HHmm", now) +
                     static_cast<char>('0' + seconds / 10) + static_cast<char>('0' + seconds % 10);
  std::error_code error;
  std::string unique = name;
  for (int n = 2; fs::exists(out / unique, error); ++n) unique = name + "-" + std::to_string(n);
  return unique;
}

}  // namespace

IncrementalRun ExportIncrementally(const CardSelector& selector, CardScope scope, CardPosition at,
                                   const fs::path& out, TableFormat format, DateTime now) {
  RefuseWriteIntoReportFolder(out, selector.ReportFolder(), "The export folder");
  const fs::path list = out / kExportedList;
  ExportedFiles exported = ReadList(list);
  std::vector<std::pair<std::string, ExportedFile>> recorded = SettleEarlierBatches(out, exported);
  for (const auto& [path, file] : recorded) exported[path] = file;
  // A day file modified since the list was written is hashed again; the others' sizes tell.
  std::error_code error;
  const fs::file_time_type listed =
      fs::exists(list, error) ? fs::last_write_time(list, error) : fs::file_time_type::min();

  IncrementalRun run;
  std::vector<std::pair<std::string, ExportedFile>> batch;
  std::vector<std::pair<PartialCard, std::string>> cards;  // and their registers' IDs
  for (const CardPosition position : CardsInScope(selector, scope, at)) {
    const TSDCard& card = *selector.Registry()[position.Ecr]->Cards[position.Card];
    PartialCard partial(card);
    const std::string folder = PathUtf8(card.Path.filename());
    std::vector<std::string> fresh;  // not exported before
    for (const std::string& relative : ListCardFiles(card.Path).Journal) {
      if (relative == kHistoryFileName) continue;
      const std::string path = folder + "/" + relative;
      const auto found = exported.find(path);
      if (found == exported.end()) {
        fresh.push_back(relative);
      } else if (std::string detail = Change(card.Path / Utf8Path(relative), found->second, listed);
                 !detail.empty()) {
        run.Changed.push_back({Utf8ToCp1250(path), std::move(detail)});
      }
    }
    // Parsed on every core, as the index parses a card.
    std::vector<TReport> reports(fresh.size());
    std::vector<std::string> hashes(fresh.size());
    InParallel(fresh.size(), [&](size_t i) {
      const fs::path file = card.Path / Utf8Path(fresh[i]);
      reports[i] = LoadReport(DayFileNumber(file), file);
      hashes[i] = Sha256Hex(reports[i].Bytes());
    });
    for (size_t i = 0; i < fresh.size(); ++i) {
      if (reports[i].Date.IsZero()) {
        ++run.OpenDays;
        continue;
      }
      batch.emplace_back(folder + "/" + fresh[i],
                         ExportedFile{reports[i].Bytes().size(), std::move(hashes[i])});
      partial.Add(fresh[i], std::move(reports[i]));
    }
    if (!partial.Empty())
      cards.emplace_back(std::move(partial), selector.Registry()[position.Ecr]->EcrId);
  }

  if (!batch.empty()) {
    run.Batch = BatchName(out, now);
    const fs::path folder = out / run.Batch;
    TableExport tables(folder, format, selector.ReportFolder());
    for (const auto& [card, ecrId] : cards) tables.AddCard(card.Card(), ecrId);
    run.Counts = tables.PutInPlace();
    run.DayFiles = batch.size();
    WriteFile(folder / kBatchList, ListText(batch));
    WriteFile(folder / kDoneMark, "");
  }
  // The list grows by what this run and a run cut short after its DONE exported.
  recorded.insert(recorded.end(), batch.begin(), batch.end());
  if (!recorded.empty()) {
    const std::string before =
        fs::exists(list, error) ? std::string(ReadFileBytes(list)->View()) : "";
    WriteFile(list, before + ListText(recorded));
  }
  return run;
}

}  // namespace ej
