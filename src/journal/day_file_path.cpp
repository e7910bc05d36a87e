/*
 * Names a day file by its day folder relative to the report folder, in generic form with "/"
 * separators, followed by the report's file name.
 */
#include "journal/day_file_path.h"

#include "files/path_text.h"

namespace ej {

std::string RelativeDayFile(const std::filesystem::path& reportFolder, const TDay& day,
                            const TReport& report) {
  const std::u8string folder = day.Path.lexically_relative(reportFolder).generic_u8string();
  std::string text = PathText(std::filesystem::path(folder));
  // Either separator counts, so a FileName holding a folder part keeps only what follows its last
  // "/" or "\".
  const size_t slash = report.FileName.find_last_of("/\\");
  text.append("/").append(slash == std::string::npos ? report.FileName
                                                     : report.FileName.substr(slash + 1));
  return text;
}

}  // namespace ej
