// Block lists written as file regions and rebuilt in this store or another one.
#include <filesystem>

#include "StoreFixture.h"
#include "editor/core/base/PackedString.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;
using storetest::StoreTest;

namespace {

// Everything a failed read-back must leave alone.
struct Tables {
  // The counts show whether a failed call added entries, and the references whether it kept hold
  // of a file that was already known.
  int32_t blocks, swaps, sources;
  std::vector<int32_t> swapRefs;
  bool operator==(const Tables&) const = default;
};
Tables Snapshot(const BlockStore& s) {
  Tables t{s.BlockCount(), s.SwapFileCount(), s.SourceFileCount(), {}};
  // Entry numbers start at 1, so swapRefs[0] belongs to entry 1.
  for (int32_t i = 1; i <= s.SwapFileCount(); ++i) t.swapRefs.push_back(s.SwapFile(i).References);
  return t;
}

}  // namespace

TEST_F(StoreTest, OneSilenceBlockSerializesToElevenElements) {
  const int32_t z = s.BlockNew(100, BlockKind::Silence);
  s.BlockSetStart(z, 1);
  SerializedBlockList list;
  s.BlocksSerialize({0, z}, list);
  // Element 0 is the last index and element 1 the number of blocks. Each entry starts with its
  // path, here the three elements 2, 1, 32, the first being the path's own upper bound. Then
  // follow length 100, kind 5, start 1, offset, channels and bits, which makes 2 + 3 + 6 = 11.
  EXPECT_EQ(list, (SerializedBlockList{10, 1, 2, 1, 32, 100, 5, 1, 0, 0, 0}));
  s.BlocksSerialize({0}, list);
  EXPECT_EQ(list, (SerializedBlockList{1, 0}));
  // The 7 must disappear: reading back replaces the ids and leaves only the placeholder 0.
  std::vector<int32_t> ids{7};
  s.BlocksDeserialize(list, ids, false);
  EXPECT_EQ(ids, std::vector<int32_t>{0});
}

TEST_F(StoreTest, ResidentCleanBlocksAreWrittenAsSwapEntriesAndChannelsFollowTheLastSource) {
  std::vector<int16_t> frames(8, 1);
  qvtest::WriteFile(Path("st.wav"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("st.wav"), 2, 16);
  const int32_t swapBefore = ResidentBlock({1, 2, 3}, 1);
  s.BlockWriteToSwap(swapBefore);  // kind 1
  auto [l, r] = StereoPairBlocks(src, 1, 1, 4);
  const int32_t swapAfter = s.BlockNew(2, BlockKind::Swap);
  s.BlockSetStart(swapAfter, 5);
  SerializedBlockList list;
  // The source entry stands between two swap entries so that the channels and bits on either side
  // of it can be compared.
  s.BlocksSerialize({0, swapBefore, l, swapAfter}, list);
  EXPECT_EQ(list[1], 3);
  EXPECT_EQ(list[0], static_cast<int32_t>(list.size()) - 1);

  std::vector<int32_t> ids;
  s.BlocksDeserialize(list, ids, false);  // all files known: shared
  ASSERT_EQ(ids.size(), 4u);
  // The original still has its samples in memory, but the list records only the file region, so it
  // comes back as a swap block.
  EXPECT_EQ(s.Block(ids[1]).Kind, BlockKind::Swap);
  EXPECT_EQ(s.Block(ids[1]).FileIndex, s.Block(swapBefore).FileIndex);
  EXPECT_EQ(s.Block(ids[1]).Offset, 1);
  EXPECT_EQ(s.Block(ids[2]).Kind, BlockKind::Source);
  EXPECT_EQ(s.Block(ids[3]).Start, 5);

  // The entry after the source block repeats its channels and bits; the one before has 0 and 0.
  size_t at = 2;
  std::vector<std::pair<int32_t, int32_t>> shape;
  for (int k = 0; k < 3; ++k) {
    // The first element of an entry is the upper bound b of its path. The path takes b + 1
    // elements and the other fields six, so the next entry is b + 7 further on.
    const int32_t b = list[at];
    shape.push_back({list[at + static_cast<size_t>(b) + 5], list[at + static_cast<size_t>(b) + 6]});
    at += static_cast<size_t>(b) + 7;
  }
  EXPECT_EQ(shape, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {2, 16}, {2, 16}}));
  (void)r;
}

TEST_F(StoreTest, BlocksWithoutAFileRegionAreWrittenAsSilence) {
  // This block was never written to swap, so it has no file region the list could name.
  const int32_t r = ResidentBlock({4, 5, 6}, 3);
  SerializedBlockList list;
  ui.messages.Allow();
  s.BlocksSerialize({0, r}, list);
  EXPECT_EQ(ui.messages.Texts().back(), "Error - Block should be written to file before converting");
  // Length 3 and start 3 survive, so the blocks after it would keep their places; the samples
  // themselves are not in the list.
  EXPECT_EQ(list, (SerializedBlockList{10, 1, 2, 1, 32, 3, 5, 3, 0, 0, 0}));
}

TEST_F(StoreTest, KnownFilesAreSharedWithOrWithoutTakeCopy) {
  const int32_t w = ResidentBlock({9, 8, 7, 6}, 1);
  s.BlockEvict(w);
  const int32_t entry = s.Block(w).FileIndex;
  SerializedBlockList list;
  // The same block is listed twice, so reading it back creates two blocks and adds two references.
  s.BlocksSerialize({0, w, w}, list);
  std::filesystem::remove(s.SwapFile(entry).Path);  // nothing may be read
  for (bool takeCopy : {false, true}) {
    // The blocks of the first pass are not freed, so the count has to be taken anew in each pass.
    const int32_t refs = s.SwapFile(entry).References;
    std::vector<int32_t> ids;
    s.BlocksDeserialize(list, ids, takeCopy);
    EXPECT_EQ(s.SwapFile(entry).References, refs + 2);
    EXPECT_EQ(s.Block(ids[2]).Kind, BlockKind::Swap);
    EXPECT_EQ(s.Block(ids[2]).FileIndex, entry);
  }
}

TEST_F(StoreTest, ReadingBackAFileThatAFreeEntryStillNamesTakesThatEntry) {
  const int32_t a = ResidentBlock({1, 2}, 1);
  const int32_t b = ResidentBlock({3, 4}, 1);
  s.BlockEvict(a);  // tm1
  s.BlockEvict(b);  // tm2
  SerializedBlockList list;
  s.BlocksSerialize({0, b}, list);
  // Freeing the block ends its hold on the entry, so the number and the path are noted first.
  const int32_t entry = s.Block(b).FileIndex;
  const std::string file = s.SwapFile(entry).Path;
  s.BlockFree(a);
  s.BlockFree(b);  // both entries free, their files not yet collected

  std::vector<int32_t> ids;
  s.BlocksDeserialize(list, ids, false);
  // Two entries are free here, and the one that already names the file must be chosen. If the
  // other took the path, collecting the old entry would delete a file in use.
  EXPECT_EQ(s.Block(ids[1]).FileIndex, entry);
  s.CollectGarbageFiles();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Samples(ids[1]), (std::vector<int16_t>{3, 4}));
  for (int32_t i = 1; i <= s.SwapFileCount(); ++i)
    if (i != entry) EXPECT_NE(s.SwapFile(i).Path, file) << "no other entry answers for the file";
}

TEST_F(StoreTest, AStaleSourceEntryNamingAFileInUseNeverDeletesIt) {
  std::vector<int32_t> blocks;
  for (const char* name : {"tm80.wav", "tm81.wav"}) {
    qvtest::WriteFile(Path(name), storetest::Pcm16({4, 5}));
    blocks.push_back(SourceBlock(s.RegisterSourceFile(Path(name), 1, 16), 1, 2));
  }
  for (int32_t e : {1, 2}) {  // both entries fall free without being released
    // The state is forced through the test access: the blocks stop being source blocks without
    // giving up their entries, so both entries have no references but still carry their paths.
    StoreTestAccess::Block(s, blocks[static_cast<size_t>(e - 1)]).Kind = BlockKind::Silence;
    StoreTestAccess::Source(s, e).References = 0;
  }
  // Entering tm80 again takes the last free entry, 2; entry 1 must not answer for tm80 any more.
  const int32_t again = s.RegisterSourceFile(Path("tm80.wav"), 1, 16);
  EXPECT_EQ(again, 2);
  const int32_t block = SourceBlock(again, 1, 2);
  s.CollectGarbageFiles();
  // If entry 1 still named tm80, collecting it would delete the file that entry 2 now uses.
  EXPECT_TRUE(std::filesystem::exists(Path("tm80.wav")));
  EXPECT_EQ(Samples(block), (std::vector<int16_t>{4, 5}));
}

TEST_F(StoreTest, TakeCopyReadsAnotherEditorsFileAndForgetsIt) {
  const std::string other = qvtest::MakeTempSubdir("qv6000");
  // A second store with its own folder plays the other editor; its swap files are not in the
  // tables of s.
  BlockStore editor2(other, 10000000);
  const int16_t samples[] = {11, -12, 13, -14};
  const int32_t w = editor2.BlockNewFrom(samples, 4, 1);
  editor2.BlockWriteToSwap(w);
  SerializedBlockList list;
  editor2.BlocksSerialize({0, w}, list);
  const std::string file = editor2.SwapFile(editor2.Block(w).FileIndex).Path;

  std::vector<int32_t> ids;
  s.BlocksDeserialize(list, ids, true);
  ASSERT_EQ(ids.size(), 2u);
  // With takeCopy the samples of an unknown file are read into memory at once, so the block no
  // longer depends on the other editor.
  EXPECT_EQ(s.Block(ids[1]).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(ids[1]).Samples, (std::vector<int16_t>{11, -12, 13, -14}));
  // An entry left behind without references would make the collection below delete a file that
  // belongs to the other store.
  for (int32_t i = 1; i <= s.SwapFileCount(); ++i) EXPECT_NE(s.SwapFile(i).Path, file);
  // No handle may stay open on the other editor's file either.
  EXPECT_EQ(s.OpenFileCount(), 0);
  s.CollectGarbageFiles();
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(StoreTest, ATakeCopyThatFailsForgetsAnotherEditorsFileWithoutDeletingIt) {
  const std::string other = qvtest::MakeTempSubdir("qv6001");
  BlockStore editor2(other, 10000000);
  const int16_t samples[] = {1, 2, 3, 4};
  const int32_t w = editor2.BlockNewFrom(samples, 4, 1);
  editor2.BlockWriteToSwap(w);
  SerializedBlockList list;
  editor2.BlocksSerialize({0, w}, list);
  const std::string file = editor2.SwapFile(editor2.Block(w).FileIndex).Path;

  // Loading the copy goes over the budget, and the eviction it starts can not write its swap file.
  for (int i = 0; i < 5; ++i) ResidentBlock(std::vector<int16_t>(10, static_cast<int16_t>(i)));
  s.SetMemoryBudget(1);
  // This folder is not created, so the first swap file to be written there fails.
  s.SetInstanceFolder(Path("gone"));
  std::vector<int32_t> ids;
  EXPECT_THROW(s.BlocksDeserialize(list, ids, true), qv::ProjectError);
  for (int32_t i = 1; i <= s.SwapFileCount(); ++i) {
    EXPECT_NE(s.SwapFile(i).Path, file);
  }
  // The file is checked after the shutdown, so that whatever the store clears away at its end is
  // covered too.
  s.BlockStoreShutdown();
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(StoreTest, ARoundTripThroughTheComponentsStoreGivesTheSameSamples) {
  std::vector<int16_t> frames;
  for (int i = 0; i < 50; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i * 3), static_cast<int16_t>(-i)});
  // The 44 filler bytes put the first sample at byte 45, the data start given to the pair below.
  qvtest::WriteFile(Path("song.wav"), std::string(44, 'h') + storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("song.wav"), 2, 16);
  auto [l, r] = StereoPairBlocks(src, 45, 1, 30);
  BlkCarrBuffClass left(s);
  // The three blocks must join without gaps: 1 to 30 from the source, 31 to 50 here and 51 to 60
  // of silence, 60 samples in all.
  const int32_t tail = ResidentBlock(std::vector<int16_t>(20, 5), 31);
  const int32_t gap = s.BlockNew(10, BlockKind::Silence);
  s.BlockSetStart(gap, 51);
  left.BuffBlocksPutFresh({0, l, tail, gap});
  left.WaveLR(2, 1234);  // the first block is now resident and private
  std::vector<int32_t> ids;
  left.BuffBlocksGet(ids);
  // A block without a file region would be serialized as silence, so the changed first block and
  // the tail must reach a file before the list is made.
  for (size_t i = 1; i < ids.size(); ++i) s.BlockWriteToSwap(ids[i]);
  SerializedBlockList list;
  s.BlocksSerialize(ids, list);

  BlockStore component(qvtest::MakeTempSubdir("component"), 10000000, ComponentStoreHooks({}));
  std::vector<int32_t> received;
  component.BlocksDeserialize(list, received, false);
  BlkCarrBuffClass played(component);
  played.BuffBlocksPutFresh(received);
  ASSERT_EQ(played.WaveINos, 60);
  // Positions count from 1, so element 0 is unused and 60 samples need 61 elements.
  std::vector<int16_t> want(61, 0), got(61, 0);
  left.QuickBuffGet(1, want);
  played.QuickBuffGet(1, got);
  EXPECT_EQ(got, want);
  // The file holds 3 at this place; 1234 shows that the edited samples travelled, not the
  // source's.
  EXPECT_EQ(got[2], 1234);
  // Position 30 is frame 29 counted from 0, and 29 × 3 = 87.
  EXPECT_EQ(got[30], 87);
  (void)r;
}

TEST_F(StoreTest, AnEntryOfAnotherKindBecomesSilence) {
  // Kind 2 is a resident block, which has no file region to read back. The entry becomes silence
  // of the same length, so later positions do not shift.
  SerializedBlockList list{10, 1, 2, 1, 32, 7, 2, 1, 0, 0, 0};
  ui.messages.Allow();
  std::vector<int32_t> ids;
  s.BlocksDeserialize(list, ids, false);
  EXPECT_EQ(ui.messages.Texts().back(), "Error - Block type can not be converted to Block");
  EXPECT_EQ(s.Block(ids[1]).Kind, BlockKind::Silence);
  EXPECT_EQ(s.Block(ids[1]).Length, 7);
}

TEST_F(StoreTest, DamagedListsChangeNothing) {
  qvtest::WriteFile(Path("tm90.tmp"), storetest::Pcm16({1, 2, 3, 4}));
  const int32_t w = s.BlockNew(2, BlockKind::Swap);
  s.BlockSetStart(w, 1);
  SerializedBlockList good;
  // Two entries give the cases below a list that is valid until one element is changed or the end
  // is cut off.
  s.BlocksSerialize({0, w, w}, good);
  const std::vector<int32_t> path = editor::core::TextToLongArray(Path("tm90.tmp"));
  // Builds a one-block list by hand, so that each field can be wrong on its own. Kind 4 is a
  // source block and 3 a swap block.
  auto sourceEntry = [&](int32_t length, int32_t offset, int32_t channels, int32_t bits, int32_t kind = 4) {
    SerializedBlockList l{0, 1};
    l.insert(l.end(), path.begin(), path.end());
    l.insert(l.end(), {length, kind, 1, offset, channels, bits});
    // Filled in last, since the last index depends on how many elements the path takes.
    l[0] = static_cast<int32_t>(l.size()) - 1;
    return l;
  };
  struct Case {
    const char* what;
    SerializedBlockList list;
    bool takeCopy;
  };
  // The last three cases are well formed but run past the 8-byte file. Four samples from byte 3
  // need bytes 3 to 10, and three stereo frames from byte 1 have their last left sample in bytes 9
  // and 10. They ask for a copy, because the samples must then be read.
  std::vector<Case> cases{
      {"empty", {}, false},
      {"one element", {0}, false},
      {"negative count", {1, -1}, false},
      {"cut short", SerializedBlockList(good.begin(), good.end() - 3), false},
      {"count too large", [&] { auto l = good; l[1] = 3; return l; }(), false},
      {"path length beyond its elements", [&] { auto l = good; l[3] = 4 * (l[2] - 1) + 1; return l; }(), false},
      {"path bound 0", [&] { auto l = good; l[2] = 0; return l; }(), false},
      {"path bound past the end", [&] { auto l = good; l[2] = 1 << 30; return l; }(), false},
      {"source of 3 channels", sourceEntry(2, 1, 3, 16), false},
      {"source of 12 bits", sourceEntry(2, 1, 1, 12), false},
      {"offset 0", sourceEntry(2, 0, 1, 16), false},
      {"negative length", sourceEntry(-2, 1, 1, 16), false},
      {"region past the file's end", sourceEntry(4, 3, 1, 16), true},
      {"swap region past the file's end", sourceEntry(4, 3, 0, 0, 3), true},
      {"stereo region past the file's end", sourceEntry(3, 1, 2, 16), true},
  };
  const Tables before = Snapshot(s);
  for (const auto& c : cases) {
    // The 42 shows that a failed call does not touch the caller's ids.
    std::vector<int32_t> ids{42};
    EXPECT_THROW(s.BlocksDeserialize(c.list, ids, c.takeCopy), qv::ProjectError) << c.what;
    EXPECT_EQ(ids, std::vector<int32_t>{42}) << c.what;
    EXPECT_TRUE(Snapshot(s) == before) << c.what;
  }
  // The same entries inside the file's end are read.
  std::vector<int32_t> ids;
  // Three samples from byte 3 end exactly at byte 8, the last one in the file.
  s.BlocksDeserialize(sourceEntry(3, 3, 1, 16), ids, true);
  EXPECT_EQ(s.Block(ids[1]).Samples, (std::vector<int16_t>{2, 3, 4}));
  // In stereo the block takes every second value, so bytes 1 and 2 give 1, and bytes 5 and 6 give
  // 3.
  s.BlocksDeserialize(sourceEntry(2, 1, 2, 16), ids, true);
  EXPECT_EQ(s.Block(ids[1]).Samples, (std::vector<int16_t>{1, 3}));
}
