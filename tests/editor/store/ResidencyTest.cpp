// Loading, making writable, writing to swap files and evicting under the memory budget.
#include <filesystem>

#include "StoreFixture.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;
using storetest::StoreTest;

namespace {
// The values count upwards from the given start, so a block's samples show which block they came
// from.
std::vector<int16_t> Ramp(int n, int from) {
  std::vector<int16_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>(from + i);
  return v;
}
}  // namespace

TEST_F(StoreTest, TheFirstStampIsOne) { EXPECT_EQ(s.NextAccessStamp(), 1); }

TEST_F(StoreTest, TrimmingAtExactlyTheBudgetDoesNothing) {
  // Six blocks are more than the four that trimming leaves resident in any case, so here it is
  // only the budget that keeps them all.
  for (int i = 0; i < 6; ++i) ResidentBlock(Ramp(10, i * 10));
  s.SetMemoryBudget(static_cast<int32_t>(s.ResidentBytes()));
  s.TrimMemory();
  for (int32_t id = 1; id <= 6; ++id) EXPECT_EQ(s.Block(id).Kind, BlockKind::Resident);
}

TEST_F(StoreTest, OneByteOverTheBudgetEvictsTheLeastRecentlyStampedBlockOnly) {
  // Block ids count from 1 while i counts from 0, so block 2 holds the ramp from 10.
  for (int i = 0; i < 5; ++i) ResidentBlock(Ramp(10, i * 10));
  for (int32_t id : {4, 1, 5, 3}) s.BlockLoad(id);  // block 2 is now the least recent
  // Five blocks of 10 samples take 100 bytes. The budget of 99 is met again at 80, after a single
  // eviction.
  s.SetMemoryBudget(static_cast<int32_t>(s.ResidentBytes()) - 1);
  s.TrimMemory();
  const auto& evicted = s.Block(2);
  EXPECT_EQ(evicted.Kind, BlockKind::Swap);
  EXPECT_TRUE(evicted.Samples.empty());
  EXPECT_EQ(evicted.Offset, 1);
  const std::string file = s.SwapFile(evicted.FileIndex).Path;
  EXPECT_EQ(std::filesystem::path(file).filename(), "tm1.tmp");
  s.WaitForSwapWrites();  // the file is written behind the eviction
  EXPECT_EQ(storetest::ReadInt16File(file), Ramp(10, 10));
  EXPECT_EQ(s.ResidentBytes(), 80);
  for (int32_t id : {1, 3, 4, 5}) EXPECT_EQ(s.Block(id).Kind, BlockKind::Resident);
}

TEST_F(StoreTest, EvictionStopsUnderTheBudgetOrAtFourBlocksAndTakesTheHighestIdAmongEqualStamps) {
  for (int i = 0; i < 8; ++i) ResidentBlock(Ramp(10, 0));
  // Blocks 1 to 4 tie at stamp 3, and blocks 5 to 8 get the later stamps 15 to 18, so the first
  // victims come from the tie.
  for (int32_t id = 1; id <= 8; ++id) StoreTestAccess::Block(s, id).Stamp = id <= 4 ? 3 : 10 + id;
  // The budget is 121 bytes: one eviction leaves 140, still over, and the second leaves 120. The
  // tie gives up block 4 first, then block 3.
  s.SetMemoryBudget(8 * 20 - 39);  // the second eviction brings it under
  s.TrimMemory();
  std::vector<int32_t> kinds;
  for (int32_t id = 1; id <= 8; ++id) kinds.push_back(KindNumber(s.Block(id).Kind));
  // Number 2 is a resident block and 3 one that lives in its swap file.
  EXPECT_EQ(kinds, (std::vector<int32_t>{2, 2, 3, 3, 2, 2, 2, 2}));

  s.SetMemoryBudget(1);  // far over: stops with four resident blocks, the most recent
  s.TrimMemory();
  kinds.clear();
  for (int32_t id = 1; id <= 8; ++id) kinds.push_back(KindNumber(s.Block(id).Kind));
  EXPECT_EQ(kinds, (std::vector<int32_t>{3, 3, 3, 3, 2, 2, 2, 2}));
}

TEST_F(StoreTest, LoadingOneBlockOfAStereoPairLoadsBoth) {
  std::vector<int16_t> frames;
  for (int i = 0; i < 8; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i), static_cast<int16_t>(100 + i)});
  qvtest::WriteFile(Path("pair.raw"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("pair.raw"), 2, 16);
  auto [l, r] = StereoPairBlocks(src, 1, 1, 8);
  // Each of the two blocks holds its own reference to the source file.
  EXPECT_EQ(s.SourceFile(src).References, 2);
  s.BlockLoad(l);
  EXPECT_EQ(s.Block(l).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(r).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(l).Samples, Ramp(8, 0));
  EXPECT_EQ(s.Block(r).Samples, Ramp(8, 100));
  // Both blocks now own their samples, so neither refers to the file and the pair record has gone
  // as well.
  EXPECT_EQ(s.SourceFile(src).References, 0);
  EXPECT_GT(s.Block(l).Stamp, 0);
  // Only the block that was asked for is stamped. Its partner arrives with stamp 0 and so counts
  // as older when memory is trimmed.
  EXPECT_EQ(s.Block(r).Stamp, 0);
  EXPECT_EQ(s.StereoPairCount(), 0);
  // Two blocks of 8 samples at 2 bytes each.
  EXPECT_EQ(s.ResidentBytes(), 32);
}

TEST_F(StoreTest, ALongStereoPairSplitsEveryFrameOverTheWholeSampleRange) {
  // 1003 is odd, so a split that works on groups of frames also has a remainder to handle.
  constexpr int kFrames = 1003;
  std::vector<int16_t> frames, left, right;
  for (int i = 0; i < kFrames; ++i) {
    // Frame 0 holds the extremes, −32768 on the left and 32767 on the right, so a sign error or a
    // channel swap shows at once.
    left.push_back(static_cast<int16_t>((i * 7919) % 65536 - 32768));
    right.push_back(static_cast<int16_t>(32767 - (i * 104729) % 65536));
    frames.insert(frames.end(), {left.back(), right.back()});
  }
  qvtest::WriteFile(Path("long.raw"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("long.raw"), 2, 16);
  auto [l, r] = StereoPairBlocks(src, 1, 1, kFrames);
  // The load starts from the right block here, and the left one must be filled just the same.
  s.BlockLoad(r);
  EXPECT_EQ(s.Block(l).Samples, left);
  EXPECT_EQ(s.Block(r).Samples, right);
}

TEST_F(StoreTest, ACopyOfAStereoBlockLoadsItsOwnChannelAlone) {
  std::vector<int16_t> frames;
  for (int i = 0; i < 4; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i + 1), static_cast<int16_t>(-1 - i)});
  frames.pop_back();  // the file ends at the left channel's last sample: 2n − 1 values
  qvtest::WriteFile(Path("pair.raw"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("pair.raw"), 2, 16);
  auto [l, r] = StereoPairBlocks(src, 1, 1, 4);
  // The right block has no copy, so this copy has no partner and must load alone.
  const int32_t c = s.BlockCopy(l);
  EXPECT_EQ(s.SourceFile(src).References, 3);
  // The last left sample is value 7 of 7. A read of four whole frames would ask for an eighth
  // value, which the file does not have.
  s.BlockLoad(c);
  EXPECT_EQ(s.Block(c).Samples, (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(s.Block(l).Kind, BlockKind::Source);
  EXPECT_EQ(s.Block(r).Kind, BlockKind::Source);
  // The copy gave back its reference on loading; the two originals keep theirs.
  EXPECT_EQ(s.SourceFile(src).References, 2);
}

TEST_F(StoreTest, CopiesOfBothBlocksOfAStereoPairPairUpAndLoadInOnePass) {
  std::vector<int16_t> frames;
  for (int i = 0; i < 6; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i), static_cast<int16_t>(50 + i)});
  qvtest::WriteFile(Path("pair.raw"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("pair.raw"), 2, 16);
  // Both copying orders must give a pair. Each pass frees its blocks again, and nothing in the
  // loop registers or collects files, so src stays usable for the second pass.
  for (bool leftFirst : {true, false}) {
    auto [l, r] = StereoPairBlocks(src, 1, 1, 6);
    // In the right-first pass this 0 is only a filler, and the left copy is made after the right
    // one.
    const int32_t cl = leftFirst ? s.BlockCopy(l) : 0;
    const int32_t cr = s.BlockCopy(r);
    const int32_t left = leftFirst ? cl : s.BlockCopy(l);
    EXPECT_EQ(s.StereoPartner(left), cr) << leftFirst;
    EXPECT_EQ(s.StereoPartner(l), r);
    s.BlockFree(l);
    s.BlockFree(r);  // the originals go; their copies stay a pair
    EXPECT_EQ(s.StereoPartner(cr), left);
    // The samples are put aside under another name and a duplicate takes their place, so the
    // duplicate can be deleted after the load and the file restored for the next pass.
    std::filesystem::rename(Path("pair.raw"), Path("kept.raw"));
    std::filesystem::copy_file(Path("kept.raw"), Path("pair.raw"));
    s.BlockLoad(left);
    std::filesystem::remove(Path("pair.raw"));  // the right copy must not need the file again
    EXPECT_EQ(s.Block(cr).Kind, BlockKind::Resident);
    EXPECT_EQ(s.Block(left).Samples, Ramp(6, 0));
    EXPECT_EQ(s.Block(cr).Samples, Ramp(6, 50));
    std::filesystem::rename(Path("kept.raw"), Path("pair.raw"));
    s.BlockFree(left);
    s.BlockFree(cr);
    // Loading and freeing must leave no pair record behind, or the next pass would start with a
    // stale one.
    EXPECT_EQ(s.StereoPairCount(), 0);
  }
}

TEST_F(StoreTest, ACopyWaitingForItsPartnerPairsOnlyWithACopyOfThatPartner) {
  std::vector<int16_t> frames(16, 3);
  qvtest::WriteFile(Path("pair.raw"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("pair.raw"), 2, 16);
  auto [l, r] = StereoPairBlocks(src, 1, 1, 4);
  auto [l2, r2] = StereoPairBlocks(src, 17, 5, 4);
  // No copy of r exists yet, so this copy waits without a partner.
  const int32_t cl = s.BlockCopy(l);
  const int32_t cr2 = s.BlockCopy(r2);  // another pair's right block
  EXPECT_EQ(s.StereoPartner(cl), 0);
  EXPECT_EQ(s.StereoPartner(cr2), 0);
  // Two copies are waiting now, cl and cr2. Only cl comes from this block's partner, so the choice
  // does not depend on which of them waited last.
  const int32_t cr = s.BlockCopy(r);
  EXPECT_EQ(s.StereoPartner(cl), cr);
  const int32_t again = s.BlockCopy(r);  // its partner's copy is taken: this one waits
  EXPECT_EQ(s.StereoPartner(again), 0);
  // Copying one block of a pair leaves the original pair as it was.
  EXPECT_EQ(s.StereoPartner(l2), r2);
}

TEST_F(StoreTest, SubRangesOverTheSameFramesPairUpAndLoadTogether) {
  std::vector<int16_t> frames;
  for (int16_t i = 0; i < 8; ++i) {
    frames.push_back(i);
    frames.push_back(static_cast<int16_t>(100 + i));
  }
  qvtest::WriteFile(Path("pair.raw"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("pair.raw"), 2, 16);
  auto [l, r] = StereoPairBlocks(src, 1, 1, 8);
  // The range is 1-based and includes both ends: samples 2 to 5, four in all.
  const int32_t sl = s.BlockSubRange(l, 2, 5);
  const int32_t other = s.BlockSubRange(r, 3, 6);  // other frames: no pair
  EXPECT_EQ(s.StereoPartner(other), 0);
  EXPECT_EQ(s.StereoPartner(sl), 0);
  // The left range over frames 2 to 5 goes on waiting; only equal frames make a pair, here 3 to 6.
  const int32_t sl2 = s.BlockSubRange(l, 3, 6);  // pairs with the waiting right one of its frames
  const int32_t sr2 = other;
  ASSERT_EQ(s.StereoPartner(sl2), sr2);
  // The counter runs for the whole life of the store, so the load is measured as a difference.
  const int64_t read = s.BytesReadFromFiles();
  s.BlockLoad(sr2);
  EXPECT_EQ(s.Block(sl2).Kind, BlockKind::Resident);
  // Sample 3 of a ramp that starts at 0 has the value 2.
  EXPECT_EQ(s.Block(sl2).Samples, (std::vector<int16_t>{2, 3, 4, 5}));
  EXPECT_EQ(s.Block(sr2).Samples, (std::vector<int16_t>{102, 103, 104, 105}));
  // Four stereo frames are 16 bytes, and the limit of 64 leaves room for read-ahead.
  EXPECT_LE(s.BytesReadFromFiles() - read, 64);  // one read of the four frames (read-ahead aside)
  for (int32_t id : {sl, sl2, sr2}) s.BlockFree(id);
}

TEST_F(StoreTest, WritingSilenceToSwapLeavesItResidentAndClean) {
  const int32_t z = s.BlockNew(6, BlockKind::Silence);
  s.BlockWriteToSwap(z);
  const auto& b = s.Block(z);
  // A clean block has its samples in memory and the same samples in a file, so it counts towards
  // resident memory and also holds a file reference.
  EXPECT_EQ(b.Kind, BlockKind::ResidentClean);
  EXPECT_EQ(b.Samples, std::vector<int16_t>(6, 0));
  // Six samples make 12 zero bytes. The file is read with no wait for pending writes, so the test
  // relies on the write being finished when the call returns.
  EXPECT_EQ(qvtest::ReadFile(s.SwapFile(b.FileIndex).Path), std::string(12, '\0'));
  EXPECT_EQ(s.SwapFile(b.FileIndex).References, 1);
  EXPECT_EQ(s.ResidentBytes(), 12);
  // Writing to swap is not an access and leaves the stamp alone.
  EXPECT_EQ(b.Stamp, 0);
}

TEST_F(StoreTest, WritingIntoASwapBlockMakesItPrivateAndTheFileWaitsForCollection) {
  const int32_t r = ResidentBlock(Ramp(5, 1));
  s.BlockEvict(r);
  // Entry and path are kept here because making the block writable clears its file index, and
  // collecting clears the entry's path.
  const int32_t entry = s.Block(r).FileIndex;
  const std::string file = s.SwapFile(entry).Path;
  s.BlockMakeWritable(r);
  EXPECT_EQ(s.Block(r).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(r).FileIndex, 0);
  EXPECT_EQ(s.Block(r).Samples, Ramp(5, 1));
  // Dropping the last reference does not delete the file; that is left to the collection below.
  EXPECT_EQ(s.SwapFile(entry).References, 0);
  EXPECT_TRUE(std::filesystem::exists(file));
  s.CollectGarbageFiles();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(s.SwapFile(entry).Path, "");
}

TEST_F(StoreTest, MakingAFreeBlockWritableShowsBothMessages) {
  const int32_t id = s.BlockNew(1, BlockKind::Silence);
  s.BlockFree(id);
  // One call gives both messages: after the first, the free block still runs on into the check of
  // its type.
  ui.messages.Allow(2);
  s.BlockMakeWritable(id);
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{"Error - Free block can not be copied to buffer",
                                                           "Error - Block type has a problem in moving to buff"}));
}

TEST_F(StoreTest, AFailedEvictionKeepsTheBlockAndLeavesTheFileToBeCollected) {
  std::vector<std::string> deleted;
  // The folder "missing" is not created, so opening a swap file in it fails.
  const std::string bad = folder + "/missing/tm1.tmp";
  // The first hook stands in for deleting and only records the path; the second supplies the name
  // of the next swap file.
  BlockStore store(folder, 10000000,
                   {[&](const std::string& p) { deleted.push_back(p); return true; }, [&] { return bad; }, {}, {}});
  const int16_t samples[] = {1, 2, 3, 4};
  const int32_t id = store.BlockNewFrom(samples, 4, 0);
  EXPECT_THROW(store.BlockEvict(id), qv::ProjectError);
  // The block must come through the failure unchanged, since memory holds the only copy of its
  // samples. The swap entry stays, with its path but no reference.
  EXPECT_EQ(store.Block(id).Kind, BlockKind::Resident);
  EXPECT_EQ(store.Block(id).Samples, (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(store.Block(id).FileIndex, 0);
  EXPECT_EQ(store.ResidentBytes(), 8);
  ASSERT_EQ(store.SwapFileCount(), 1);
  EXPECT_EQ(store.SwapFile(1).References, 0);
  EXPECT_EQ(store.SwapFile(1).Path, bad);
  EXPECT_THROW(store.BlockWriteToSwap(id), qv::ProjectError);
  EXPECT_EQ(store.Block(id).Kind, BlockKind::Resident);
  EXPECT_EQ(store.SwapFileCount(), 1) << "the free entry was taken again";
  // Taking the free entry again first deletes the file it still named, which is the first recorded
  // deletion.
  EXPECT_EQ(deleted, std::vector<std::string>{bad});
  store.CollectGarbageFiles();
  // The second failure left the path on the entry once more, so collecting deletes it a second
  // time and then clears it.
  EXPECT_EQ(deleted, (std::vector<std::string>{bad, bad}));
  EXPECT_EQ(store.SwapFile(1).Path, "");
}

TEST_F(StoreTest, AFailedTrimInsideBlockNewLeavesNoBlock) {
  const std::string bad = folder + "/missing/tm1.tmp";
  BlockStore store(folder, 10, {{}, [&] { return bad; }, {}, {}});
  // Four blocks of 8 bytes are far over the budget of 10, but trimming never goes below four
  // resident blocks. The fifth is the first to cause an eviction, and that fails.
  for (int i = 0; i < 4; ++i) store.BlockNew(4, BlockKind::Resident);
  EXPECT_THROW(store.BlockNew(4, BlockKind::Resident), qv::ProjectError);
  // The new block is undone: its id is free again and its 8 bytes are not counted.
  EXPECT_EQ(store.Block(5).Kind, BlockKind::Free);
  EXPECT_EQ(store.ResidentBytes(), 32);
}
