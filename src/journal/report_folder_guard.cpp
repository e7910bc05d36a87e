/*
 * Keeps writes out of the report folder: a target counts as inside when, after resolving links and
 * "..", its path relative to the folder neither is empty nor starts with "..". The refusing call
 * throws a JournalError whose message names the kind of target and its path.
 */
#include "journal/report_folder_guard.h"

#include <string>

#include "common/journal_error.h"
#include "files/path_text.h"

namespace ej {

namespace fs = std::filesystem;

bool LiesInReportFolder(const fs::path& target, const fs::path& reportFolder) {
  if (reportFolder.empty() || target.empty()) return false;
  std::error_code ignored;
  // weakly_canonical resolves links and ".." for the existing part and keeps a missing tail, so a
  // file not yet written is still placed.
  const fs::path relative = fs::weakly_canonical(fs::absolute(target, ignored), ignored)
                                .lexically_relative(fs::weakly_canonical(reportFolder, ignored));
  // The folder itself gives "." and counts as inside. A neighbour such as "journal-tables" gives
  // "../journal-tables" and stays outside.
  return !relative.empty() && *relative.begin() != "..";
}

std::string RefusedWriteMessage(std::string_view what, const fs::path& target) {
  return std::string(what) + " \"" + PathText(target) +
         "\" lies in the report folder, which the program never writes into";
}

void RefuseWriteIntoReportFolder(const fs::path& target, const fs::path& reportFolder,
                                 std::string_view what) {
  if (LiesInReportFolder(target, reportFolder)) {
    throw JournalError(RefusedWriteMessage(what, target));
  }
}

}  // namespace ej
