/*
 * Generates each benchmark's report folder once and measures runs by time and by growth in
 * resident size. A folder counts as complete only when its ".complete" marker exists, since the
 * marker is written after generation returns. Sizes come from /proc/self/status on Linux, and
 * RunIsolated forks a child that measures fn and sends its Measured back through a pipe.
 */
#include "bench_support.h"

#include <cstdio>
#include <fstream>
#include <string>

#ifdef __linux__
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "generator/journal_generator.h"

namespace ej::bench {
namespace {

// A field of /proc/self/status in bytes ("VmHWM:", "VmRSS:"), 0 where there is none.
uint64_t StatusField(const char* field) {
#ifdef __linux__
  std::ifstream status("/proc/self/status");
  std::string key;
  // Lines look like "VmRSS:   1234 kB", so the key token includes the colon and the next token is
  // kilobytes: 1234 becomes 1263616 bytes.
  while (status >> key) {
    if (key == field) {
      uint64_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    // Skips the rest of the line so that the next token read is the following line's key.
    status.ignore(1 << 20, '\n');
  }
#else
  (void)field;
#endif
  return 0;
}

Measured MeasureHere(const std::function<void()>& fn) {
  const uint64_t before = StatusField("VmRSS:");
  Measured measured;
  measured.Seconds = BestSeconds(1, fn);
  const uint64_t peak = StatusField("VmHWM:");
  // VmHWM is the process's peak so far, so growth is clamped to 0 when that peak is not above the
  // size before fn.
  measured.PeakGrowth = peak > before ? peak - before : 0;
  return measured;
}

}  // namespace

namespace {

std::filesystem::path GeneratedFolder(const std::filesystem::path& root, const char* name,
                                      const generator::GeneratorOptions& options) {
  const std::filesystem::path folder = root / name;
  const std::filesystem::path done = root / (std::string(name) + ".complete");
  if (!std::filesystem::exists(done)) {
    std::printf("generating %s into %s ...\n", name, folder.string().c_str());
    // A folder without its marker may be half written, so it is cleared before generating again.
    std::filesystem::remove_all(folder);
    generator::GenerateReportFolder(folder, options);
    std::ofstream(done) << "generated\n";
  }
  return folder;
}

}  // namespace

std::filesystem::path LargeReportFolder(const std::filesystem::path& root) {
  return GeneratedFolder(root, "large", *generator::PresetOptions("large"));
}

std::filesystem::path TenLargeCardsFolder(const std::filesystem::path& root) {
  generator::GeneratorOptions options = *generator::PresetOptions("large");
  options.Registers = 2;
  options.CardsPerRegister = 5;
  return GeneratedFolder(root, "ten-large-cards", options);
}

Measured RunIsolated(const std::function<void()>& fn) {
#ifdef __linux__
  // Flushes first, so the child does not inherit, and later print, output still buffered here.
  std::fflush(stdout);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return MeasureHere(fn);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const Measured measured = MeasureHere(fn);
    const bool written = write(pipeEnds[1], &measured, sizeof measured) == sizeof measured;
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  Measured measured;
  // If the fork or the read fails, measured keeps its zero defaults.
  const bool read = child > 0 && ::read(pipeEnds[0], &measured, sizeof measured) == sizeof measured;
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  if (!read) std::fprintf(stderr, "an isolated run failed\n");
  return measured;
#else
  return MeasureHere(fn);
#endif
}

uint64_t ResidentBytes() { return StatusField("VmRSS:"); }

std::string Megabytes(uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

}  // namespace ej::bench
