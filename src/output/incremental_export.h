// The export day after day, for loading many registers' journals into a database: each run
// exports only the closed day files (with a daily report) that no run exported before, as one
// batch folder OUT/batch-YYYYMMDD-HHMMSS/ holding the four tables of the export, the list of the
// day files it holds (day_files.tsv) and, once all of it is written, DONE. OUT/exported.tsv lists
// every day file exported so far: its path relative to the report folder, its size and SHA-256,
// TAB-separated. The open day waits for a later run, so each closed day file lands in exactly one
// batch; a run cut short before DONE leaves an incomplete batch that loaders skip and the next
// run replaces, and one cut short after DONE is recorded by the next run from the batch's list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "journal/card_scope.h"
#include "output/journal_export.h"

namespace ej {

struct ChangedDayFile {
  std::string File;    // relative to the report folder, "/"-separated (Windows-1250)
  std::string Detail;  // what differs from what was exported
};

struct IncrementalRun {
  std::string Batch;  // the batch folder's name; empty when nothing new was exported
  ExportCounts Counts;
  size_t DayFiles = 0;  // exported in the batch
  size_t OpenDays = 0;  // waiting for their daily report
  // Exported before and changed since (by size, or by hash when it was modified after the last
  // run): never exported again.
  std::vector<ChangedDayFile> Changed;
};

// Exports the scope's new closed day files of `selector` (scanned; cards are not indexed: only
// the new day files are read). `now` names the batch. Throws JournalError for an output folder in
// the report folder, a file that cannot be read, parsed or written.
IncrementalRun ExportIncrementally(const CardSelector& selector, CardScope scope, CardPosition at,
                                   const std::filesystem::path& out, TableFormat format,
                                   DateTime now);

}  // namespace ej
