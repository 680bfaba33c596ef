// Done: the take adopted as swap files and inserted as one undo step "Record" with its silences
// and bookmarks, or split into new files; the error path; 8-bit documents.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "RecordingFixture.h"
#include "editor/store/BlockStore.h"

namespace qvtest {
namespace {

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// True when the store holds Path as a swap file that blocks refer to.
bool Adopted(const std::string& path) {
  auto& store = editor::store::Store();
  for (int32_t i = 1; i <= store.SwapFileCount(); ++i)
    if (store.SwapFile(i).Path == path && store.SwapFile(i).References > 0) return true;
  return false;
}

// Samples From..To (1-based) of a channel.
std::vector<int16_t> Range(const std::vector<int16_t>& v, int32_t from, int32_t to) {
  return {v.begin() + from - 1, v.begin() + to};
}

class HandOver : public RecordingTest {
 protected:
  // Stops the take and waits for the stopped state, as a user pressing Stop sees it.
  void Stop() {
    model.picStop_Click();
    Halves(1);
  }
};

TEST_F(HandOver, SilencesAndABookmarkGoInWithTheTakeAsOneUndoStep) {
  editor::core::SetIniValue("Record", "CapBuffSize", "1");
  editor::core::SetIniValue("Record", "InsSilen", "1,0,0,0,0");
  editor::core::SetIniValue("Record", "InsSilenVal", "2,2,3,4,10");
  editor::core::SetIniValue("Record", "HotBkMrkB", "1");
  Document(10000, 2, 2000, 1001);
  ASSERT_TRUE(Open());
  ASSERT_EQ(model.FramesPerHalf, 1000);
  model.picRecord_Click();
  Halves(1, 100, -100);
  model.Form_KeyDown(49);  // at take position 1000
  Halves(4, 200, -200);
  model.Form_KeyDown(97);  // at 5000
  Halves(1, 300, -300);
  model.Form_KeyDown(66);  // at 6000, after both silences
  Halves(2, 400, -400);
  Stop();
  const std::string left = model.RawFileLeft;
  const ino_t inode = Inode(left);
  const int64_t readBefore = editor::store::Store().BytesReadFromFiles();
  model.picDone_Click();
  EXPECT_EQ(editor::store::Store().BytesReadFromFiles(), readBefore);
  EXPECT_TRUE(Adopted(left));
  EXPECT_TRUE(Adopted(model.RawFileRight));
  EXPECT_EQ(Inode(left), inode);
  EXPECT_TRUE(model.Unloaded);

  auto& doc = Doc();
  ASSERT_EQ(doc.WavWaveINos, 50000);
  const auto l = Read(1), r = Read(2);
  struct Run {
    int32_t from, to;
    int16_t value;
  } runs[] = {{1, 1000, 0},         {1001, 2000, 100},    {2001, 22000, 0}, {22001, 26000, 200},
              {26001, 46000, 0},    {46001, 47000, 300},  {47001, 49000, 400}, {49001, 50000, 0}};
  for (const Run& run : runs) {
    EXPECT_EQ(Range(l, run.from, run.to), std::vector<int16_t>(static_cast<size_t>(run.to - run.from + 1), run.value))
        << run.from;
    EXPECT_EQ(Range(r, run.from, run.to),
              std::vector<int16_t>(static_cast<size_t>(run.to - run.from + 1), static_cast<int16_t>(-run.value)))
        << run.from;
  }
  auto& slot = Slot(current);
  ASSERT_EQ(slot.BookmarkCount, 1);
  const auto& b = slot.BookmarkList[1];
  EXPECT_EQ(b.Name, "Recorded-1");
  EXPECT_EQ(b.Type, 1);
  EXPECT_EQ(b.Floating, 1);
  EXPECT_EQ(b.Height, 60);
  EXPECT_EQ(b.Color, 16777215);
  EXPECT_EQ(b.PositionFrom, 47001);
  EXPECT_EQ(b.PositionTo, 47001);
  EXPECT_TRUE(slot.BookmarksChanged);

  ASSERT_GE(doc.UnDoListNo(), 1);
  EXPECT_EQ(doc.UndoEntry(doc.UnDoListNo()).UndoName, "Record");
  doc.Undo();
  EXPECT_EQ(Read(1), std::vector<int16_t>(2000, 0));
  EXPECT_EQ(Read(2), std::vector<int16_t>(2000, 0));
}

TEST_F(HandOver, ASplitTakeFillsTheCurrentFileAndNewFilesOfTheDocumentsFormat) {
  editor::core::SetIniValue("Record", "CapBuffSize", "1");
  editor::core::SetIniValue("Record", "SwitchIfSilentfor", "1");
  editor::core::SetIniValue("Record", "SwitchTime", "1");
  editor::core::SetIniValue("Record", "InsSilen", "1,0,0,0,0");
  const int32_t first = Document(22050, 2, 100, 51);
  ASSERT_TRUE(Open());
  const int32_t f = model.FramesPerHalf;
  ASSERT_EQ(f, 2205);
  model.picRecord_Click();
  Halves(2, 10000, 12000);
  model.Form_KeyDown(49);  // noted, then ignored
  Halves(10);              // split at 12 halves
  Halves(3, 13000, 14000);
  Halves(10);              // split at 25 halves
  Halves(1, 15000, 16000);
  Stop();
  ASSERT_EQ(model.SplitPoints, (std::vector<int32_t>{12 * f, 25 * f}));
  ui.messages.Allow();
  model.picDone_Click();
  EXPECT_EQ(Texts(), std::vector<std::string>{editor::recording::kSwitchIgnoresExtras});

  // Piece 0: the take's first 12 × f − 1 samples at the point.
  EXPECT_EQ(Doc(first).WavWaveINos, 100 + 12 * f - 1);
  EXPECT_EQ(Read(1, first)[50], 10000);
  EXPECT_EQ(Read(2, first)[50], 12000);
  EXPECT_EQ(Read(1, first)[50 + 2 * f], 0);
  const int32_t second = first + 1, third = first + 2;
  ASSERT_NE(editor::core::FindMonkSlot(third), nullptr);
  EXPECT_EQ(editor::core::CurrentMonkNo, third);
  for (int32_t no : {second, third}) {
    EXPECT_EQ(Doc(no).WavFmtFreq, 22050);
    EXPECT_EQ(Doc(no).WavFmtChannel, 2);
    EXPECT_EQ(Doc(no).WavFmtBits, 16);
  }
  // Piece 1 starts one sample before its 13th half, piece 2 likewise; each ends in the new
  // file's one silent sample.
  EXPECT_EQ(Doc(second).WavWaveINos, 13 * f + 1);
  EXPECT_EQ(Read(1, second)[1], 13000);
  EXPECT_EQ(Read(2, second)[3 * f], 14000);
  EXPECT_EQ(Read(2, second)[3 * f + 1], 0);
  EXPECT_EQ(Doc(third).WavWaveINos, f + 1 + 1);
  EXPECT_EQ(Read(2, third)[1], 16000);
  EXPECT_EQ(editor::mainwindow::FileTabStrip.TabCount, 2);
  EXPECT_EQ(editor::mainwindow::FileTabStrip.Slots[1], second);
  EXPECT_EQ(editor::mainwindow::FileTabStrip.Slots[2], third);
  EXPECT_EQ(Slot(first).BookmarkCount, 0);
}

TEST_F(HandOver, AnEightBitDocumentReceivesEightBitSamples) {
  Document(44100, 1, 10, 1, 8);
  ASSERT_TRUE(Open());
  model.picRecord_Click();
  Halves(1, 32767, 0);
  Halves(1, 384, 0);
  Halves(1, -32768, 0);
  Stop();
  model.picDone_Click();
  const auto l = Read(1);
  const int32_t f = model.FramesPerHalf;
  EXPECT_EQ(l[0], 127);
  EXPECT_EQ(l[static_cast<size_t>(f)], 2);
  EXPECT_EQ(l[static_cast<size_t>(3 * f - 1)], -128);
  EXPECT_EQ(Doc().WavWaveINos, 10 + 3 * f);
}

TEST_F(HandOver, AFailedInsertSaysWhyAndStillGivesTheMainWindowBack) {
  Document(44100, 2, 10);
  ASSERT_TRUE(Open());
  model.picRecord_Click();
  Halves(2, 100, 100);
  Stop();
  std::remove(model.RawFileRight.c_str());  // the two channels no longer match
  ui.messages.Allow();
  model.picDone_Click();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_TRUE(model.Unloaded);
  EXPECT_EQ(mainWindowReturns, 1);
  EXPECT_EQ(recorders.fake->log.back(), "LeaveRecordMode");
  EXPECT_EQ(Doc().WavWaveINos, 10);
  EXPECT_EQ(ui.pointer.shape, platform::ui::PointerShape::Default);
}

}  // namespace
}  // namespace qvtest
