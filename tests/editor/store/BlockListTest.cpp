// One channel as a list of blocks: growing, cutting, single samples with copy on write, bulk
// reads without residency, copies and hand-overs.
#include <filesystem>

#include "StoreFixture.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;
using storetest::StoreTest;

namespace {
// These tests run one list of sample blocks against the fixture's store `s`: each sizes or fills a
// list, takes its block ids through BuffBlocksGet and then inspects the store's records behind
// them. Slot 0 of such an id vector stands for no block, so the blocks begin at index 1, and
// Lengths skips that slot when it turns ids into block lengths. Sample positions are 1-based. A
// list owns the blocks it holds: cutting, replacing or releasing it frees them in the store.
std::vector<int32_t> Lengths(BlockStore& s, const BlkCarrBuffClass& list) {
  std::vector<int32_t> ids, out;
  list.BuffBlocksGet(ids);
  for (size_t i = 1; i < ids.size(); ++i) out.push_back(s.Block(ids[i]).Length);
  return out;
}
}  // namespace

TEST_F(StoreTest, GrowingMakesSilenceBlocksOfTheBlockSize) {
  BlkCarrBuffClass list(s);
  // 2 * 524288 + 5 is 1048581 samples: two full blocks and a last one of 5, starting where the
  // second ends, at 1048577.
  list.ReDimSize(2 * 524288 + 5);
  EXPECT_EQ(list.WaveINos, 1048581);
  std::vector<int32_t> ids;
  list.BuffBlocksGet(ids);
  ASSERT_EQ(ids.size(), 4u);
  const int32_t starts[] = {1, 524289, 1048577};
  const int32_t lengths[] = {524288, 524288, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.Block(ids[static_cast<size_t>(i) + 1]).Kind, BlockKind::Silence);
    EXPECT_EQ(s.Block(ids[static_cast<size_t>(i) + 1]).Start, starts[i]);
    EXPECT_EQ(s.Block(ids[static_cast<size_t>(i) + 1]).Length, lengths[i]);
  }
  // Silence holds no samples in memory, however long the list is.
  EXPECT_EQ(s.ResidentBytes(), 0);
}

TEST_F(StoreTest, CuttingSplitsTheBlockAtTheNewEndAndFreesTheRest) {
  BlkCarrBuffClass list(s);
  list.ReDimSize(1000);
  std::vector<int32_t> before;
  list.BuffBlocksGet(before);
  // 400 falls inside the only block, so the list ends up with a new block for 1 to 400 instead of
  // a shortened old one.
  list.ReDimSize(400);
  EXPECT_EQ(list.WaveINos, 400);
  std::vector<int32_t> after;
  list.BuffBlocksGet(after);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(s.Block(after[1]).Length, 400);
  EXPECT_EQ(s.Block(after[1]).Start, 1);
  EXPECT_EQ(s.Block(before[1]).Kind, BlockKind::Free);
  int32_t live = 0;
  // BlockCount also counts freed records, so the live ones are told apart by kind. A tail of 600
  // samples left behind would make this 2.
  for (int32_t id = 1; id <= s.BlockCount(); ++id) live += s.Block(id).Kind != BlockKind::Free;
  EXPECT_EQ(live, 1) << "the old block and the rest are freed";
}

TEST_F(StoreTest, CuttingAtABlockBoundarySplitsNothingAndTheSameLengthChangesNothing) {
  BlkCarrBuffClass list(s);
  list.ReDimSize(524288 + 100);
  std::vector<int32_t> ids;
  list.BuffBlocksGet(ids);
  list.ReDimSize(524288 + 100);
  std::vector<int32_t> same;
  list.BuffBlocksGet(same);
  EXPECT_EQ(same, ids);
  list.ReDimSize(524288);
  EXPECT_EQ(Lengths(s, list), std::vector<int32_t>{524288});
  // Splitting a silence block yields resident blocks, so a block that is still silence shows that
  // the cut at 524288 only dropped the second one.
  EXPECT_EQ(s.Block(ids[1]).Kind, BlockKind::Silence) << "nothing was split or loaded";
  EXPECT_EQ(s.Block(ids[2]).Kind, BlockKind::Free);
}

TEST_F(StoreTest, SizeZeroIsRefusedAndANegativeSizeIsACallersError) {
  BlkCarrBuffClass list(s);
  list.ReDimSize(10);
  ui.messages.Allow();
  // Zero is refused with a message and a normal return, a negative size by an exception. Both
  // leave the 10 samples as they were.
  list.ReDimSize(0);
  EXPECT_EQ(ui.messages.Texts().back(), "Error:\r\nCan not create buffer with zero size");
  EXPECT_THROW(list.ReDimSize(-3), qv::ProjectError);
  EXPECT_EQ(list.WaveINos, 10);
  EXPECT_EQ(Lengths(s, list), std::vector<int32_t>{10});
}

TEST_F(StoreTest, SilenceReadsAsZeroUntilASampleIsWritten) {
  BlkCarrBuffClass list(s);
  list.ReDimSize(8);
  std::vector<int32_t> ids;
  list.BuffBlocksGet(ids);
  EXPECT_EQ(list.WaveLR(3), 0);
  EXPECT_EQ(s.Block(ids[1]).Kind, BlockKind::Silence);
  // The first write turns the whole block resident: eight zeros are laid out and position 3 lands
  // at index 2.
  list.WaveLR(3, 77);
  EXPECT_EQ(s.Block(ids[1]).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(ids[1]).Samples, (std::vector<int16_t>{0, 0, 77, 0, 0, 0, 0, 0}));
  EXPECT_EQ(list.WaveLR(3), 77);
  EXPECT_EQ(list.WaveLR(9), 0);
  EXPECT_EQ(list.WaveLR(0), 0);
  list.WaveLR(9, 5);  // outside every block: dropped
  EXPECT_EQ(list.WaveINos, 8);
}

TEST_F(StoreTest, WritesIntoCopiesLeaveTheListUnchanged) {
  BlkCarrBuffClass list(s);
  list.ReDimSize(600000);  // two blocks
  // The values are 1, 2 and 289 (524289 % 1000). Position 524289 is the first sample of the second
  // block.
  for (int32_t p : {1, 2, 524289}) list.WaveLR(p, static_cast<int16_t>(p % 1000));
  std::vector<int32_t> ids;
  list.BuffBlocksGet(ids);
  s.BlockEvict(ids[2]);  // one block in a swap file, shared by its copy
  std::vector<int32_t> copies;
  list.BuffBlocksGetCopy(copies);
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0], 0);
  BlkCarrBuffClass other(s);
  other.BuffBlocksPutFresh(copies);
  EXPECT_EQ(other.WaveINos, 600000);
  // Position 2 lies in the copy of a resident block, 524289 in a copy sharing a swap region, so
  // both ways of copying must keep the write from the original.
  other.WaveLR(2, -1);
  other.WaveLR(524289, -2);
  EXPECT_EQ(list.WaveLR(2), 2);
  EXPECT_EQ(list.WaveLR(524289), 289);
  EXPECT_EQ(other.WaveLR(2), -1);
  EXPECT_EQ(other.WaveLR(524289), -2);
}

TEST_F(StoreTest, QuickBuffGetReadsWithoutChangingResidencyOrStamps) {
  std::vector<int16_t> a(10), b(10);
  for (int i = 0; i < 10; ++i) a[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1), b[static_cast<size_t>(i)] = static_cast<int16_t>(i + 11);
  const int32_t second = ResidentBlock(b, 11);
  s.BlockEvict(second);
  const int32_t first = ResidentBlock(a, 1);
  BlkCarrBuffClass list(s);
  list.BuffBlocksPutFresh({0, second, first});  // not in sample order
  EXPECT_EQ(list.WaveINos, 20);
  const int32_t stampA = s.Block(first).Stamp, stampB = s.Block(second).Stamp;
  std::vector<int16_t> q{-7, 0, 0};
  // The read fills q from index 1 and leaves q[0] alone: position 10 comes from the resident
  // block, 11 from the swapped one.
  list.QuickBuffGet(10, q);
  EXPECT_EQ(q, (std::vector<int16_t>{-7, 10, 11}));
  std::vector<int16_t> wide(25, 99);
  list.QuickBuffGet(-2, wide);  // positions -2..21: outside every block keeps its value
  // Index i holds position i - 3, so indexes 1 and 3 are positions -2 and 0, 4 is position 1, 23
  // is position 20 and 24 is position 21.
  EXPECT_EQ(wide[1], 99);
  EXPECT_EQ(wide[3], 99);
  EXPECT_EQ(wide[4], 1);
  EXPECT_EQ(wide[23], 20);
  EXPECT_EQ(wide[24], 99);
  EXPECT_EQ(s.Block(second).Kind, BlockKind::Swap);
  EXPECT_EQ(s.Block(first).Stamp, stampA);
  EXPECT_EQ(s.Block(second).Stamp, stampB);
}

TEST_F(StoreTest, PuttingFreshBlocksFreesTheOldOnesAndAnEmptySetEmptiesTheList) {
  BlkCarrBuffClass list(s);
  list.ReDimSize(5);
  std::vector<int32_t> old;
  list.BuffBlocksGet(old);
  list.BuffBlocksPutFresh(old);  // its own blocks again: kept
  EXPECT_EQ(s.Block(old[1]).Kind, BlockKind::Silence);
  EXPECT_EQ(list.WaveINos, 5);
  // A set with only slot 0 holds no blocks, so the list becomes empty and its old block is freed.
  list.BuffBlocksPutFresh({0});
  EXPECT_EQ(list.WaveINos, 0);
  EXPECT_EQ(list.BlockListCount(), 0);
  EXPECT_EQ(s.Block(old[1]).Kind, BlockKind::Free);
  EXPECT_EQ(list.WaveLR(1), 0);
  EXPECT_THROW(list.BuffBlocksPutFresh({0, 99}), qv::ProjectError);
}

TEST_F(StoreTest, ReleasingAListFreesItsBlocksAndCollectsTheirFiles) {
  std::string file;
  {
    // The inner scope ends the list before the checks below, which look at what its release left
    // behind.
    BlkCarrBuffClass list(s);
    list.ReDimSize(4);
    list.WaveLR(1, 3);
    std::vector<int32_t> ids;
    list.BuffBlocksGet(ids);
    s.BlockWriteToSwap(ids[1]);
    file = s.SwapFile(s.Block(ids[1]).FileIndex).Path;
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(s.ResidentBytes(), 0);
  EXPECT_EQ(s.Block(1).Kind, BlockKind::Free);
}

TEST_F(StoreTest, ListsOverTheProcessStoreUseItsBlockSize) {
  auto previous = InstallStore(std::make_unique<BlockStore>(folder, 20000000));
  {
    // A list made without a store uses the installed one. It has to end before the previous store
    // is put back, hence the inner scope.
    BlkCarrBuffClass list;
    list.ReDimSize(1000001);
    EXPECT_EQ(Lengths(Store(), list), (std::vector<int32_t>{1000000, 1}));
  }
  InstallStore(std::move(previous));
}
