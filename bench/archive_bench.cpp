// Keeping the large generated card: archiving it into an empty folder beside `cp -r` of the same
// card folder, a second run with nothing new beside the first, and verify beside sha256sum over
// the same files. The card is read from the page cache in every run (it was read before), and
// each copy starts with nothing left to write back, so the figures compare the work. Archiving
// waits until its files are on the disk; cp does not.
//   archive_bench [DATA_FOLDER]   (default: bench-data in the current folder)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "archive/archive_verify.h"
#include "archive/card_archive.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

void Print(const char* what, double seconds, double against, const char* goal) {
  std::printf("%-44s %7.3f s  %5.2f x  (goal: %s)\n", what, seconds, seconds / against, goal);
}

// The path in single quotes, for the shell.
std::string Quoted(const fs::path& path) {
  std::string text = path.string();
  text.insert(text.begin(), '\'');
  text.push_back('\'');
  return text;
}

// Runs a shell command; the benchmark stops when it fails.
void Shell(const std::string& command) {
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "archive_bench: failed: %s\n", command.c_str());
    std::exit(1);
  }
}

// The best of three runs of fn() into an empty `target`, each begun with nothing left to write
// back to the disk, so that no run pays for the one before.
template <typename Fn>
double BestIntoEmpty(const fs::path& target, Fn&& fn) {
  double best = 1e100;
  for (int run = 0; run < 3; ++run) {
    fs::remove_all(target);
    Shell("sync");
    best = std::min(best, ej::bench::BestSeconds(1, fn));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path data = argc > 1 ? argv[1] : "bench-data";
  const fs::path folder = ej::bench::LargeReportFolder(data);
  const fs::path card = *fs::directory_iterator(folder);
  const fs::path copied = data / "copied";
  const fs::path archive = data / "archive";
  const std::string quoted = Quoted(card);

  const double cp = BestIntoEmpty(copied, [&] { Shell("cp -r " + quoted + " " + Quoted(copied)); });
  std::printf("%-44s %7.3f s\n", "cp -r of the card folder", cp);

  ej::CardSelector source;
  source.Rescan(folder);
  const double first = BestIntoEmpty(
      archive, [&] { ej::ArchiveCards(source, ej::CardScope::kEveryRegister, {}, archive); });
  Print("archive into an empty folder", first, cp, "within 1.5 x cp -r");
  const double second = ej::bench::BestSeconds(
      3, [&] { ej::ArchiveCards(source, ej::CardScope::kEveryRegister, {}, archive); });
  std::printf("%-44s %7.3f s  %5.1f %% of the first  (goal: under 5 %%)\n",
              "archive again, nothing new", second, 100 * second / first);

  const std::string sha256sum =
      "find " + quoted + " -type f -print0 | xargs -0 sha256sum > /dev/null";
  const double hashed = ej::bench::BestSeconds(3, [&] { Shell(sha256sum); });
  std::printf("%-44s %7.3f s\n", "sha256sum of the card's files", hashed);
  ej::CardSelector kept;
  kept.Rescan(archive);
  const double verify = ej::bench::BestSeconds(
      3, [&] { ej::VerifyArchive(kept, ej::CardScope::kEveryRegister, {}); });
  Print("verify the archive", verify, hashed, "under 1 x sha256sum");
  fs::remove_all(copied);
  fs::remove_all(archive);
  return 0;
}
