// Generates realistic report folders: registers, their cards, Historia.dat files and the day
// files of every fiscal day, deterministic by seed. Used for the bundled sample journal, the
// benchmarks and the end-to-end tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ej::generator {

struct GeneratorOptions {
  uint64_t Seed = 1;
  int Registers = 1;
  int CardsPerRegister = 1;
  int DaysPerCard = 10;     // fiscal days per card (Sundays are skipped)
  int ReceiptsPerDay = 10;  // average; the real count varies around it
  int StartYear = 2014;
  int StartMonth = 3;
  int StartDay = 1;
  // A service visit halfway through each card: the register's NIP text changes and its report
  // numbers go back three, so later day folders reuse numbers, as real cards sometimes do.
  bool ServiceVisits = false;
};

// "tiny", "small" (the bundled sample), "small-service" (small with service visits), "medium"
// or "large" (three busy years on one card).
std::optional<GeneratorOptions> PresetOptions(std::string_view name);

struct GeneratedFolder {
  int DayFiles = 0;
  uint64_t Bytes = 0;
};

// Writes the report folder into `folder` (created when missing). Existing card folders of the
// same names are overwritten file by file.
GeneratedFolder GenerateReportFolder(const std::filesystem::path& folder,
                                     const GeneratorOptions& options);

}  // namespace ej::generator
