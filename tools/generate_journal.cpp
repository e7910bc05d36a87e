// Writes a generated report folder: generate_journal PRESET FOLDER [SEED]
#include <cstdio>
#include <exception>
#include <string>

#include "generator/journal_generator.h"

int main(int argc, char** argv) {
  // Exit code 2 means a wrong argument count or, below, an unknown preset; exit code 1 means an
  // exception was thrown while generating.
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: generate_journal tiny|small|medium|large FOLDER [SEED]\n");
    return 2;
  }
  auto options = ej::generator::PresetOptions(argv[1]);
  if (!options) {
    std::fprintf(stderr, "generate_journal: unknown preset '%s'\n", argv[1]);
    return 2;
  }
  try {
    // std::stoull throws std::invalid_argument or std::out_of_range on a bad SEED, and the catch
    // below reports it with exit code 1.
    if (argc == 4) options->Seed = std::stoull(argv[3]);
    const auto result = ej::generator::GenerateReportFolder(argv[2], *options);
    std::printf("%d day files, %llu bytes\n", result.DayFiles,
                static_cast<unsigned long long>(result.Bytes));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "generate_journal: %s\n", error.what());
    return 1;
  }
  return 0;
}
