// Making, copying, freeing, splitting and cutting blocks, and reading them in place.
#include <filesystem>

#include "StoreFixture.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;
using storetest::StoreTest;

// These tests work on the block store itself: they make blocks of the different kinds, then copy,
// split, cut, read and free them, checking the records, the reference counts of the files behind
// them and the bytes held in memory. Ids start at 1, and 0 means no block. Sample positions and
// byte offsets are 1-based, and a block covers Start to Start + Length - 1. Blocks in swap or
// source files can be read in place without becoming resident, and several blocks may share one
// file, which counts them as references.
TEST(BlockSizeTest, FollowsTheBudget) {
  struct Case {
    int32_t budget, size;
  };
  // The size is about a twentieth of the budget but not below 524288: 20000000 gives 1000000,
  // while 10000000 would give only 500000 and so takes the lower limit.
  for (auto c : {Case{10000000, 524288}, Case{20000000, 1000000}, Case{67108864, 3355440},
                 Case{20000070, 1000004}, Case{0, 524288}})
    EXPECT_EQ(BlockSizeFor(c.budget), c.size) << c.budget;
  BlockStore store("", 20000000);
  EXPECT_EQ(store.BlockSize(), 1000000);
}

TEST_F(StoreTest, RecordZeroReadsAsAFreeEmptyBlockAndOtherIdsAreChecked) {
  const auto& zero = s.Block(0);
  EXPECT_EQ(zero.Kind, BlockKind::Free);
  EXPECT_EQ(zero.Length, 0);
  EXPECT_EQ(s.BlockSample(0, 1), 0);
  const int32_t id = s.BlockNew(5, BlockKind::Silence);
  EXPECT_EQ(id, 1);
  EXPECT_THROW(s.Block(2), qv::ProjectError);
  EXPECT_THROW(s.Block(-1), qv::ProjectError);
  // Record 0 can be read but not changed, so setting its start throws although Block(0) above is
  // accepted.
  EXPECT_THROW(s.BlockSetStart(0, 1), qv::ProjectError);
  EXPECT_THROW(s.BlockFree(7), qv::ProjectError);
  EXPECT_THROW(s.BlockLoad(2), qv::ProjectError);
  EXPECT_THROW(s.BlockNew(-1, BlockKind::Silence), qv::ProjectError);
  s.BlockFree(0);  // no block: nothing happens
  EXPECT_EQ(s.BlockCount(), 1);
}

TEST_F(StoreTest, TheLowestFreeIdIsReusedBeforeTheTableGrows) {
  for (int i = 0; i < 4; ++i) s.BlockNew(10, BlockKind::Silence);
  // Freed in the order 3, 2 but handed out as 2, 3: the lowest id wins, not the one freed first.
  s.BlockFree(3);
  s.BlockFree(2);
  EXPECT_EQ(s.BlockNew(1, BlockKind::Silence), 2);
  EXPECT_EQ(s.BlockNew(1, BlockKind::Silence), 3);
  // Ids 1 to 4 are all in use again, so only now does the table grow.
  EXPECT_EQ(s.BlockNew(1, BlockKind::Silence), 5);
  EXPECT_EQ(s.BlockCount(), 5);
}

TEST_F(StoreTest, NewBlocksOfEachKind) {
  const int32_t r = s.BlockNew(6, BlockKind::Resident);
  EXPECT_EQ(s.Block(r).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(r).Samples, std::vector<int16_t>(6, 0));
  EXPECT_EQ(s.Block(r).Stamp, 1);
  // Six samples of two bytes each. The swap and silence blocks made below leave this total at 12.
  EXPECT_EQ(s.ResidentBytes(), 12);

  const int32_t w = s.BlockNew(4, BlockKind::Swap);
  const auto& b = s.Block(w);
  EXPECT_EQ(b.Kind, BlockKind::Swap);
  // Offsets count bytes from 1, so this is the start of the file. The stamp stays 0 because the
  // block has not been loaded.
  EXPECT_EQ(b.Offset, 1);
  EXPECT_EQ(b.Stamp, 0);
  EXPECT_TRUE(b.Samples.empty());
  EXPECT_EQ(s.SwapFile(b.FileIndex).References, 1);
  EXPECT_EQ(s.SwapFile(b.FileIndex).Path, Path("tm1.tmp"));
  // The region is written at once, as zeros for four samples of two bytes, so the block can be
  // read back before anything is stored in it.
  EXPECT_EQ(qvtest::ReadFile(Path("tm1.tmp")), std::string(8, '\0'));

  const int32_t z = s.BlockNew(9, BlockKind::Silence);
  EXPECT_EQ(s.Block(z).Kind, BlockKind::Silence);
  EXPECT_EQ(s.Block(z).Length, 9);
  EXPECT_EQ(s.ResidentBytes(), 12);
}

TEST_F(StoreTest, KindsThatCanNotBeMadeLeaveTheRecordFree) {
  struct Case {
    int32_t kind;
    const char* message;  // null: no message
  };
  for (auto c : {Case{0, "Error - can not make free block"},
                 Case{1, "Error - Can not create buffer block in both (memory and file) or in Orgfile"},
                 Case{4, "Error - Can not create buffer block in both (memory and file) or in Orgfile"},
                 Case{9, nullptr}}) {
    if (c.message) ui.messages.Allow();
    const size_t shown = ui.messages.shown.size();
    // A refused kind still returns an id, and its record is free. A caller has to look at the
    // kind, because kind 9 gives no message either.
    const int32_t id = s.BlockNew(10, static_cast<BlockKind>(c.kind));
    EXPECT_EQ(s.Block(id).Kind, BlockKind::Free) << c.kind;
    ASSERT_EQ(ui.messages.shown.size(), shown + (c.message ? 1 : 0));
    if (c.message) {
      EXPECT_EQ(ui.messages.shown.back().text, c.message);
    }
    EXPECT_EQ(s.BlockNew(1, BlockKind::Silence), id) << "the free record is taken next";
    // Freeing the record again lets each case start from the same table.
    s.BlockFree(id);
  }
}

TEST_F(StoreTest, CopyingASwapBlockSharesItsRegionAndReadsNothing) {
  const int32_t w = s.BlockNew(4, BlockKind::Swap);
  const int32_t entry = s.Block(w).FileIndex;
  std::filesystem::remove(s.SwapFile(entry).Path);  // a read would fail now
  const int32_t c = s.BlockCopy(w);
  EXPECT_EQ(s.Block(c).Kind, BlockKind::Swap);
  EXPECT_EQ(s.Block(c).FileIndex, entry);
  // A new swap block has stamp 0, but its copy is given one.
  EXPECT_GT(s.Block(c).Stamp, 0);
  EXPECT_EQ(s.SwapFile(entry).References, 2);
  s.BlockFree(c);
  s.BlockFree(w);
  EXPECT_EQ(s.SwapFile(entry).References, 0);
}

TEST_F(StoreTest, CopyingAResidentBlockDuplicatesItsSamples) {
  const int32_t a = ResidentBlock({1, 2, 3}, 7);
  const int32_t c = s.BlockCopy(a);
  EXPECT_EQ(s.Block(c).Samples, (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(s.Block(c).Start, 7);
  // Two blocks of three samples at two bytes each: the copy has memory of its own, so the write
  // below can't reach the source.
  EXPECT_EQ(s.ResidentBytes(), 12);
  s.BlockWritableSamples(c)[0] = 99;
  EXPECT_EQ(s.Block(a).Samples[0], 1);
  s.BlockFree(a);
  s.BlockFree(c);
  EXPECT_EQ(s.ResidentBytes(), 0);
}

TEST_F(StoreTest, CopyingSilenceKeepsTheStampAndCopyingAFreeBlockIsRefused) {
  const int32_t z = s.BlockNew(3, BlockKind::Silence);
  // The stamp is planted directly, so that a copied stamp can be told from a newly given one.
  StoreTestAccess::Block(s, z).Stamp = 42;
  EXPECT_EQ(s.Block(s.BlockCopy(z)).Stamp, 42);
  const int32_t gone = s.BlockNew(1, BlockKind::Silence);
  s.BlockFree(gone);
  ui.messages.Allow();
  // The refusal comes as a message, and the returned id names a free record.
  const int32_t c = s.BlockCopy(gone);
  EXPECT_EQ(ui.messages.Texts().back(), "Error - free block can not be copied");
  EXPECT_EQ(s.Block(c).Kind, BlockKind::Free);
}

TEST_F(StoreTest, SplittingSilenceGivesTwoResidentBlocksOfZeros) {
  const int32_t z = s.BlockNew(10, BlockKind::Silence);
  s.BlockSetStart(z, 21);
  int32_t a = -1, b = -1;
  // The split position becomes the first sample of the second part: 21 to 30 split at 25 gives 21
  // to 24 (4 samples) and 25 to 30 (6 samples).
  s.BlockSplit(z, 25, a, b);
  EXPECT_EQ(s.Block(a).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(b).Kind, BlockKind::Resident);
  EXPECT_EQ(s.Block(a).Samples, std::vector<int16_t>(4, 0));
  EXPECT_EQ(s.Block(b).Samples, std::vector<int16_t>(6, 0));
  EXPECT_EQ(s.Block(a).Start, 21);
  EXPECT_EQ(s.Block(b).Start, 25);
  EXPECT_EQ(s.Block(z).Kind, BlockKind::Resident) << "the source stays, loaded";
}

TEST_F(StoreTest, SplittingAtTheBlocksEdgesIsRefused) {
  const int32_t z = s.BlockNew(10, BlockKind::Silence);
  s.BlockSetStart(z, 21);
  // The block covers 21 to 30. Splitting at 21 would leave the first part empty, at 31 the second,
  // and 5 and 40 lie outside.
  for (int32_t at : {21, 31, 5, 40}) {
    ui.messages.Allow();
    int32_t a = -1, b = -1;
    s.BlockSplit(z, at, a, b);
    EXPECT_EQ(ui.messages.Texts().back(), "Error - Could not brake a block");
    // A refused split leaves the caller's ids untouched and makes no blocks.
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(s.BlockCount(), 1);
  }
}

TEST_F(StoreTest, SplittingASwapBlockSharesTheRegionAndASourceBlockLoadsIt) {
  const int32_t r = ResidentBlock({1, 2, 3, 4, 5}, 1);
  s.BlockWriteToSwap(r);  // kind 1
  int32_t a = 0, b = 0;
  // The block is in memory and in the swap file, and both parts inherit both: they get their
  // samples and a share of the region.
  s.BlockSplit(r, 3, a, b);
  EXPECT_EQ(s.Block(a).Kind, BlockKind::ResidentClean);
  EXPECT_EQ(s.Block(b).Kind, BlockKind::ResidentClean);
  // The second part begins at the third sample, two samples of two bytes past offset 1.
  EXPECT_EQ(s.Block(b).Offset, 5);
  EXPECT_EQ(s.Block(b).Samples, (std::vector<int16_t>{3, 4, 5}));
  const int32_t entry = s.Block(r).FileIndex;
  // One reference each for the source and its two parts.
  EXPECT_EQ(s.SwapFile(entry).References, 3);

  s.BlockEvict(r);  // kind 3
  std::filesystem::remove(s.SwapFile(entry).Path);
  // The block is now only in the swap file, so splitting it is pure bookkeeping: the second part
  // starts one sample on, at offset 1 + 2 = 3.
  s.BlockSplit(r, 2, a, b);  // touches no file
  EXPECT_EQ(s.Block(a).Kind, BlockKind::Swap);
  EXPECT_EQ(s.Block(b).Kind, BlockKind::Swap);
  EXPECT_EQ(s.Block(b).Offset, 3);
  EXPECT_EQ(s.Block(b).Length, 4);
  // The ids a and b are overwritten, but the earlier parts were not freed, so their references
  // still count: 3 + 2.
  EXPECT_EQ(s.SwapFile(entry).References, 5);

  qvtest::WriteFile(Path("mono.raw"), storetest::Pcm16({10, 20, 30, 40}));
  const int32_t src = s.RegisterSourceFile(Path("mono.raw"), 1, 16);
  const int32_t k = SourceBlock(src, 1, 4, 1);
  // A source block is loaded before it is split. The parts are resident, and with its samples in
  // memory the block itself lets go of the source file too, which leaves no references.
  s.BlockSplit(k, 4, a, b);
  EXPECT_EQ(s.Block(a).Samples, (std::vector<int16_t>{10, 20, 30}));
  EXPECT_EQ(s.Block(b).Samples, (std::vector<int16_t>{40}));
  EXPECT_EQ(s.SourceFile(src).References, 0);
}

TEST_F(StoreTest, SubRangeTakesTheOverlapPlacedWithinTheRange) {
  std::vector<int16_t> v(100);
  for (int i = 0; i < 100; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>(101 + i);
  const int32_t blk = ResidentBlock(v, 101);
  struct Case {
    int32_t from, to, length, start, first;
  };
  // The block covers 101 to 200, and Start is counted from the range's own beginning. Range 50 to
  // 300 takes all 100 samples and places them at 101 - 50 + 1 = 52; range 90 to 110 takes 101 to
  // 110 and places them at 12.
  for (auto c : {Case{150, 400, 51, 1, 150}, Case{120, 130, 11, 1, 120}, Case{50, 300, 100, 52, 101},
                 Case{90, 110, 10, 12, 101}, Case{200, 200, 1, 1, 200}}) {
    const int32_t sub = s.BlockSubRange(blk, c.from, c.to);
    ASSERT_NE(sub, 0) << c.from;
    EXPECT_EQ(s.Block(sub).Length, c.length) << c.from;
    EXPECT_EQ(s.Block(sub).Start, c.start) << c.from;
    EXPECT_EQ(s.Block(sub).Samples.front(), c.first) << c.from;
  }
  // The ranges just past the end, just before the start and with their ends reversed overlap
  // nothing, and 0 is returned for no block.
  EXPECT_EQ(s.BlockSubRange(blk, 201, 300), 0);
  EXPECT_EQ(s.BlockSubRange(blk, 1, 100), 0);
  EXPECT_EQ(s.BlockSubRange(blk, 160, 150), 0);
}

TEST_F(StoreTest, SubRangeOfASourceBlockSharesTheFileAtTheFramesOffset) {
  std::vector<int16_t> frames;
  for (int i = 0; i < 10; ++i) frames.insert(frames.end(), {static_cast<int16_t>(i), static_cast<int16_t>(-i)});
  qvtest::WriteFile(Path("st.raw"), "HEAD" + storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("st.raw"), 2, 16);
  // The samples start at byte 5, after the four bytes of "HEAD". Each frame is four bytes, left
  // sample first.
  auto [l, r] = StereoPairBlocks(src, 5, 1, 10);
  const int32_t sub = s.BlockSubRange(r, 4, 6);
  EXPECT_EQ(s.Block(sub).Kind, BlockKind::Source);
  // Position 4 is three frames into the block. The step is a whole frame, not one sample, so the
  // cut block stays on the right channel.
  EXPECT_EQ(s.Block(sub).Offset, s.Block(r).Offset + 3 * 4);
  EXPECT_EQ(Samples(sub), (std::vector<int16_t>{-3, -4, -5}));
  // The two channels and the cut block each hold one reference.
  EXPECT_EQ(s.SourceFile(src).References, 3);
  EXPECT_EQ(s.StereoPairCount(), 1) << "a cut block is no pair member";
  (void)l;
}

TEST_F(StoreTest, SamplesOfAnEightBitSourceAreTheBytesMinus128) {
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once.
  qvtest::WriteFile(Path("b8.raw"), std::string("\x00\xff\x80\x7f", 4));
  const int32_t src = s.RegisterSourceFile(Path("b8.raw"), 1, 8);
  const int32_t k = SourceBlock(src, 1, 4, 11);
  EXPECT_EQ(s.BlockSample(k, 11), -128);
  EXPECT_EQ(s.BlockSample(k, 12), 127);
  EXPECT_EQ(s.BlockSample(k, 13), 0);
  EXPECT_EQ(s.BlockSample(k, 14), -1);
  // The block covers 11 to 14, and positions on either side read as 0 without an error.
  EXPECT_EQ(s.BlockSample(k, 10), 0);
  EXPECT_EQ(s.BlockSample(k, 15), 0);
  // Single samples are read in place: the block is neither loaded nor stamped, but the file stays
  // open for the next read.
  EXPECT_EQ(s.Block(k).Kind, BlockKind::Source);
  EXPECT_EQ(s.Block(k).Stamp, 0);
  EXPECT_TRUE(s.SourceFileIsOpen(src));
}

TEST_F(StoreTest, ReadingTheLastRightChannelSamplesStopsAtTheFilesLastByte) {
  for (int32_t bits : {8, 16}) {
    std::vector<int16_t> frames;
    for (int i = 0; i < 6; ++i) frames.insert(frames.end(), {static_cast<int16_t>(10 + i), static_cast<int16_t>(-20 - i)});
    const std::string name = "tail" + std::to_string(bits) + ".raw";
    qvtest::WriteFile(Path(name), bits == 8 ? storetest::Pcm8(frames) : storetest::Pcm16(frames));
    const int32_t src = s.RegisterSourceFile(Path(name), 2, bits);
    auto [l, r] = StereoPairBlocks(src, 1, 1, 6);
    std::vector<int16_t> out;
    // In the 16-bit file the right samples 4 to 6 take bytes 15 to 24, and 24 is the last byte.
    // Reading three full strides of four bytes from byte 15 would ask for byte 26.
    s.BlockReadRange(r, 4, 6, out);
    EXPECT_EQ(out, (std::vector<int16_t>{-23, -24, -25})) << bits;
    s.BlockReadRange(l, 1, 2, out);
    EXPECT_EQ(out, (std::vector<int16_t>{10, 11})) << bits;
    EXPECT_EQ(s.Block(r).Kind, BlockKind::Source);
    // BlockSample gives 0 outside a block, but a range that leaves it is an error.
    EXPECT_THROW(s.BlockReadRange(r, 5, 7, out), qv::ProjectError) << "outside the block";
  }
}

TEST_F(StoreTest, ReadingAFreeBlockGivesZerosAndAMessage) {
  const int32_t id = s.BlockNew(3, BlockKind::Silence);
  s.BlockFree(id);
  ui.messages.Allow();
  std::vector<int16_t> out{5};
  // The output is resized to the range and its old content replaced, even though nothing could be
  // read.
  s.BlockReadRange(id, 1, 3, out);
  EXPECT_EQ(out, std::vector<int16_t>(3, 0));
  EXPECT_EQ(ui.messages.Texts().back(), "Error - A block can not be read for quick buffer");
}

TEST_F(StoreTest, AMissingOrShortenedFileEndsTheReadWithTheProjectError) {
  qvtest::WriteFile(Path("m.raw"), storetest::Pcm16({1, 2, 3, 4}));
  const int32_t src = s.RegisterSourceFile(Path("m.raw"), 1, 16);
  const int32_t k = SourceBlock(src, 1, 4);
  // Five bytes hold two and a half samples, so loading the four samples (eight bytes) comes up
  // short.
  std::filesystem::resize_file(Path("m.raw"), 5);  // shortened behind the store
  try {
    s.BlockLoad(k);
    FAIL() << "a short read was taken";
  } catch (const qv::ProjectError& e) {
    EXPECT_NE(e.Description().find("m.raw"), std::string::npos);
  }
  // The failed load changes nothing: the block still refers to its file, and no memory is counted
  // for it.
  EXPECT_EQ(s.Block(k).Kind, BlockKind::Source);
  EXPECT_EQ(s.ResidentBytes(), 0);
  std::filesystem::remove(Path("m.raw"));
  // The handle is closed first, so that the next read has to open the file again and meets its
  // absence.
  s.CloseSourceFile(src);
  EXPECT_THROW(s.BlockSample(k, 2), qv::ProjectError);
  EXPECT_FALSE(s.SourceFileIsOpen(src)) << "a failed open leaves nothing open";
  qvtest::WriteFile(Path("m.raw"), storetest::Pcm16({1, 2, 3, 4}));
  EXPECT_EQ(s.BlockSample(k, 2), 2) << "the next read opens again";
}

TEST_F(StoreTest, FreeingTheLastBlockOfATempFileInsideTheInstanceFolderDeletesIt) {
  const std::string neighbour = folder + "2";  // …/qv5000-12 beside …/qv5000-1
  std::filesystem::create_directories(neighbour);
  const std::string user = qvtest::MakeTempSubdir("user") + "/song.wav";
  // Only the first file lies in the instance folder. The neighbour's path begins with the same
  // characters, so a plain prefix comparison would take it for inside; the third is a user's file
  // elsewhere.
  for (const std::string& p : {Path("tm7.wav"), neighbour + "/tm1.wav", user}) {
    qvtest::WriteFile(p, storetest::Pcm16({1, 2, 3, 4}));
    const int32_t src = s.RegisterSourceFile(p, 1, 16);
    const int32_t a = SourceBlock(src, 1, 2);
    const int32_t b = SourceBlock(src, 5, 2, 3);
    // This read opens the file, so freeing the last block has to close it as well.
    s.BlockSample(a, 1);
    s.BlockFree(a);
    // The second block still refers to the file, so it must outlive the first.
    EXPECT_TRUE(std::filesystem::exists(p));
    s.BlockFree(b);
    EXPECT_EQ(std::filesystem::exists(p), p == Path("tm7.wav") ? false : true) << p;
    // The entry is cleared in all three cases, even where the file itself is kept.
    EXPECT_EQ(s.SourceFile(src).Path, "");
    EXPECT_FALSE(s.SourceFileIsOpen(src));
  }
}

TEST_F(StoreTest, SamplesFarApartAreReadAloneAndNeighboursThroughTheReadAhead) {
  constexpr int32_t kFrames = 400'000;  // 800 KB: samples 100,000 apart lie beyond the read-ahead
  std::vector<int16_t> samples(kFrames);
  for (int32_t i = 0; i < kFrames; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(i % 30000);
  qvtest::WriteFile(Path("far.raw"), storetest::Pcm16(samples));
  const int32_t src = s.RegisterSourceFile(Path("far.raw"), 1, 16);
  const int32_t b = SourceBlock(src, 1, kFrames);
  int64_t before = s.BytesReadFromFiles();
  for (int32_t p = 1; p <= kFrames; p += 100'000) EXPECT_EQ(s.BlockSample(b, p), (p - 1) % 30000) << p;
  // Position 1 fills 64 KB. The next three positions are 200,000 bytes apart, beyond that fill,
  // and cost two bytes each.
  EXPECT_EQ(s.BytesReadFromFiles() - before, 64 * 1024 + 3 * 2) << "one fill, then each sample alone";
  before = s.BytesReadFromFiles();
  for (int32_t p = 200'001; p <= 200'100; ++p) EXPECT_EQ(s.BlockSample(b, p), (p - 1) % 30000) << p;
  // The last read was at 300,001, so 200,001 is far away and read alone. 200,002 follows it
  // closely and triggers a fill that serves the other 98 positions too.
  EXPECT_EQ(s.BytesReadFromFiles() - before, 2 + 64 * 1024) << "the first alone, its neighbours from one fill";
}

TEST_F(StoreTest, AStereoRangeOfOneSourceFileIsReadOnceForBothChannels) {
  constexpr int32_t kFrames = 20000;  // past the read-ahead: every byte counted is read for the range
  std::vector<int16_t> frames;
  for (int32_t i = 0; i < kFrames; ++i)
    frames.insert(frames.end(), {static_cast<int16_t>(i), static_cast<int16_t>(-i)});
  qvtest::WriteFile(Path("st.raw"), storetest::Pcm16(frames));
  const int32_t src = s.RegisterSourceFile(Path("st.raw"), 2, 16);
  // The pairs meet at position 12000, so the range 101 to 19900 crosses from one pair into the
  // next.
  auto [l1, r1] = StereoPairBlocks(src, 1, 1, 12000);
  auto [l2, r2] = StereoPairBlocks(src, 1, 12001, kFrames - 12000);
  const int32_t from = 101, to = 19900, n = to - from + 1;
  std::vector<int16_t> left(n, 7), right(n, 7);
  const int64_t before = s.BytesReadFromFiles();
  // The ids may come in any order and with or without the leading 0, and the two channels need not
  // be listed alike.
  s.BlocksReadStereoRangeInto({0, l2, l1}, {r1, r2}, from, to, left.data(), right.data());
  // A frame is four bytes for both channels together. Reading the channels one after the other
  // would pass over the same frames twice.
  EXPECT_EQ(s.BytesReadFromFiles() - before, 4 * int64_t{n}) << "each frame is read once";
  for (int32_t k = 0; k < n; ++k) {
    ASSERT_EQ(left[static_cast<size_t>(k)], static_cast<int16_t>(from - 1 + k)) << k;
    ASSERT_EQ(right[static_cast<size_t>(k)], static_cast<int16_t>(-(from - 1 + k))) << k;
  }
  for (int32_t id : {l1, r1, l2, r2}) EXPECT_EQ(s.Block(id).Kind, BlockKind::Source);
}

TEST_F(StoreTest, AStereoRangeOfUnmatchedBlocksReadsEachChannelOnItsOwn) {
  qvtest::WriteFile(Path("st8.raw"), storetest::Pcm8({1, -1, 2, -2, 3, -3, 4, -4}));
  const int32_t src = s.RegisterSourceFile(Path("st8.raw"), 2, 8);
  auto [l, r] = StereoPairBlocks(src, 1, 1, 4);
  const int32_t resident = ResidentBlock({50, 60}, 3);
  // This cut covers right samples 1 and 2, and the resident block 3 and 4, so together they fill
  // the range with no matching partner on the left.
  const int32_t firstRight = s.BlockSubRange(r, 1, 2);
  struct Case {
    std::vector<int32_t> left, right;
    std::vector<int16_t> wantL, wantR;
  };
  // The cases are a matching pair, a right channel made of two unlike blocks, and a left channel
  // that covers only 3 and 4 with no right at all. Positions without a block keep the caller's 9.
  for (const Case& c : {Case{{l}, {r}, {1, 2, 3, 4}, {-1, -2, -3, -4}},
                        Case{{l}, {firstRight, resident}, {1, 2, 3, 4}, {-1, -2, 50, 60}},
                        Case{{resident}, {}, {9, 9, 50, 60}, {9, 9, 9, 9}}}) {
    std::vector<int16_t> left(4, 9), right(4, 9);
    s.BlocksReadStereoRangeInto(c.left, c.right, 1, 4, left.data(), right.data());
    EXPECT_EQ(left, c.wantL);
    EXPECT_EQ(right, c.wantR);
  }
}
