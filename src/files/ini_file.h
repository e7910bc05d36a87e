// An ini file on disk, read and written with the private-profile rules (see profile_text.h).
// The file is in the users' system code page, Windows-1250; one that begins with a UTF-8
// byte-order mark is read (and written back) as UTF-8. Values come and go as Windows-1250.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ej {

class IniFile {
 public:
  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }

  // A missing or unreadable file reads as an empty one: every value is its default.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;

  // Creates the file when missing. The new text is written beside the file and then put in its
  // place, so a failure leaves the old file whole. Throws JournalError "Unable to write to PATH".
  void WriteString(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::filesystem::path path_;
};

}  // namespace ej
