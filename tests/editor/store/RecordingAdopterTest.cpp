// A finished take becomes swap-file blocks over its own file, without copying a sample.
#include <filesystem>
#include <sys/stat.h>

#include "StoreFixture.h"
#include "editor/store/RecordingAdopter.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;
using storetest::StoreTest;

namespace {
// The inode tells the same file apart from a new file of equal content under the same path; a
// failed stat gives 0.
ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST_F(StoreTest, ATakeBecomesSwapBlocksOverItsOwnFile) {
  FileCarrBuffClass take(s);
  take.ReDimSize(1200000, true);
  take.WaveLR(1048577, 321);  // the first sample of the third block, still in the window
  const std::string file = take.FileName1();
  // Taken before the hand-over, since afterwards the take goes by another file name.
  const ino_t inode = Inode(file);
  {
    // The list lives only inside this inner scope, so that its blocks let go of the file before
    // the last check.
    auto list = FileBufferToBlocks(take);
    EXPECT_EQ(list->WaveINos, 1200000);
    std::vector<int32_t> ids;
    list->BuffBlocksGet(ids);
    // Element 0 is a placeholder, so three blocks give four ids.
    ASSERT_EQ(ids.size(), 4u);
    const int32_t lengths[] = {524288, 524288, 151424};
    // Offsets are byte positions counted from 1: 524288 samples of 2 bytes fill bytes 1 to
    // 1048576. The last block keeps 1200000 − 1048576 = 151424 samples.
    const int32_t offsets[] = {1, 1048577, 2097153};
    const int32_t starts[] = {1, 524289, 1048577};
    for (size_t i = 0; i < 3; ++i) {
      const auto& b = s.Block(ids[i + 1]);
      EXPECT_EQ(b.Kind, BlockKind::Swap);
      EXPECT_EQ(b.Length, lengths[i]);
      EXPECT_EQ(b.Offset, offsets[i]);
      EXPECT_EQ(b.Start, starts[i]);
      EXPECT_EQ(s.SwapFile(b.FileIndex).Path, file);
    }
    EXPECT_EQ(s.SwapFile(s.Block(ids[1]).FileIndex).References, 3);
    EXPECT_EQ(Inode(file), inode) << "the take's own file, not a copy";
    EXPECT_EQ(list->WaveLR(1048577), 321);
    EXPECT_NE(take.FileName1(), file);
  }
  EXPECT_FALSE(std::filesystem::exists(file)) << "released and collected";
}

TEST_F(StoreTest, ATakeCutAtSplitPositionsGivesOneListPerPart) {
  FileCarrBuffClass take(s);
  std::vector<int16_t> data(101);
  for (int i = 1; i <= 100; ++i) data[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  take.BuffPut(1, data);
  // The 1 counts the cuts, and element 0 is unused. The cut sample opens the second part: 1 to 39,
  // then 40 to 100, whose first byte is 39 × 2 + 1 = 79.
  auto sets = FileBufferToBlockSets(take, 1, {0, 40});
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0]->WaveINos, 39);
  EXPECT_EQ(sets[1]->WaveINos, 61);
  std::vector<int32_t> ids;
  sets[1]->BuffBlocksGet(ids);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(s.Block(ids[1]).Start, 1);
  EXPECT_EQ(s.Block(ids[1]).Offset, 79);
  EXPECT_EQ(sets[1]->WaveLR(1), 40);
  EXPECT_EQ(sets[0]->WaveLR(39), 39);
}

TEST_F(StoreTest, SplitPositionsBeyondTheTakeGiveEmptyLists) {
  FileCarrBuffClass take(s);
  take.ReDimSize(10, true);
  auto sets = FileBufferToBlockSets(take, 2, {0, 8, 50});
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0]->WaveINos, 7);
  EXPECT_EQ(sets[1]->WaveINos, 3);
  EXPECT_EQ(sets[2]->WaveINos, 0);
  // Two cuts need three elements, so this array is one short.
  EXPECT_THROW(FileBufferToBlockSets(take, 2, {0, 8}), qv::ProjectError);
}
