#include "archive/card_archive.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "archive/sha256_sums.h"
#include "common/cp1250.h"
#include "common/in_parallel.h"
#include "common/journal_error.h"
#include "files/file_facts.h"
#include "files/path_text.h"
#include "files/sha256.h"
#include "files/synced_file.h"
#include "journal/card_files.h"
#include "journal/file_bytes.h"
#include "journal/report.h"
#include "journal/report_folder_guard.h"

namespace ej {
namespace {

namespace fs = std::filesystem;

// Files written between two waits for the disk: enough that the wait is rare, few enough that a
// cut-short run leaves little undone and Cancel is heard soon.
constexpr size_t kBatchFiles = 256;

enum class Outcome { kUnchanged, kCopied, kGrew, kChanged, kTooLarge };

struct FileResult {
  Outcome What = Outcome::kUnchanged;
  std::string Hash;  // the archived file's once the run is done; empty when the sums have it
  uint64_t ArchivedSize = 0;
  uint64_t CardSize = 0;
  bool NotAFile = false;  // something else than a file is archived under the name
  std::unique_ptr<SyncedFile> Pending;
  fs::file_time_type Modified;  // the card's file's
};

// The archived copy of a day file is an open day when it holds no daily report yet.
bool IsOpenDay(std::string_view bytes) {
  try {
    return ParseReport(0, {}, MakeFileBytes(std::string(bytes))).Date.IsZero();
  } catch (const JournalError&) {
    return false;
  }
}

// Archives one card folder, batch after batch of its journal files.
class CardArchiver {
 public:
  CardArchiver(const TSDCard& card, const fs::path& archive, CardPosition position, ArchiveRun& run)
      : source_(card.Path),
        archive_(archive / card.Path.filename()),
        cardName_(PathUtf8(card.Path.filename())),
        ecr_(static_cast<uint32_t>(position.Ecr)),
        card_(static_cast<uint32_t>(position.Card)),
        run_(run) {}

  // False when `keepGoing` said stop between two batches.
  bool Run(const std::function<bool()>& keepGoing) {
    const CardFiles files = ListCardFiles(source_);
    for (const std::string& other : files.Other) {
      Note(Severity::kNotice, "not-journal", other, "not part of the journal: left alone");
    }
    ReadSums();
    for (size_t first = 0; first < files.Journal.size(); first += kBatchFiles) {
      if (first > 0 && !keepGoing()) return false;
      const size_t count = std::min(kBatchFiles, files.Journal.size() - first);
      ArchiveBatch({files.Journal.data() + first, count});
    }
    KeepFilesNotInSource(files.Journal);
    KeepSums();
    return true;
  }

 private:
  fs::path Source(const std::string& relative) const { return source_ / Utf8Path(relative); }
  fs::path Archived(const std::string& relative) const { return archive_ / Utf8Path(relative); }

  void Note(Severity level, std::string_view check, const std::string& relative,
            std::string detail) {
    run_.Findings.Findings.push_back(
        {ecr_, card_, level, check, Utf8ToCp1250(cardName_ + "/" + relative), std::move(detail)});
  }

  void ReadSums() {
    std::error_code error;
    if (!fs::is_regular_file(archive_ / kSumsFileName, error)) return;
    sums_ = ParseSums(ReadFileBytes(archive_ / kSumsFileName)->View()).Sums;
  }

  void ArchiveBatch(std::span<const std::string> batch) {
    std::vector<FileResult> results(batch.size());
    InParallel(batch.size(), [&](size_t i) { results[i] = ArchiveFile(batch[i]); });
    // The files the archive lacks, copied into the folders they need.
    std::vector<size_t> copies;
    for (size_t i = 0; i < batch.size(); ++i) {
      if (results[i].What == Outcome::kCopied) copies.push_back(i);
    }
    MakeFolders(batch, copies);
    InParallel(copies.size(), [&](size_t c) {
      const size_t i = copies[c];
      Copy(Source(batch[i]), Archived(batch[i]), results[i]);
    });
    std::vector<const SyncedFile*> pending;
    for (const FileResult& result : results) {
      if (result.Pending) pending.push_back(result.Pending.get());
    }
    PutOnDisk(pending);
    // A grown file's new hash is listed before the file takes its name: a run cut short in
    // between leaves the file to grow again next time, while an old hash listed after it would
    // stay listed for good.
    for (size_t i = 0; i < batch.size(); ++i) {
      if (results[i].What == Outcome::kGrew) List(batch[i], results[i].Hash);
    }
    KeepSums();
    // Each file is counted once it has its name, so that the sums stay true if a rename fails.
    try {
      for (size_t i = 0; i < batch.size(); ++i) {
        if (results[i].Pending) results[i].Pending->Rename(results[i].Modified);
        Count(batch[i], results[i]);
      }
    } catch (...) {
      KeepSums();
      throw;
    }
    if (!pending.empty()) PutNamesOnDisk(archive_);
    KeepSums();
  }

  // The folders of the files to copy, made before the files are written side by side.
  void MakeFolders(std::span<const std::string> batch, const std::vector<size_t>& copies) const {
    std::set<fs::path> folders;
    for (const size_t i : copies) folders.insert(Archived(batch[i]).parent_path());
    for (const fs::path& folder : folders) {
      std::error_code error;
      fs::create_directories(folder, error);
      if (error) ThrowCannotWrite(folder, error);
    }
  }

  // What the file needs: a copy (made later, once its folder is there), nothing, the longer file
  // (written now), or nothing but a finding.
  FileResult ArchiveFile(const std::string& relative) const {
    const fs::path source = Source(relative);
    const fs::path archived = Archived(relative);
    const FileFacts card = LookAt(source);
    if (!card.Regular)
      ThrowCannotRead(source, std::make_error_code(std::errc::no_such_file_or_directory));
    FileResult result;
    result.CardSize = card.Size;
    result.Modified = card.Modified;
    if (card.Size >= kMaxFileBytes) {  // no register writes such a day; no command reads it
      result.What = Outcome::kTooLarge;
      return result;
    }
    const FileFacts kept = LookAt(archived);
    if (!kept.Exists) {
      result.What = Outcome::kCopied;
      return result;
    }
    if (!kept.Regular) {
      result.What = Outcome::kChanged;
      result.NotAFile = true;
      return result;
    }
    result.ArchivedSize = kept.Size;
    // The same size and time as when it was copied: the same file. Anything else is compared.
    if (kept.Size == card.Size && kept.Modified == card.Modified) {
      return Unchanged(relative, archived, result);
    }
    const auto cardBytes = ReadFileBytes(source);
    const auto keptBytes = ReadFileBytes(archived);
    const std::string_view now = cardBytes->View();
    const std::string_view before = keptBytes->View();
    if (now == before) {
      std::error_code ignored;  // the next run need not compare
      fs::last_write_time(archived, result.Modified, ignored);
      return Unchanged(relative, archived, result);
    }
    const bool grows = relative == kHistoryFileName || IsOpenDay(before);
    if (before.size() < now.size() && now.starts_with(before) && grows) {
      result.What = Outcome::kGrew;
      result.Pending = std::make_unique<SyncedFile>(archived);
      result.Pending->Write(now);
      result.Pending->Close();
      result.Hash = Sha256Hex(now);
      return result;
    }
    result.What = Outcome::kChanged;
    return result;
  }

  FileResult Unchanged(const std::string& relative, const fs::path& archived,
                       FileResult& result) const {
    result.What = Outcome::kUnchanged;
    // A file a cut-short run put in place before it could list it.
    if (!sums_.contains(relative)) result.Hash = FileSha256Hex(archived);
    return std::move(result);
  }

  static void Copy(const fs::path& source, const fs::path& archived, FileResult& result) {
    const FilePointer in = OpenForReading(source);
    SyncedFile out(archived);
    Sha256 hash;
    const FileBlock buffer;
    char* const block = buffer.Data();
    size_t read = 0;
    while ((read = std::fread(block, 1, kFileBlock, in.get())) > 0) {
      const std::string_view bytes(block, read);
      hash.Add(bytes);
      out.Write(bytes);
    }
    if (std::ferror(in.get()) != 0) ThrowCannotRead(source, LastError());
    out.Close();
    result.Hash = hash.HexDigest();
    result.Pending = std::make_unique<SyncedFile>(std::move(out));
  }

  void Count(const std::string& relative, const FileResult& result) {
    ArchiveCounts& counts = run_.Counts;
    switch (result.What) {
      case Outcome::kCopied:
        ++counts.Copied;
        counts.BytesCopied += result.CardSize;
        Note(Severity::kNotice, "copied", relative, std::to_string(result.CardSize) + " bytes");
        break;
      case Outcome::kGrew:
        ++counts.Grew;
        counts.BytesCopied += result.CardSize;
        Note(Severity::kNotice, "grew", relative,
             "from " + std::to_string(result.ArchivedSize) + " to " +
                 std::to_string(result.CardSize) + " bytes");
        break;
      case Outcome::kChanged:
        ++counts.Changed;
        Note(Severity::kError, "changed", relative,
             result.NotAFile ? "the archive holds something else than a file under this name"
                             : "the card's file (" + std::to_string(result.CardSize) +
                                   " bytes) differs from the archived copy (" +
                                   std::to_string(result.ArchivedSize) + " bytes), which is kept");
        break;
      case Outcome::kUnchanged:
        ++counts.Unchanged;
        break;
      case Outcome::kTooLarge:
        Note(Severity::kError, "too-large", relative,
             std::to_string(result.CardSize) +
                 " bytes, more than a journal file can hold: not "
                 "copied");
        break;
    }
    if (!result.Hash.empty()) List(relative, result.Hash);
  }

  void List(const std::string& relative, const std::string& hash) {
    if (sums_[relative] == hash) return;
    sums_[relative] = hash;
    sumsChanged_ = true;
  }

  // Files archived before that the card no longer has: kept and named. (A file put into the
  // archive by hand is no archived file: verify names it, as the sums do not list it.)
  void KeepFilesNotInSource(const std::vector<std::string>& sourceFiles) {
    const std::set<std::string> source(sourceFiles.begin(), sourceFiles.end());
    for (const auto& [relative, hash] : sums_) {
      if (!source.contains(relative)) {
        Note(Severity::kNotice, "not-in-source", relative, "kept in the archive");
      }
    }
  }

  void KeepSums() {
    if (!sumsChanged_) return;
    SyncedFile sums(archive_ / kSumsFileName);
    sums.Write(FormatSums(sums_));
    sums.PutInPlace();
    sumsChanged_ = false;
  }

  fs::path source_;
  fs::path archive_;
  std::string cardName_;  // the card folder's name, UTF-8
  uint32_t ecr_;
  uint32_t card_;
  ArchiveRun& run_;
  FileSums sums_;
  bool sumsChanged_ = false;
};

void RefuseNestedFolders(const fs::path& source, const fs::path& archive) {
  RefuseWriteIntoReportFolder(archive, source, "The archive folder");
  if (LiesInReportFolder(source, archive)) {
    throw JournalError("The report folder \"" + PathText(source) +
                       "\" lies in the archive folder: archive it elsewhere");
  }
}

}  // namespace

std::optional<ArchiveRun> ArchiveCards(const CardSelector& source, CardScope scope, CardPosition at,
                                       const fs::path& archive, const CardProgress& progress) {
  RefuseNestedFolders(source.ReportFolder(), archive);
  std::error_code error;
  fs::create_directories(archive, error);
  if (error) {
    throw JournalError("Cannot create folder \"" + PathText(archive) + "\". " +
                       Utf8ToCp1250(error.message()));
  }
  ArchiveRun run;
  const std::vector<CardPosition> cards = CardsInScope(source, scope, at);
  for (size_t done = 0; done < cards.size(); ++done) {
    const auto keepGoing = [&] { return !progress || progress(done, cards.size()); };
    if (!keepGoing()) return std::nullopt;
    const TSDCard& card = *source.Registry()[cards[done].Ecr]->Cards[cards[done].Card];
    if (!CardArchiver(card, archive, cards[done], run).Run(keepGoing)) return std::nullopt;
  }
  if (progress) progress(cards.size(), cards.size());
  return run;
}

std::string ArchiveSummary(const ArchiveCounts& counts) {
  return std::to_string(counts.Copied) + " copied, " + std::to_string(counts.Grew) + " grew, " +
         std::to_string(counts.Unchanged) + " unchanged, " + std::to_string(counts.Changed) +
         " changed; " + std::to_string(counts.BytesCopied) + " bytes copied";
}

}  // namespace ej
