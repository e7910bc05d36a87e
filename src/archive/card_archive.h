// Keeping cards for years: the journal of the cards of a scope copied from a report folder (often
// an SD card's own) into an archive, a report folder the program keeps in the same layout, so that
// every command reads the archive as it reads the card.
// - A journal file (day files and Historia.dat, see card_files.h) the archive lacks is copied; one
//   with the same size and modification time, or the same bytes, is left as it is.
// - A file whose archived bytes are the start of the card's grew: the open day (an archived copy
//   without a daily report) and Historia.dat grow while the card is in the register; the
//   archive takes the longer file. Any other difference is never written over: the file changed
//   (an error), and the archived copy stays.
// - Archived files the card lacks are kept (cards are replaced); anything else in the card's
//   folder is left alone and named once. A file put into the archive by hand is left to verify,
//   which names it: the sums list only what was archived.
// - Every file is written beside its name, put on the disk and then renamed (synced_file.h); each
//   card folder of the archive keeps SHA256SUMS of its journal files, rewritten the same way:
//   a copied file is listed once it has its name, a grown one just before, so a run cut short
//   leaves at most a copied file unlisted or a grown one still to grow, which the next run
//   completes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "journal/card_scope.h"
#include "reports/audit_finding.h"

namespace ej {

struct ArchiveCounts {
  size_t Copied = 0;
  size_t Grew = 0;
  size_t Unchanged = 0;
  size_t Changed = 0;
  uint64_t BytesCopied = 0;
};

// A finding per file copied, grown, changed or not in the source, and per entry outside the
// journal ("copied", "grew", "changed" (an error), "not-in-source", "not-journal", and
// "too-large" (an error) for a file of 4 GB or more, which no command could read), cards in scope
// order; the file is its path relative to the report folder.
struct ArchiveRun {
  AuditFindings Findings;
  ArchiveCounts Counts;
};

// Archives the scope's cards of `source` (scanned, nothing indexed) into `archive`, created when
// missing. Throws JournalError when the archive lies inside the source folder or the source inside
// the archive, and when a file cannot be read or written (a full disk), naming it: what was put
// in place before stays, with its SHA256SUMS. Nothing when the progress stopped it; what was done
// stays, sound.
std::optional<ArchiveRun> ArchiveCards(const CardSelector& source, CardScope scope, CardPosition at,
                                       const std::filesystem::path& archive,
                                       const CardProgress& progress = {});

// "N copied, M grew, K unchanged, E changed; B bytes copied".
std::string ArchiveSummary(const ArchiveCounts& counts);

}  // namespace ej
