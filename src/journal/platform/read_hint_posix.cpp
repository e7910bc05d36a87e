#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "journal/platform/read_hint.h"

namespace ej {

void HintWillRead(const std::filesystem::path& file) {
  // Only a regular file is opened, as the index reads only those: opening a pipe or a device
  // could wait, or do something.
  struct stat status {};
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (handle < 0) return;
  // The system queues the reads and returns: the disk works on while the caller goes on.
  if (fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) {
    posix_fadvise(handle, 0, 0, POSIX_FADV_WILLNEED);
  }
  close(handle);
}

}  // namespace ej
