// The whole command line on a small card whose one day file is the input: the card, the range,
// every search and the periodic report, as a user would run them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / "ej-fuzz-cli";
    std::filesystem::create_directories(path / "ABC12345678.001" / "2014" / "05" / "12");
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream day(Folder() / "ABC12345678.001" / "2014" / "05" / "12" / "0001.day",
                      std::ios::binary | std::ios::trunc);
    day.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::string folder = Folder().string();
  const std::vector<std::vector<std::string>> commands = {
      {"range", folder},
      {"search", folder, "--numbers"},
      {"search", folder, "--by", "reports", "--numbers", "--show", "1"},
      {"search", folder, "--by", "name", "--name", "A", "--contains", "--listing", "--numbers"},
      {"search", folder, "--by", "cancelled", "--numbers", "--encoding", "cp1250"},
      {"report", folder, "--by", "numbers", "--now", "12.12.2026 09:05"},
  };
  for (const auto& args : commands) {
    std::ostringstream out, err;
    const int status = ej::cli::Run(args, out, err);
    if (status != 0 && status != 1) __builtin_trap();
    if (status == 1 && !out.str().empty()) __builtin_trap();
  }
  return 0;
}
