/*
 * Opens files through the platform's Unicode-name fopen and turns a failure into a JournalError
 * quoting the path and the system's reason. FileBlock lends one-megabyte buffers from a shared
 * pool, so repeated reads reuse memory.
 */
#include "files/open_file.h"

#include <cerrno>
#include <memory>
#include <system_error>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "common/scratch_pool.h"
#include "files/path_text.h"
#include "files/platform/native_file.h"

namespace ej {
namespace {

std::string Reason(std::error_code error) { return Utf8ToCp1250(error.message()); }

}  // namespace

FilePointer OpenForReading(const std::filesystem::path& path) {
  FilePointer file(OpenNativeFile(path, false));
  // LastError reads errno, so nothing may run between the failed open and this call.
  if (!file) ThrowCannotRead(path, LastError());
  return file;
}

FilePointer OpenForWriting(const std::filesystem::path& path) {
  FilePointer file(OpenNativeFile(path, true));
  if (!file) ThrowCannotWrite(path, LastError());
  return file;
}

namespace {

ScratchPool<std::unique_ptr<char[]>>& Blocks() {
  // One pool for the whole program, built on first use.
  static ScratchPool<std::unique_ptr<char[]>> blocks;
  return blocks;
}

}  // namespace

FileBlock::FileBlock() : block_(Blocks().Take()) {
  // When the pool gives no block, a new one is made without zero filling.
  if (!block_) block_ = std::make_unique_for_overwrite<char[]>(kFileBlock);
}

FileBlock::~FileBlock() { Blocks().Give(std::move(block_)); }

std::error_code LastError() { return {errno, std::generic_category()}; }

void ThrowCannotRead(const std::filesystem::path& path, std::error_code error) {
  throw JournalError("Cannot open file \"" + PathText(path) + "\". " + Reason(error));
}

void ThrowCannotWrite(const std::filesystem::path& path, std::error_code error) {
  throw JournalError("Cannot create file \"" + PathText(path) + "\". " + Reason(error));
}

}  // namespace ej
