// Shared pieces of the benchmarks: the large generated card, a stopwatch and the peak memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace ej::bench {

// The report folder of the "large" preset under `root`, generated on first use (a marker file
// next to it tells a complete folder from one whose generation was cut short).
std::filesystem::path LargeReportFolder(const std::filesystem::path& root);

// A report folder of ten cards like the large one (two registers of five cards each) under
// `root`, about 3 GB, generated on first use.
std::filesystem::path TenLargeCardsFolder(const std::filesystem::path& root);

// Seconds taken by fn(), the best of `runs` runs.
template <typename Fn>
double BestSeconds(int runs, Fn&& fn) {
  double best = 1e100;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (taken.count() < best) best = taken.count();
  }
  return best;
}

// What one isolated run measured: its time and how far it raised the resident size.
struct Measured {
  double Seconds = 0;
  uint64_t PeakGrowth = 0;  // bytes; 0 where it cannot be measured
};

// Runs fn() in a fresh child process (Linux), so that memory freed by earlier runs and kept by
// the allocator neither hides nor inflates its peak; elsewhere in this process.
Measured RunIsolated(const std::function<void()>& fn);

std::string Megabytes(uint64_t bytes);

// The resident size of this process in bytes; 0 where it cannot be measured.
uint64_t ResidentBytes();

}  // namespace ej::bench
