// Indexing the large generated card next to the least any indexer must do: reading every day
// file once, one after another, through one reused buffer (the read floor; every file cached).
// Also indexing on one core against all, with the goals beside (two cores, peak memory, a small
// shop's card of 10 MB), and indexing a quarter and a half of the card against the whole, to
// show that the cost grows with the card and no faster.
//   index_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <algorithm>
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

// The best time and the highest peak of five runs, each in a fresh process: on a shared
// machine single runs wander by half.
ej::bench::Measured TimeIndexing(const std::filesystem::path& folder,
                                 const ej::IndexOptions& options) {
  ej::bench::Measured best{1e100, 0};
  for (int i = 0; i < 5; ++i) {
    const ej::bench::Measured run = ej::bench::RunIsolated([&] {
      // Left for the end of the run to free: the figure is the indexing, not the freeing.
      auto* registry = new std::vector<std::unique_ptr<ej::TECR>>;
      ej::ScanReportFolder(folder, *registry);
      ej::BuildCardIndex(*registry->front()->Cards.back(), options);
    });
    best.Seconds = std::min(best.Seconds, run.Seconds);
    best.PeakGrowth = std::max(best.PeakGrowth, run.PeakGrowth);
  }
  return best;
}

// A report folder holding the first `parts` quarters of the card's day folders, as hard links
// into the card (made once, next to the large card).
std::filesystem::path PartOfCard(const std::filesystem::path& data,
                                 const std::filesystem::path& card, int parts) {
  const std::filesystem::path folder = data / ("quarters-" + std::to_string(parts));
  const std::filesystem::path done = data / ("quarters-" + std::to_string(parts) + ".complete");
  if (std::filesystem::exists(done)) return folder;
  std::filesystem::remove_all(folder);
  std::vector<std::filesystem::path> days;
  // The card's folders are years, months and days.
  for (auto it = std::filesystem::recursive_directory_iterator(card);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it.depth() == 2) days.push_back(it->path());
  }
  std::sort(days.begin(), days.end());
  days.resize(days.size() * static_cast<size_t>(parts) / 4);
  const std::filesystem::path copy = folder / card.filename();
  for (const auto& day : days) {
    for (const auto& file : std::filesystem::directory_iterator(day)) {
      const auto target = copy / std::filesystem::relative(file.path(), card);
      std::filesystem::create_directories(target.parent_path());
      std::filesystem::create_hard_link(file.path(), target);
    }
  }
  std::ofstream(done) << "made\n";
  return folder;
}

// A report folder holding the card's first days up to `bytes` (a small shop's year), as hard links
// into the card (made once, next to the large card).
std::filesystem::path SmallCard(const std::filesystem::path& data,
                                const std::filesystem::path& card, uint64_t bytes) {
  const std::string name = "first-" + std::to_string(bytes >> 20) + "-mb";
  const std::filesystem::path folder = data / name;
  const std::filesystem::path done = data / (name + ".complete");
  if (std::filesystem::exists(done)) return folder;
  std::filesystem::remove_all(folder);
  std::vector<std::filesystem::path> files = DayFiles(card);
  std::sort(files.begin(), files.end());
  uint64_t taken = 0;
  for (const auto& file : files) {
    taken += std::filesystem::file_size(file);
    if (taken > bytes) break;
    const auto target = folder / card.filename() / std::filesystem::relative(file, card);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::create_hard_link(file, target);
  }
  std::ofstream(done) << "made\n";
  return folder;
}

uint64_t CardBytes(const std::filesystem::path& folder) {
  std::vector<char> buffer(1 << 20);
  return ReadAll(DayFiles(folder), buffer);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path data = argc > 1 ? argv[1] : "bench-data";
  const std::filesystem::path folder = ej::bench::LargeReportFolder(data);
  std::vector<std::unique_ptr<ej::TECR>> registry;
  ej::ScanReportFolder(folder, registry);
  const std::filesystem::path card = registry.front()->Cards.back()->Path;
  const auto files = DayFiles(card);
  std::vector<char> buffer(1 << 20);
  uint64_t cardBytes = 0;
  const double floor = ej::bench::BestSeconds(5, [&] { cardBytes = ReadAll(files, buffer); });
  std::printf("card: %zu day files, %s\n", files.size(), ej::bench::Megabytes(cardBytes).c_str());
  std::printf("%-40s %8.3f s\n", "I/O floor (one reused buffer)", floor);

  const ej::bench::Measured all = TimeIndexing(folder, {0});
  const ej::bench::Measured one = TimeIndexing(folder, {1});
  const ej::bench::Measured two = TimeIndexing(folder, {2});
  auto print = [&](const char* name, const ej::bench::Measured& run) {
    std::printf("%-40s %8.3f s  %5.1f x floor  peak memory %.2f x card\n", name, run.Seconds,
                run.Seconds / floor,
                static_cast<double>(run.PeakGrowth) / static_cast<double>(cardBytes));
  };
  print("index, all cores", all);
  print("index, one core", one);
  print("index, two cores", two);
  std::printf("%-40s %8.2f x\n", "two cores against one", one.Seconds / two.Seconds);
  const double twoRatio = two.Seconds / floor;
  const double peak = static_cast<double>(two.PeakGrowth) / static_cast<double>(cardBytes);
  std::printf("goal: two cores at most 3 x the floor: %.1f x, %s\n", twoRatio,
              twoRatio <= 3 ? "met" : "NOT MET");
  std::printf("goal: peak memory at most 1.2 x the card: %.2f x, %s\n", peak,
              peak <= 1.2 ? "met" : "NOT MET");
  const std::filesystem::path small = SmallCard(data, card, uint64_t{10} << 20);
  const ej::bench::Measured smallRun = TimeIndexing(small, {2});
  std::printf("goal: a card of %s indexed in under 20 ms: %.1f ms, %s\n",
              ej::bench::Megabytes(CardBytes(small)).c_str(), smallRun.Seconds * 1e3,
              smallRun.Seconds < 0.020 ? "met" : "NOT MET");

  std::printf("indexing against card size (all cores):\n");
  for (const int parts : {1, 2, 4}) {
    const std::filesystem::path part = parts == 4 ? folder : PartOfCard(data, card, parts);
    const uint64_t bytes = parts == 4 ? cardBytes : CardBytes(part);
    const ej::bench::Measured run = parts == 4 ? all : TimeIndexing(part, {0});
    std::printf("  %d/4 card, %-26s %8.3f s  %5.2f s per GB  %5.2f x the whole card's time\n",
                parts, ej::bench::Megabytes(bytes).c_str(), run.Seconds,
                run.Seconds / (static_cast<double>(bytes) / 1e9), run.Seconds / all.Seconds);
  }
  return 0;
}
