#include "journal/card_index.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>

#include "common/integer.h"
#include "common/journal_error.h"
#include "files/path_text.h"
#include "journal/card_storage.h"
#include "journal/folder_listing.h"
#include "journal/read_ahead.h"

namespace ej {
namespace {

// One day file to parse, in index order.
struct DayFileJob {
  TDay* day;
  int32_t number;
  std::filesystem::path path;
  size_t size;  // as listed; 0 when it could not be read
};

struct JobResult {
  std::optional<TReport> report;
  std::exception_ptr error;
};

// The day files of one day, or what listing them raised.
struct DayListing {
  std::vector<std::filesystem::path> files;
  std::vector<size_t> sizes;
  std::exception_ptr error;
  bool journalError = false;  // the error names a day file or folder of the journal
};

int ThreadCount(const IndexOptions& options, size_t tasks) {
  const int threads =
      options.Threads > 0 ? options.Threads : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(threads, 1, static_cast<int>(std::max<size_t>(tasks, 1)));
}

// Runs task(i) for every i below `count`, spread over `threads` threads (the calling thread one
// of them), and returns when all are done. A task must not throw.
template <typename Task>
void ForEachTask(size_t count, int threads, Task&& task) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) task(i);
  };
  std::vector<std::jthread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
}

template <typename Node>
void AppendFolders(const std::filesystem::path& parent, std::vector<Node>& nodes) {
  for (const std::filesystem::path& folder : ListSubfolders(parent)) {
    Node node;
    node.Name = PathText(folder.filename());
    node.Path = folder;
    nodes.push_back(std::move(node));
  }
}

DayListing ListDay(const TDay& day) {
  DayListing listing;
  try {
    listing.files = ListDayFiles(day.Path);
    for (const std::filesystem::path& file : listing.files) {
      std::error_code error;
      const uintmax_t size = std::filesystem::file_size(file, error);
      listing.sizes.push_back(!error && size < kMaxFileBytes ? static_cast<size_t>(size) : 0);
    }
  } catch (const JournalError&) {
    listing.error = std::current_exception();
    listing.journalError = true;
  } catch (...) {
    listing.error = std::current_exception();
  }
  return listing;
}

// Lists the day files of every day in index order, the days listed in parallel. A day whose
// listing fails ends the list; its error is returned to be raised after the files before it.
std::exception_ptr CollectDayFiles(TSDCard& card, const IndexOptions& options,
                                   std::vector<DayFileJob>& jobs) {
  std::vector<TDay*> days;
  for (TYear& year : card.Years) {
    for (TMonth& month : year.Months) {
      for (TDay& day : month.Days) days.push_back(&day);
    }
  }
  std::vector<DayListing> listings(days.size());
  ForEachTask(days.size(), ThreadCount(options, days.size()),
              [&](size_t i) { listings[i] = ListDay(*days[i]); });
  for (size_t d = 0; d < days.size(); ++d) {
    DayListing& listing = listings[d];
    if (listing.error && !listing.journalError) std::rethrow_exception(listing.error);
    if (listing.error) return listing.error;
    for (size_t f = 0; f < listing.files.size(); ++f) {
      std::filesystem::path& file = listing.files[f];
      jobs.push_back({days[d], DayFileNumber(file), std::move(file), listing.sizes[f]});
    }
  }
  return nullptr;
}

// One block for the bytes of every day file, sized from the listing; nullptr when the block
// cannot be had. A file that could not be sized gets no place and is read alone.
std::shared_ptr<CardStorage> PlanStorage(const std::vector<DayFileJob>& jobs) {
  std::vector<size_t> sizes;
  sizes.reserve(jobs.size());
  for (const DayFileJob& job : jobs) sizes.push_back(job.size);
  return CardStorage::Allocate(sizes);
}

// The files in index order, for the reading ahead.
std::vector<std::filesystem::path> JobPaths(const std::vector<DayFileJob>& jobs) {
  std::vector<std::filesystem::path> paths;
  paths.reserve(jobs.size());
  for (const DayFileJob& job : jobs) paths.push_back(job.path);
  return paths;
}

void ParseJobs(const std::vector<DayFileJob>& jobs, std::vector<JobResult>& results,
               const IndexOptions& options) {
  // The workers read each file as they come to it: with the disk kept busy ahead of them, a
  // worker seldom waits for it while the other one parses.
  const ReadAhead readAhead(JobPaths(jobs));
  const std::shared_ptr<CardStorage> storage = PlanStorage(jobs);
  // Files after the first failing one are never needed: their reports are not kept.
  std::atomic<size_t> firstFailure{jobs.size()};
  ForEachTask(jobs.size(), ThreadCount(options, jobs.size()), [&](size_t i) {
    if (i > firstFailure.load()) return;
    const DayFileJob& job = jobs[i];
    try {
      results[i].report =
          LoadReport(job.number, job.path, [&] { return CardStorage::Read(storage, i, job.path); });
    } catch (...) {
      results[i].error = std::current_exception();
      size_t seen = firstFailure.load();
      while (i < seen && !firstFailure.compare_exchange_weak(seen, i)) {
      }
    }
  });
}

}  // namespace

int32_t DayFileNumber(const std::filesystem::path& file) {
  try {
    return StrToInt(PathText(file.stem()));
  } catch (JournalError& error) {
    error.SetFile(PathText(file));
    throw;
  }
}

std::vector<std::filesystem::path> ListDayFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files = ListFilesWithExtension(folder, ".day");
  std::vector<std::pair<int32_t, std::filesystem::path>> numbered;
  numbered.reserve(files.size());
  for (std::filesystem::path& file : files) {
    const int32_t number = DayFileNumber(file);
    numbered.emplace_back(number, std::move(file));
  }
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  files.clear();
  for (auto& [number, file] : numbered) files.push_back(std::move(file));
  return files;
}

void BuildCardIndex(TSDCard& card, const IndexOptions& options) {
  AppendFolders(card.Path, card.Years);
  for (TYear& year : card.Years) AppendFolders(year.Path, year.Months);
  for (TYear& year : card.Years) {
    for (TMonth& month : year.Months) AppendFolders(month.Path, month.Days);
  }

  std::vector<DayFileJob> jobs;
  const std::exception_ptr listingError = CollectDayFiles(card, options, jobs);
  std::vector<JobResult> results(jobs.size());
  ParseJobs(jobs, results, options);
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (results[i].error) std::rethrow_exception(results[i].error);
    jobs[i].day->Reports.push_back(std::move(*results[i].report));
  }
  if (listingError) std::rethrow_exception(listingError);
}

int32_t LowestReportNumber(TSDCard& card) {
  std::optional<int32_t> lowest;
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    if (!lowest || report.Number < *lowest) {
      lowest = report.Number;
      card.FirstReportDate = report.Date;
    }
  });
  return lowest.value_or(0);
}

int32_t HighestReportNumber(TSDCard& card) {
  std::optional<int32_t> highest;
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    if (!highest || report.Number > *highest) {
      highest = report.Number;
      card.LastReportDate = report.Date;
    }
  });
  return highest.value_or(0);
}

}  // namespace ej
