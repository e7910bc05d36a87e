/*
 * Writes to NAME.new, flushes it to disk and renames it over NAME, so NAME holds either the old
 * file or the complete new one. Close ends the stream, PutOnDisk waits for the data, and Rename
 * moves the file in. Any failure removes the partial file and throws.
 */
#include "files/synced_file.h"

#include <system_error>

#include "files/platform/native_file.h"

namespace ej {

SyncedFile::SyncedFile(std::filesystem::path path) : path_(std::move(path)), partial_(path_) {
  partial_ += ".new";
  file_ = FilePointer(OpenNativeFile(partial_, true));
  if (!file_) ThrowCannotWrite(path_, LastError());
}

SyncedFile::SyncedFile(SyncedFile&& other) noexcept
    : path_(std::move(other.path_)),
      partial_(std::move(other.partial_)),
      file_(std::move(other.file_)),
      done_(other.done_) {
  // Marked done, so the moved-from destructor removes nothing that now belongs to the new object.
  other.done_ = true;
}

SyncedFile::~SyncedFile() {
  // Not done means the file was never put in place, so the partial file is dropped.
  if (done_) return;
  file_.reset();
  std::error_code ignored;
  std::filesystem::remove(partial_, ignored);
}

void SyncedFile::Fail(std::error_code error) {
  file_.reset();
  std::error_code ignored;
  std::filesystem::remove(partial_, ignored);
  // Set before throwing, so the destructor does not try the removal again.
  done_ = true;
  ThrowCannotWrite(path_, error);
}

void SyncedFile::Write(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) Fail(LastError());
}

void SyncedFile::Close() {
  StartWriteback(file_.get());
  if (std::ferror(file_.get()) != 0) Fail(LastError());
  if (std::fclose(file_.release()) != 0) Fail(LastError());
}

void SyncedFile::Rename(std::optional<std::filesystem::file_time_type> modified) {
  std::error_code error;
  if (modified) std::filesystem::last_write_time(partial_, *modified, error);
  // If setting the time fails, the rename is skipped and the whole write fails.
  if (!error) std::filesystem::rename(partial_, path_, error);
  if (error) Fail(error);
  done_ = true;
}

void SyncedFile::PutInPlace(std::optional<std::filesystem::file_time_type> modified) {
  if (file_) Close();
  PutOnDisk({this});
  Rename(modified);
  PutNamesOnDisk(path_.parent_path());
}

void PutOnDisk(const std::vector<const SyncedFile*>& files) {
  std::vector<std::filesystem::path> partials;
  for (const SyncedFile* file : files) partials.push_back(file->PartialPath());
  const std::filesystem::path failed = FlushToDisk(partials);
  if (failed.empty()) return;
  // Read at once after the failed flush; the error is reported under the file's final name.
  const std::error_code error = LastError();
  for (const SyncedFile* file : files) {
    if (file->PartialPath() == failed) ThrowCannotWrite(file->Path(), error);
  }
}

void PutNamesOnDisk(const std::filesystem::path& folder) { FlushNames(folder); }

}  // namespace ej
