// Indexing straight from the disk: the page cache is dropped before every run (which needs
// root), and each figure stands beside the time of simply reading the same day files cold, one
// after another through one reused buffer, as cat does. First the large card (`ejcli range`
// indexes it), then the four commands over every card of the ten-card folder, each with its peak
// memory counted in cards as indexed (a card's bytes and its model). Linux only.
//   cold_bench DATA_FOLDER EJCLI
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

// Writes what is waiting to the disk and empties the page cache; false when not allowed.
bool DropPageCache() {
  sync();
  const int handle = open("/proc/sys/vm/drop_caches", O_WRONLY);
  if (handle < 0) return false;
  const bool dropped = write(handle, "3\n", 2) == 2;
  close(handle);
  return dropped;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The day files under `folder`, in name order at every level (the order the index reads them).
std::vector<fs::path> DayFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".day")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

uint64_t Bytes(const std::vector<fs::path>& files) {
  uint64_t bytes = 0;
  for (const fs::path& file : files) bytes += fs::file_size(file);
  return bytes;
}

// Seconds to read the files cold, the listing included, as `find | xargs cat` would.
double ReadCold(const fs::path& folder) {
  DropPageCache();
  const auto start = std::chrono::steady_clock::now();
  std::vector<char> buffer(1 << 20);
  for (const fs::path& file : DayFiles(folder)) {
    const int handle = open(file.c_str(), O_RDONLY);
    if (handle < 0) continue;
    while (read(handle, buffer.data(), buffer.size()) > 0) {
    }
    close(handle);
  }
  return SecondsSince(start);
}

struct Run {
  double Seconds = 0;
  uint64_t PeakBytes = 0;
};

// Runs the command cold, its output thrown away: its time and its peak resident size.
Run RunCold(const std::vector<std::string>& command) {
  DropPageCache();
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds = SecondsSince(start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", command[1].c_str());
  }
  return {seconds, static_cast<uint64_t>(usage.ru_maxrss) * 1024};
}

// The best of `rounds` rounds, the read and the command taking turns.
template <typename Fn>
Run Best(int rounds, Fn&& fn) {
  Run best{1e100, 0};
  for (int i = 0; i < rounds; ++i) {
    const Run run = fn();
    best.Seconds = std::min(best.Seconds, run.Seconds);
    best.PeakBytes = std::max(best.PeakBytes, run.PeakBytes);
  }
  return best;
}

void PrintRatio(const std::string& name, const Run& run, double read, double goal) {
  std::printf("%-52s %7.2f s  %5.2f x the read   goal at most %.1f x  %s\n", name.c_str(),
              run.Seconds, run.Seconds / read, goal,
              run.Seconds / read <= goal ? "met" : "NOT MET");
}

uint64_t LargestCard(const fs::path& folder) {
  uint64_t largest = 0;
  for (const auto& card : fs::directory_iterator(folder)) {
    if (card.is_directory()) largest = std::max(largest, Bytes(DayFiles(card.path())));
  }
  return largest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: cold_bench DATA_FOLDER EJCLI\n");
    return 2;
  }
  const fs::path data = argv[1];
  const std::string ejcli = fs::absolute(argv[2]).string();
  if (!DropPageCache()) {
    std::printf("cold figures skipped: dropping the page cache needs root\n");
    return 0;
  }
  constexpr int kRounds = 3;
  const fs::path large = ej::bench::LargeReportFolder(data);
  const auto largeFiles = DayFiles(large);
  std::printf("the large card: %zu day files, %s\n", largeFiles.size(),
              ej::bench::Megabytes(Bytes(largeFiles)).c_str());
  Run read{1e100, 0};
  Run index{1e100, 0};
  for (int i = 0; i < kRounds; ++i) {
    read.Seconds = std::min(read.Seconds, ReadCold(large));
    const Run run = RunCold({ejcli, "range", large.string()});
    index.Seconds = std::min(index.Seconds, run.Seconds);
    index.PeakBytes = std::max(index.PeakBytes, run.PeakBytes);
  }
  std::printf("%-52s %7.2f s\n", "cold read of its day files (one reused buffer)", read.Seconds);
  PrintRatio("cold index (ejcli range)", index, read.Seconds, 1.2);

  const fs::path ten = ej::bench::TenLargeCardsFolder(data);
  const auto tenFiles = DayFiles(ten);
  const uint64_t largest = LargestCard(ten);
  std::printf("ten cards: %zu day files, %s, the largest card %s\n", tenFiles.size(),
              ej::bench::Megabytes(Bytes(tenFiles)).c_str(), ej::bench::Megabytes(largest).c_str());
  const fs::path out = fs::temp_directory_path() / "ej_cold_bench_export";
  const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
      {"find --ecr all --total-min 40 --total-max 40.5",
       {ejcli, "find", ten.string(), "--ecr", "all", "--total-min", "40", "--total-max", "40.5"}},
      {"stats --ecr all --by month",
       {ejcli, "stats", ten.string(), "--ecr", "all", "--by", "month"}},
      {"audit --ecr all", {ejcli, "audit", ten.string(), "--ecr", "all"}},
      {"export --ecr all (1.9 GB of tables written)",
       {ejcli, "export", ten.string(), "--ecr", "all", "--out", out.string()}},
  };
  const double tenRead = Best(2, [&] { return Run{ReadCold(ten), 0}; }).Seconds;
  std::printf("%-52s %7.2f s\n", "cold read of their day files", tenRead);
  for (const auto& [name, command] : commands) {
    const Run run = Best(2, [&] {
      fs::remove_all(out);
      return RunCold(command);
    });
    PrintRatio(name, run, tenRead, 1.3);
    // A card in memory is its bytes and its model: what `range` holds for the large card.
    const double cardHeld = static_cast<double>(index.PeakBytes) /
                            static_cast<double>(Bytes(largeFiles)) * static_cast<double>(largest);
    std::printf("%-52s %s = %.1f cards as indexed   goal: one card beyond the one being read\n",
                "  peak memory", ej::bench::Megabytes(run.PeakBytes).c_str(),
                static_cast<double>(run.PeakBytes) / cardHeld);
  }
  fs::remove_all(out);
  return 0;
}
