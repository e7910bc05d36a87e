// Indexing the large generated card next to the least any indexer must do: reading every day
// file once, one after another, through one reused buffer.
//   index_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench_support.h"
#include "journal/card_index.h"
#include "journal/card_registry.h"

namespace {

std::vector<std::filesystem::path> DayFiles(const std::filesystem::path& card) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(card)) {
    if (entry.is_regular_file() && entry.path().extension() == ".day")
      files.push_back(entry.path());
  }
  return files;
}

uint64_t ReadAll(const std::vector<std::filesystem::path>& files, std::vector<char>& buffer) {
  uint64_t bytes = 0;
  for (const auto& file : files) {
    std::FILE* in = std::fopen(file.string().c_str(), "rb");
    if (in == nullptr) continue;
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) bytes += n;
    std::fclose(in);
  }
  return bytes;
}

// The best time and the highest peak of three runs, each in a fresh process.
ej::bench::Measured TimeIndexing(const std::filesystem::path& folder,
                                 const ej::IndexOptions& options) {
  ej::bench::Measured best{1e100, 0};
  for (int i = 0; i < 3; ++i) {
    const ej::bench::Measured run = ej::bench::RunIsolated([&] {
      std::vector<std::unique_ptr<ej::TECR>> registry;
      ej::ScanReportFolder(folder, registry);
      ej::BuildCardIndex(*registry.front()->Cards.back(), options);
    });
    best.Seconds = std::min(best.Seconds, run.Seconds);
    best.PeakGrowth = std::max(best.PeakGrowth, run.PeakGrowth);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  std::vector<std::unique_ptr<ej::TECR>> registry;
  ej::ScanReportFolder(folder, registry);
  const auto files = DayFiles(registry.front()->Cards.back()->Path);
  std::vector<char> buffer(1 << 20);
  uint64_t cardBytes = 0;
  const double floor = ej::bench::BestSeconds(5, [&] { cardBytes = ReadAll(files, buffer); });
  std::printf("card: %zu day files, %s\n", files.size(), ej::bench::Megabytes(cardBytes).c_str());
  std::printf("%-40s %8.3f s\n", "I/O floor (one reused buffer)", floor);

  const struct {
    const char* name;
    ej::IndexOptions options;
  } modes[] = {
      {"index, all cores", {0}},
      {"index, one thread", {1}},
  };
  for (const auto& mode : modes) {
    const ej::bench::Measured run = TimeIndexing(folder, mode.options);
    std::printf("%-40s %8.3f s  %6.1f x floor  peak memory %.2f x card\n", mode.name, run.Seconds,
                run.Seconds / floor,
                static_cast<double>(run.PeakGrowth) / static_cast<double>(cardBytes));
  }
  return 0;
}
