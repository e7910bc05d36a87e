#include "journal/card_storage.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::TempFolder;

TEST(CardStorageTest, EachFileIsReadIntoItsPlace) {
  TempFolder folder;
  const auto a = folder.Write("a.day", "first\r\n");
  const auto b = folder.Write("b.day", "");
  const auto c = folder.Write("c.day", "third file");
  const auto storage = CardStorage::Allocate({7, 0, 10});
  ASSERT_NE(storage, nullptr);
  const auto first = CardStorage::Read(storage, 0, a);
  const auto third = CardStorage::Read(storage, 2, c);
  EXPECT_EQ(first->View(), "first\r\n");
  EXPECT_EQ(CardStorage::Read(storage, 1, b)->View(), "");
  EXPECT_EQ(third->View(), "third file");
  EXPECT_EQ(third->View().data(), first->View().data() + 7) << "one block, one place per file";
}

// The folder may change between the listing and the read: a file that grew or shrank is read
// whole into a buffer of its own, and never spills into the next file's place.
TEST(CardStorageTest, AFileThatChangedSizeIsReadWhole) {
  TempFolder folder;
  const auto grown = folder.Write("a.day", "grown since listed");
  const auto shrunk = folder.Write("b.day", "ab");
  const auto next = folder.Write("c.day", "next");
  const auto storage = CardStorage::Allocate({5, 6, 4});
  const auto nextBytes = CardStorage::Read(storage, 2, next);
  EXPECT_EQ(CardStorage::Read(storage, 0, grown)->View(), "grown since listed");
  EXPECT_EQ(CardStorage::Read(storage, 1, shrunk)->View(), "ab");
  EXPECT_EQ(nextBytes->View(), "next");
}

TEST(CardStorageTest, WithoutABlockFilesAreReadAlone) {
  TempFolder folder;
  const auto file = folder.Write("a.day", "text");
  EXPECT_EQ(CardStorage::Allocate({0, 0}), nullptr) << "nothing to hold";
  EXPECT_EQ(CardStorage::Read(nullptr, 0, file)->View(), "text");
}

TEST(CardStorageTest, AFileThatWentAwayIsAnError) {
  TempFolder folder;
  const auto storage = CardStorage::Allocate({4});
  EXPECT_THROW(CardStorage::Read(storage, 0, folder.Path() / "gone.day"), JournalError);
}

// The block lives on while a file read into it is held.
TEST(CardStorageTest, FilesKeepTheirBlock) {
  TempFolder folder;
  const auto file = folder.Write("a.day", "kept");
  auto storage = CardStorage::Allocate({4});
  const auto bytes = CardStorage::Read(storage, 0, file);
  storage.reset();
  EXPECT_EQ(bytes->View(), "kept");
}

// A block given back is handed to the next card: a larger card after a smaller one, and a smaller
// after a larger, each hold their own bytes only.
TEST(CardStorageTest, ABlockGivenBackServesTheNextCard) {
  TempFolder folder;
  const std::string small(3000, 's');
  const std::string large(5u << 20, 'l');
  const auto smallFile = folder.Write("small.day", small);
  const auto largeFile = folder.Write("large.day", large);
  for (const auto& [path, text] : {std::pair{smallFile, small}, std::pair{largeFile, large},
                                   std::pair{smallFile, small}, std::pair{smallFile, small}}) {
    const auto storage = CardStorage::Allocate({text.size()});
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(CardStorage::Read(storage, 0, path)->View(), text);
  }
}

}  // namespace
}  // namespace ej
