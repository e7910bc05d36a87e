#include "journal/read_ahead.h"

#include <system_error>

#include "journal/platform/read_hint.h"

namespace ej {
namespace {

// The thread, or none when the system gives no thread: the files are then simply read when
// their turn comes.
template <typename Work>
std::jthread Start(Work&& work) {
  try {
    return std::jthread(std::forward<Work>(work));
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

ReadAhead::ReadAhead(std::vector<std::filesystem::path> files)
    : thread_(Start([files = std::move(files)](std::stop_token stop) {
        for (const std::filesystem::path& file : files) {
          if (stop.stop_requested()) return;
          HintWillRead(file);
        }
      })) {}

}  // namespace ej
