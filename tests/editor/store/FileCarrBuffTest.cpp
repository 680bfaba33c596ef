// The recording buffer file: a temp file of 16-bit samples behind a sliding window.
#include <filesystem>
#include <functional>

#include "StoreFixture.h"
#include "editor/store/FileCarrBuffClass.h"
#include "platform/error/ProjectError.h"

using namespace editor::store;
using storetest::StoreTest;

namespace {
// BuffPut and BuffGet leave element 0 of the array alone and start with element 1, so plain sample
// lists need a filler in front.
std::vector<int16_t> OneBased(std::vector<int16_t> v) {
  v.insert(v.begin(), 0);
  return v;
}
}  // namespace

TEST_F(StoreTest, ANewBufferHoldsOneZeroSampleInItsOwnFile) {
  // The clock stands still, so both buffers start from the same time. The first gets 3601, and the
  // second has to move on to 3602 because the first is still alive and holds its file.
  ui.clock.secondsSinceMidnight = 3600.4;
  std::string file;
  {
    FileCarrBuffClass buf(s);
    EXPECT_EQ(buf.WaveINos, 1);
    file = buf.FileName1();
    EXPECT_EQ(file, Path("tm3601.tmp"));
    EXPECT_EQ(qvtest::ReadFile(file), std::string(2, '\0'));
    FileCarrBuffClass second(s);
    EXPECT_EQ(second.FileName1(), Path("tm3602.tmp"));
  }
  EXPECT_FALSE(std::filesystem::exists(file)) << "the object deletes its own file";
}

TEST_F(StoreTest, TheWindowFollowsTheBudget) {
  struct Case {
    int32_t budget, window;
  };
  // The window is about a twentieth of the budget, counted in samples: 10,000,000 gives 500,000.
  // For 4,000,000 that would be 200,000, so the minimum of 262,144 applies. For 67,108,864 the
  // quotient is 3,355,443 and the window comes out slightly lower, at 3,355,440.
  for (auto c : {Case{10000000, 500000}, Case{4000000, 262144}, Case{67108864, 3355440}}) {
    s.SetMemoryBudget(c.budget);
    FileCarrBuffClass buf(s);
    EXPECT_EQ(buf.BuffLength(), c.window) << c.budget;
  }
}

TEST_F(StoreTest, PuttingMoreThanTheWindowIsRefusedWithTheNumbers) {
  FileCarrBuffClass buf(s);
  ui.messages.Allow(3);
  // The 600,001 elements hold 600,000 samples, since element 0 does not count. The message gives
  // the sample count, the window length and the position; a negative position puts its minus sign
  // where the space would be, hence "500000-3".
  buf.BuffPut(1, std::vector<int16_t>(600001, 1));
  buf.BuffPut(-3, std::vector<int16_t>(11, 1));
  buf.BuffPut(0, std::vector<int16_t>(2, 1));
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{"Out of limit - Error\r\n 600000 500000 1",
                                                           "Out of limit - Error\r\n 10 500000-3",
                                                           "Out of limit - Error\r\n 1 500000 0"}));
  // A refused put must leave the length alone as well as the samples.
  EXPECT_EQ(buf.WaveINos, 1);
}

TEST_F(StoreTest, PutSamplesReachTheFileWhenItsNameIsRead) {
  FileCarrBuffClass buf(s);
  std::vector<int16_t> data(1000);
  for (int i = 0; i < 1000; ++i) data[static_cast<size_t>(i)] = static_cast<int16_t>(i - 500);
  buf.BuffPut(1, OneBased(data));
  EXPECT_EQ(buf.WaveINos, 1000);
  EXPECT_TRUE(buf.WindowDirty());
  EXPECT_EQ(buf.WaveLR(1000), 499);
  // Reading the name is what writes the dirty window back. Code that opens the file itself must
  // ask for the name after its last change, or it may read old samples.
  const std::string file = buf.FileName1();
  EXPECT_FALSE(buf.WindowDirty());
  EXPECT_EQ(storetest::ReadInt16File(file), data);
  // Four elements ask for three samples, positions 998 to 1000, and the 9 in element 0 must
  // survive.
  std::vector<int16_t> back(4, 9);
  buf.BuffGet(998, back);
  EXPECT_EQ(back, (std::vector<int16_t>{9, 497, 498, 499}));
}

TEST_F(StoreTest, TheWindowSlidesOverALongBuffer) {
  s.SetMemoryBudget(1);  // the smallest window, 262,144 samples
  FileCarrBuffClass buf(s);
  buf.ReDimSize(600000, true);
  EXPECT_EQ(storetest::FileSize(buf.FileName1()), 1200000);
  // The three positions lie too far apart for one window of 262,144 samples, so each write moves
  // the window, and the samples changed before must be written back first.
  for (int32_t p : {1, 300000, 599999}) buf.WaveLR(p, static_cast<int16_t>(p % 30000));
  // The start counts the samples in front of the window: 599,998 of them, then positions 599,999
  // and 600,000, which makes the length 2 at the end of the buffer.
  EXPECT_EQ(buf.WindowStart(), 599998);
  EXPECT_EQ(buf.WindowLength(), 2);
  EXPECT_EQ(buf.WaveLR(300000), 0 + 300000 % 30000);
  EXPECT_EQ(buf.WaveLR(1), 1);
  const auto v = storetest::ReadInt16File(buf.FileName1());
  // The vector counts from 0 and the buffer from 1, so position 300,000 is element 299,999.
  EXPECT_EQ(v[299999], 300000 % 30000);
  EXPECT_EQ(v[599998], 599999 % 30000);
}

TEST_F(StoreTest, PositionZeroIsAValueOfItsOwnAndOtherPositionsOutsideAreRefused) {
  FileCarrBuffClass buf(s);
  // This value is kept apart from the samples: the file read below still holds just the one zero
  // sample.
  buf.WaveLR(0, 55);
  EXPECT_EQ(buf.WaveLR(0), 55);
  EXPECT_EQ(qvtest::ReadFile(buf.FileName1()), std::string(2, '\0'));
  ui.messages.Allow(4);
  EXPECT_EQ(buf.WaveLR(2), 0);
  EXPECT_EQ(buf.WaveLR(-1), 0);
  buf.WaveLR(5, 1);
  // Asks for positions 1 and 2 of a one-sample buffer. The whole request is refused and the array
  // stays untouched, rather than being filled in part.
  std::vector<int16_t> get{0, 7, 7};
  buf.BuffGet(1, get);
  EXPECT_EQ(get, (std::vector<int16_t>{0, 7, 7}));
  EXPECT_EQ(ui.messages.shown.size(), 4u);
  for (const auto& m : ui.messages.Texts()) EXPECT_EQ(m, "Out of limit - Error");
}

TEST_F(StoreTest, CuttingShortensTheFileAndAWriteBackMayLengthenItAgain) {
  FileCarrBuffClass buf(s);
  buf.ReDimSize(1000000, true);
  buf.WaveLR(1, 8);
  buf.ReDimSize(1, false);
  EXPECT_EQ(buf.WaveINos, 1);
  EXPECT_EQ(storetest::FileSize(buf.FileName1()), 2);
  EXPECT_EQ(buf.WaveLR(1), 8);
  // The window still has its length from before the cut, so writing it back makes the file longer
  // than the one sample. WaveINos, not the file size, therefore tells how many samples are valid.
  buf.BuffPut(1, {0, 9});
  EXPECT_GT(storetest::FileSize(buf.FileName1()), 2) << "the untrimmed window is written back whole";
  EXPECT_EQ(buf.WaveINos, 1);
  EXPECT_THROW(buf.ReDimSize(-1, false), qv::ProjectError);
}

TEST_F(StoreTest, NamingAFileAdoptsOrCopiesIt) {
  const std::string take = Path("take.raw");
  // Three samples and one odd byte make 7 bytes; the half sample at the end is not counted, which
  // gives a WaveINos of 3.
  qvtest::WriteFile(take, storetest::Pcm16({4, 5, 6}) + "x");
  {
    FileCarrBuffClass adopt(s);
    const std::string own = adopt.FileName1();
    // The flag is consulted when a name is assigned, so it has to be set before FileName1(take);
    // otherwise the file is copied.
    adopt.FileNameUseItNotCopy = true;
    adopt.FileName1(take);
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_EQ(adopt.FileName1(), take);
    EXPECT_EQ(adopt.WaveINos, 3);
    EXPECT_EQ(adopt.WaveLR(3), 6);
    adopt.FileName1(take);  // the same file again is kept
    EXPECT_EQ(adopt.WaveLR(2), 5);
    // Release gives up the file without deleting it, and the buffer goes on under another name.
    adopt.FileRelease();
    EXPECT_NE(adopt.FileName1(), take);
  }
  EXPECT_TRUE(std::filesystem::exists(take)) << "a released file is not deleted";
  {
    FileCarrBuffClass copy(s);
    copy.FileName1(take);
    EXPECT_NE(copy.FileName1(), take);
    EXPECT_EQ(copy.WaveINos, 3);
    // The change must land in the copy alone, which the two file reads below compare.
    copy.WaveLR(1, -4);
    EXPECT_EQ(storetest::ReadInt16File(copy.FileName1())[0], -4);
    EXPECT_EQ(storetest::ReadInt16File(take)[0], 4);
  }
  FileCarrBuffClass missing(s);
  missing.FileNameUseItNotCopy = true;
  // A missing file has two outcomes: adopting it leaves no samples and an empty name, while
  // copying it falls back to a fresh file with one zero sample.
  missing.FileName1(Path("none.raw"));
  EXPECT_EQ(missing.WaveINos, 0);
  EXPECT_EQ(missing.FileName1(), "");
  missing.FileNameUseItNotCopy = false;
  missing.FileName1(Path("none.raw"));
  EXPECT_EQ(missing.WaveINos, 1);
  EXPECT_EQ(qvtest::ReadFile(missing.FileName1()), std::string(2, '\0'));
}

TEST_F(StoreTest, AFileShorterThanOneSampleGivesAnEmptyBuffer) {
  qvtest::WriteFile(Path("tiny.raw"), "z");
  FileCarrBuffClass buf(s);
  buf.FileNameUseItNotCopy = true;
  buf.FileName1(Path("tiny.raw"));
  // One byte is less than a 16-bit sample, so the count is 0 and even position 1 is out of limits;
  // the read reports it and returns 0.
  EXPECT_EQ(buf.WaveINos, 0);
  ui.messages.Allow();
  EXPECT_EQ(buf.WaveLR(1), 0);
  EXPECT_EQ(ui.messages.Texts().back(), "Out of limit - Error");
}

TEST_F(StoreTest, AFileRemovedBehindTheBufferEndsTheReadWithTheProjectError) {
  FileCarrBuffClass buf(s);
  buf.ReDimSize(600000, true);
  std::filesystem::remove(buf.FileName1());
  // Position 550,000 is beyond the first 500,000-sample window, so the read has to go to the
  // removed file and cannot be answered from memory.
  EXPECT_THROW(buf.WaveLR(550000), qv::ProjectError);
}

TEST_F(StoreTest, AFileRemovedBehindTheBufferIsNeverMadeAgain) {
  struct Case {
    const char* what;
    std::function<void(FileCarrBuffClass&)> write;
  };
  // Each entry reaches the file by a different route. None may create it on opening, since a new
  // file would hide that the earlier samples are lost.
  const std::vector<Case> cases = {
      {"write-back", [](FileCarrBuffClass& b) { b.FileName1(); }},
      {"growing", [](FileCarrBuffClass& b) { b.ReDimSize(40, false); }},
      {"growing with zeros", [](FileCarrBuffClass& b) { b.ReDimSize(40, true); }},
      {"cutting", [](FileCarrBuffClass& b) { b.ReDimSize(2, false); }},
  };
  for (const Case& c : cases) {
    FileCarrBuffClass buf(s);
    buf.BuffPut(1, OneBased({1, 2, 3, 4}));
    const std::string file = buf.FileName1();
    // Reading the name has just cleaned the window; without this change the write-back case would
    // have nothing to write and would not notice the missing file.
    buf.WaveLR(2, 9);  // the window is dirty again
    std::filesystem::remove(file);
    try {
      c.write(buf);
      ADD_FAILURE() << c.what << " went on without its file";
    } catch (const qv::ProjectError& e) {
      EXPECT_EQ(e.Number(), 53) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
  }
}

TEST_F(StoreTest, AReleasedBufferNeverDeletesOrWritesAFileItDidNotMake) {
  std::string next;  // the name the store gives its next swap file
  // The hook returns next by reference to the local, so assigning it later decides the name of the
  // store's next swap file.
  BlockStore store(folder, 10000000, {{}, [&] { return next; }, {}, {}});
  ui.clock.secondsSinceMidnight = 100;
  int32_t swap = 0;
  std::string name;
  {
    FileCarrBuffClass buf(store);
    buf.BuffPut(1, OneBased({1, 2, 3}));
    const std::string taken = buf.FileName1();
    buf.FileRelease();  // the caller owns the file now; the buffer only chose a name
    EXPECT_TRUE(std::filesystem::exists(taken));
    // After the release this is only a chosen name with no file behind it, which leaves room for
    // somebody else to create that file first.
    name = buf.FileName1();
    EXPECT_NE(name, taken);
    EXPECT_FALSE(std::filesystem::exists(name));
    // The store happens to make a swap file of that very name.
    next = name;
    swap = store.BlockNewFrom(std::vector<int16_t>{7, 8}.data(), 2, 1);
    store.BlockWriteToSwap(swap);
    // Eviction drops the samples from memory, so the reads at the end of the test can only come
    // from the swap file.
    store.BlockEvict(swap);
    ASSERT_EQ(store.SwapFile(store.Block(swap).FileIndex).Path, name);
    buf.WaveLR(1, 5);  // the buffer writes into a file of its own, not the store's
    EXPECT_NE(buf.FileName1(), name);
    EXPECT_EQ(buf.WaveLR(1), 5);
    // The buffer no longer owns this file, so the test removes it itself.
    std::filesystem::remove(taken);
  }
  // The buffer has been destroyed by now. Its cleanup must have spared the store's file, and the 7
  // and 8 read next show that its write of 5 did not land there either.
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_EQ(store.BlockSample(swap, 1), 7);
  EXPECT_EQ(store.BlockSample(swap, 2), 8);
}
