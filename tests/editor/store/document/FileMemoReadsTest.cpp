/*
 * Checks the ways to read a document: single samples, buffers, carriers for processing or
 * playback, and reads at a fixed step. Buffers and block id lists leave index 0 unused, and
 * positions outside a channel read as zero. The reads differ in what they do to storage: the quick
 * and stepped reads leave the blocks as they are, WaveCollectBuff brings the blocks it reads into
 * memory, and the playback read puts sample blocks into files. Carrier reads also drive a progress
 * bar, which must be hidden again even when they fail.
 */
#include "DocumentFixture.h"

#include <filesystem>
#include <fstream>

namespace qvtest {
namespace {

using namespace editor::store;

using Reads = DocumentTest;

// QuickBuffGet fills from index 1, so the buffer is one longer than the carrier and the unused
// first element is cut off at the end. An empty carrier is not read at all.
std::vector<int16_t> CarrierSamples(BlkCarrBuffClass& c) {
  std::vector<int16_t> v(static_cast<size_t>(c.WaveINos) + 1, 0);
  if (c.WaveINos > 0) c.QuickBuffGet(1, v);
  return std::vector<int16_t>(v.begin() + 1, v.end());
}

TEST_F(Reads, AnEmptyDocumentGivesTwoEmptyCarriersWithTheBarHidden) {
  // Sets the channel count without filling anything, which gives a stereo document of length zero.
  doc->WavFmtChannel = 2;
  std::unique_ptr<BlkCarrBuffClass> l, r;
  doc->WaveCollectData(1, 100, 0, l, r);
  ASSERT_TRUE(l && r);
  EXPECT_EQ(l->WaveINos, 0);
  EXPECT_EQ(r->WaveINos, 0);
  EXPECT_FALSE(progress.bar.visible);
  doc->WaveCollectData_ForPlay(1, 100, 0, l, r);
  EXPECT_EQ(l->WaveINos + r->WaveINos, 0);
  EXPECT_FALSE(progress.bar.visible);
}

TEST_F(Reads, RightChannelOfAMonoDocument) {
  Fill(1, {{2, 50, 10}});
  std::vector<int16_t> ql{7, 8, 9}, qr{5};
  // Start 1 and count 4 give a buffer of five with index 0. Only the right buffer was asked for,
  // so the left one keeps its old contents.
  doc->QuickBuffGet(1, 4, 2, ql, qr);
  EXPECT_EQ(ql, (std::vector<int16_t>{7, 8, 9}));
  EXPECT_EQ(qr, (std::vector<int16_t>(5, 0)));

  std::vector<int16_t> wl{1, 2}, wr{3, 4};
  // This read differs from the quick one: both buffers shrink to the unused element, and the left
  // loses its contents too.
  doc->WaveCollectBuff(1, 10, 2, wl, wr);
  EXPECT_EQ(wl.size(), 1u);
  EXPECT_EQ(wr.size(), 1u);

  std::unique_ptr<BlkCarrBuffClass> l, r;
  doc->WaveCollectData(1, 10, 2, l, r);
  EXPECT_EQ(l->WaveINos + r->WaveINos, 0);
  for (int32_t p : {0, 1, 25, 50, 51}) EXPECT_EQ(doc->WaveR(p), 0);
  // The run starts with 10 at position 1, so position 25 holds 10 + 24.
  EXPECT_EQ(doc->WaveL(25), 34);
}

TEST_F(Reads, BuffersReadAcrossBlocksAndGiveZerosOutsideTheChannel) {
  Fill(2, {{2, 5, 1}, {5, 3}, {3, 4, 100}}, {{2, 12, -6}});
  std::vector<int16_t> ql, qr;
  // Left is a ramp on 1 to 5, silence on 6 to 8 and a swap block on 9 to 12. Reading six samples
  // from 8 gives one silent sample, 100 to 103, and a zero past the end.
  doc->QuickBuffGet(8, 6, 1, ql, qr);
  EXPECT_EQ(ql, (std::vector<int16_t>{0, 0, 100, 101, 102, 103, 0}));
  EXPECT_EQ(qr, (std::vector<int16_t>(7, 0)));
  EXPECT_EQ(doc->WaveL(10), 101);
  // The drawing path makes nothing resident.
  auto kinds = [&] {
    std::vector<int32_t> k;
    for (int32_t id : doc->ChannelBlocks(1)) k.push_back(KindNumber(store->Block(id).Kind));
    return k;
  };
  EXPECT_EQ(kinds(), (std::vector<int32_t>{2, 5, 3}));

  std::vector<int16_t> l, r;
  // Here the two numbers are first and last position, not start and count: 4 to 14 is eleven
  // samples, twelve elements with index 0.
  doc->WaveCollectBuff(4, 14, 0, l, r);
  EXPECT_EQ(l, (std::vector<int16_t>{0, 4, 5, 0, 0, 0, 100, 101, 102, 103, 0, 0}));
  EXPECT_EQ(r, (std::vector<int16_t>{0, -3, -2, -1, 0, 1, 2, 3, 4, 5, 0, 0}));
  // Silence goes from 5 to 2 and the swap block from 3 to 1, a kind that still counts as backed by
  // a file.
  EXPECT_EQ(kinds(), (std::vector<int32_t>{2, 2, 1}));  // every block read became resident
}

TEST_F(Reads, CollectedCarriersStandAloneAndStopAtTheChannelsEnd) {
  Fill(2, {{2, 10, 1}, {2, 10, 11}}, {{2, 20, 101}});
  std::unique_ptr<BlkCarrBuffClass> l, r;
  // The range is cut at the channel's end, so 6 to 25 gives samples 6 to 20, fifteen in all.
  doc->WaveCollectData(6, 25, 0, l, r);
  EXPECT_EQ(l->WaveINos, 15);
  EXPECT_EQ(CarrierSamples(*l), Expected({{2, 15, 6}}));
  EXPECT_EQ(CarrierSamples(*r), Expected({{2, 15, 106}}));
  EXPECT_FALSE(progress.bar.visible);
  ASSERT_FALSE(progress.bar.progress.empty());
  EXPECT_EQ(progress.bar.progress.front().color, 25600);
  EXPECT_FLOAT_EQ(progress.bar.progress.back().value, 1.0f);
}

TEST_F(Reads, ARangeStartingPastAChannelsEndGivesThatChannelAnEmptyCarrier) {
  Fill(2, {{2, 100, 1}}, {{2, 100, 1}});
  doc->SwitchUndoOff = true;
  // Passing false leaves the group open, so no padding makes up for the lost samples and the
  // channels differ in length.
  doc->WaveDataDelete(51, 2, 50, "", false);  // right now ends at 50
  doc->SwitchUndoOff = false;
  std::unique_ptr<BlkCarrBuffClass> l, r;
  doc->WaveCollectData(60, 80, 0, l, r);
  EXPECT_EQ(l->WaveINos, 21);
  EXPECT_EQ(r->WaveINos, 0);
  std::vector<int32_t> ids;
  r->BuffBlocksGet(ids);
  // An empty carrier still returns the unused element at index 0, so its size is 1.
  EXPECT_EQ(ids.size(), 1u);
  EXPECT_FALSE(progress.bar.visible);
  doc->WaveCollectData_ForPlay(60, 80, 2, l, r);
  EXPECT_EQ(r->WaveINos, 0);
  EXPECT_FALSE(progress.bar.visible);
}

TEST_F(Reads, BothChannelsOfAMonoDocumentEndTheProgressAtHalf) {
  Fill(1, {{2, 10, 1}, {2, 10, 1}});
  std::unique_ptr<BlkCarrBuffClass> l, r;
  // Each channel has half of the bar. The missing right channel adds nothing, so the progress
  // stops at 0.5.
  doc->WaveCollectData(1, 20, 0, l, r);
  EXPECT_FLOAT_EQ(progress.bar.progress.back().value, 0.5f);
  EXPECT_EQ(r->WaveINos, 0);
}

TEST_F(Reads, ForPlayBacksEveryBlockByAFileAndLeavesSilenceAlone) {
  Fill(2, {{5, 30}, {2, 30, 1}, {3, 30, 500}}, {{5, 90}});
  std::unique_ptr<BlkCarrBuffClass> l, r;
  doc->WaveCollectData_ForPlay(10, 80, 0, l, r);
  // Kind 2, held in memory only, is the one that must be gone after a read for playback. Silence
  // passes because it needs no samples stored.
  auto fileBacked = [&](BlockKind k) {
    const int32_t kind = KindNumber(k);
    return kind == 1 || kind == 3 || kind == 4 || kind == 5;
  };
  for (BlkCarrBuffClass* c : {l.get(), r.get()}) {
    std::vector<int32_t> ids;
    c->BuffBlocksGet(ids);
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_TRUE(fileBacked(store->Block(ids[i]).Kind));
  }
  // The document's own blocks are converted too, not just those in the carriers.
  for (int32_t ch : {1, 2})
    for (int32_t id : doc->ChannelBlocks(ch)) EXPECT_TRUE(fileBacked(store->Block(id).Kind));
  EXPECT_EQ(CarrierSamples(*l), Expected({{5, 21}, {2, 30, 1}, {3, 20, 500}}));
  EXPECT_EQ(CarrierSamples(*r), Expected({{5, 71}}));
#if 1
  SerializedBlockList list;
  std::vector<int32_t> ids;
  l->BuffBlocksGet(ids);
  store->BlocksSerialize(ids, list);  // an unscripted message would fail the test
  r->BuffBlocksGet(ids);
  store->BlocksSerialize(ids, list);
#endif
}

TEST_F(Reads, SilenceToPlayWritesNoSwapFile) {
  Fill(2, {{5, 1000}}, {{5, 1000}});
  std::unique_ptr<BlkCarrBuffClass> l, r;
  doc->WaveCollectData_ForPlay(1, 1000, 0, l, r);
  EXPECT_EQ(store->SwapFileCount(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  for (int32_t ch : {1, 2})
    for (int32_t id : doc->ChannelBlocks(ch)) EXPECT_EQ(store->Block(id).Kind, BlockKind::Silence);
}

TEST_F(Reads, AFailureWhileCollectingHidesTheBarAndKeepsNoBlock) {
  Fill(1, {{2, 100, 1}});
  const int32_t live = LiveBlocks();
  std::filesystem::remove_all(folder);  // no swap file can be made now
  std::unique_ptr<BlkCarrBuffClass> l, r;
  EXPECT_THROW(doc->WaveCollectData_ForPlay(1, 100, 1, l, r), editor::core::ProjectError);
  EXPECT_FALSE(progress.bar.visible);
  // The carriers go first, so that a block still counted below could only have been lost by the
  // failed call.
  l.reset();
  r.reset();
  EXPECT_EQ(LiveBlocks(), live);
}

TEST_F(Reads, RangesWithoutSamples) {
  Fill(1, {{2, 10, 1}});
  std::unique_ptr<BlkCarrBuffClass> l, r;
  EXPECT_THROW(doc->WaveCollectData(0, 5, 1, l, r), editor::core::ProjectError);
  EXPECT_FALSE(progress.bar.visible);
  doc->WaveCollectData(5, 4, 1, l, r);  // an empty range collects nothing
  EXPECT_EQ(l->WaveINos, 0);
  std::vector<int16_t> a, b;
  // The buffer read is stricter than the carrier read: the same empty range throws instead of
  // giving nothing.
  EXPECT_THROW(doc->WaveCollectBuff(5, 4, 1, a, b), editor::core::ProjectError);
  EXPECT_THROW(doc->QuickBuffGet(1, -1, 1, a, b), editor::core::ProjectError);
}

TEST_F(Reads, AGapBetweenBlocksReadsZero) {
  Fill(1, {{2, 10, 1}, {2, 10, 11}});
  // Take the middle block's samples away behind the document's back: its position reads 0.
  const int32_t second = doc->ChannelBlocks(1)[1];
  // Moving the second block to 100 leaves positions 11 to 20 covered by no block.
  store->BlockSetStart(second, 100);
  EXPECT_EQ(doc->WaveL(15), 0);
  EXPECT_EQ(doc->WaveL(5), 5);
  store->BlockSetStart(second, 11);
}

TEST_F(Reads, StorageResetOfAnEmptyDocumentFreesNothing) {
  const int32_t live = LiveBlocks();
  doc->StorageReset();
  EXPECT_EQ(LiveBlocks(), live);
  EXPECT_EQ(doc->UnDoListNo(), 0);
  EXPECT_FALSE(doc->DataChanged);
  Fill(2, {{2, 10, 1}}, {{2, 10, 1}});
  doc->DataChanged = true;
  doc->StorageReset();
  EXPECT_EQ(LiveBlocks(), 0);
  EXPECT_EQ(doc->WavWaveINos, 0);
  // A reset drops the samples and undo data but keeps the format.
  EXPECT_EQ(doc->WavFmtChannel, 2);
  EXPECT_FALSE(doc->DataChanged);
}

// Blocks of every kind in both channels, shuffled by edits: the spread read matches the sample
// reads at every step and leaves the store exactly as it was.
TEST_F(Reads, SpreadReadsMatchSampleReadsOverEveryKindOfBlock) {
  const std::string raw = folder + "/in-place.raw";
  {
    std::ofstream f(raw, std::ios::binary);
    // Writes 600 samples of 16 bits, from -300 to 299.
    for (int16_t v = -300; v < 300; ++v) f.write(reinterpret_cast<const char*>(&v), 2);
  }
  Fill(2, {{2, 40, 1}, {3, 30, 500}, {5, 20}}, {{5, 25}, {2, 60, -900}});
  const int32_t source = store->RegisterSourceFile(raw, 1, 16);
  auto inPlace = std::make_unique<BlkCarrBuffClass>();
  // The leading 0 fills the unused first element; the real block refers to the samples inside the
  // raw file.
  inPlace->BuffBlocksPutFresh({0, store->BlockNewInSource(source, 1, 600, 1)});
  auto rightPart = Carrier({{2, 17, 3000}});
  // Carriers of unequal length go in one channel at a time.
  doc->WaveDataInsert(31, 1, inPlace.get(), nullptr, "Paste", false);
  doc->WaveDataInsert(31, 2, nullptr, rightPart.get(), "Paste", true);
  doc->WaveDataDelete(12, 1, 9, "Cut", true);
  auto kinds = [&] {
    std::vector<std::pair<int32_t, int32_t>> k;
    // Records each block's stamp beside its kind, so a read that alters either one shows up in the
    // comparison.
    for (int32_t c : {1, 2})
      for (int32_t id : doc->ChannelBlocks(c)) k.emplace_back(KindNumber(store->Block(id).Kind), store->Block(id).Stamp);
    return k;
  };
  const auto before = kinds();
  const int64_t resident = store->ResidentBytes();
  // Step 1 touches each sample, while 64 is longer than several of the blocks and jumps over them
  // whole.
  for (int32_t step : {1, 3, 7, 64}) {
    for (int32_t c : {1, 2}) {
      std::vector<int16_t> got;
      // The range ends three positions past the document's end, so the zeros there are compared
      // too.
      doc->WaveReadEvery(c, 5, step, doc->WavWaveINos + 3, got);
      std::vector<int16_t> want;
      for (int64_t p = 5; p <= doc->WavWaveINos + 3; p += step)
        want.push_back(c == 1 ? doc->WaveL(static_cast<int32_t>(p)) : doc->WaveR(static_cast<int32_t>(p)));
      EXPECT_EQ(got, want) << "channel " << c << " step " << step;
    }
  }
  EXPECT_EQ(kinds(), before);
  EXPECT_EQ(store->ResidentBytes(), resident);
  std::vector<int16_t> none{1, 2};
  // A last position before the first is no error: the output is emptied of its old values.
  doc->WaveReadEvery(1, 10, 1, 9, none);
  EXPECT_TRUE(none.empty());
  EXPECT_THROW(doc->WaveReadEvery(1, 1, 0, 5, none), editor::core::ProjectError);
}

TEST_F(Reads, SpreadReadOfTheRightChannelOfAMonoDocumentIsSilence) {
  Fill(1, {{2, 30, 10}});
  std::vector<int16_t> got;
  doc->WaveReadEvery(2, 1, 4, 30, got);
  // Positions 1, 5 and so on up to 29 make eight reads. Unlike the buffers above, this output has
  // no unused first element.
  EXPECT_EQ(got, std::vector<int16_t>(8, 0));
  doc->WaveReadEvery(1, 1, 4, 30, got);
  EXPECT_EQ(got, (std::vector<int16_t>{10, 14, 18, 22, 26, 30, 34, 38}));
}

}  // namespace
}  // namespace qvtest
