#include <gtest/gtest.h>

#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"

namespace {

using namespace editor::mainwindow;
using editor::core::MonkSlots;

// A window whose strip leaves Available twips between its arrows and whose fold row is Frame px.
class SizedWindow : public FileTabWindow {
 public:
  int32_t available = 9000;
  int32_t frame = 1000;
  int draws = 0, playCtrl = 0;
  // Adds both arrow widths back, so the strip is left with exactly the available twips whatever
  // ArrowWidth() returns.
  int32_t MainWindowWidth() override { return available + 2 * ArrowWidth(); }
  int32_t FoldFrameWidth() override { return frame; }
  void DrawFileTabs() override { ++draws; }
  void InitPlayCtrl() override { ++playCtrl; }
};

class FileTabsTest : public ::testing::Test {
 protected:
  FileTabsTest() {
    auto w = std::make_unique<SizedWindow>();
    window = w.get();
    // Install takes ownership and hands back the window it replaces, which is kept for the
    // destructor. The raw pointer is good only while this window stays installed.
    previous_ = FileTabWindows::Install(std::move(w));
    ResetFileTabs();
    editor::core::ResetMonkSlots();
  }
  ~FileTabsTest() override {
    ResetFileTabs();
    editor::core::ResetMonkSlots();
    FileTabWindows::Install(std::move(previous_));
  }
  void Add(const std::vector<std::string>& names) {
    for (const auto& n : names) {
      // The new tab belongs to the file after the present last one, so tab n is added while file n
      // is current.
      editor::core::CurrentMonkNo = FileTabStrip.TabCount + 1;
      AddFileTab(n);
    }
  }
  std::vector<std::string> Captions() const {
    // Entry 0 is a placeholder because tabs count from 1; it must exist, or begin() + 1 would pass
    // the end.
    return {FileTabStrip.Captions.begin() + 1, FileTabStrip.Captions.end()};
  }
  // Slots 1..N in use, titled t1..tN, created in order, used in the order of UseOrder.
  void Slots(int32_t n) {
    MonkSlots.resize(static_cast<size_t>(n) + 1);
    editor::core::MonkSlotCount = n;
    for (int32_t i = 1; i <= n; ++i) {
      MonkSlots[i].Title = "t" + std::to_string(i);
      MonkSlots[i].FullPath = "/a/t" + std::to_string(i);
      // Both stamps start equal to the slot number; a test changes LastUsedStamp alone to make use
      // order differ from creation order.
      MonkSlots[i].CreationSerial = i;
      MonkSlots[i].LastUsedStamp = i;
    }
  }

  SizedWindow* window;

 private:
  std::unique_ptr<FileTabWindow> previous_;
};

TEST_F(FileTabsTest, MoveFileTabShiftsTheEntriesBetween) {
  // A target past the end means the last place (1 to 9 gives B, C, A), while source 0 names no tab
  // and changes nothing.
  struct Case {
    int32_t from, to;
    std::vector<std::string> result;
  } cases[] = {{3, 1, {"C", "A", "B"}}, {1, 9, {"B", "C", "A"}}, {2, 2, {"A", "B", "C"}}, {0, 1, {"A", "B", "C"}}};
  for (const Case& c : cases) {
    ResetFileTabs();
    Add({"A", "B", "C"});
    MoveFileTab(c.from, c.to);
    EXPECT_EQ(Captions(), c.result) << c.from << "->" << c.to;
  }
}

TEST_F(FileTabsTest, ScrollingShowsTheSelectedTab) {
  Add({"1", "2", "3", "4", "5"});
  EXPECT_TRUE(FileTabStrip.ArrowsShown);
  FileTabStrip.Selected = 5;
  FileTabStrip.ScrollOffset = 0;
  ScrollFileTabs();
  // Five tabs of 2100 twips take 10500; showing the right edge of the fifth in 9000 needs 9000 -
  // 10500 = -1500.
  EXPECT_EQ(FileTabStrip.ScrollOffset, -1500);
  DrawFileTabs();
  EXPECT_TRUE(FileTabStrip.AtEnd);
  EXPECT_FALSE(FileTabStrip.AtStart);
  FileTabStrip.Selected = 1;
  ScrollFileTabs();
  EXPECT_EQ(FileTabStrip.ScrollOffset, 0);
  DrawFileTabs();
  EXPECT_TRUE(FileTabStrip.AtStart);
  EXPECT_EQ(window->playCtrl, 5);
}

TEST_F(FileTabsTest, RemovingKeepsOrMovesTheSelection) {
  Add({"A"});
  RemoveFileTab(1);
  EXPECT_EQ(FileTabStrip.TabCount, 0);
  EXPECT_EQ(FileTabStrip.Selected, 0);
  Add({"A", "B", "C"});
  RemoveFileTab(3);
  EXPECT_EQ(FileTabStrip.Selected, 2);
  Add({"D", "E"});
  // The strip is now A, B, D, E with D selected.
  FileTabStrip.Selected = 3;
  RemoveFileTab(1);
  EXPECT_EQ(FileTabStrip.Selected, 3);  // a selected entry after the removed one keeps its number
  EXPECT_EQ(Captions(), (std::vector<std::string>{"B", "D", "E"}));
  RemoveFileTab(3);
  EXPECT_EQ(FileTabStrip.Selected, 2);
}

TEST_F(FileTabsTest, LongCaptionsAreCutWithTwoDots) {
  // Room: 2100 - 195 - 500 = 1405 twips, 100 per character: 14 characters.
  EXPECT_EQ(CutTabCaption("short.wav"), "short.wav");
  EXPECT_EQ(CutTabCaption("a-much-longer-file-name.wav"), "a-much-longer-..");
  Add({"a-much-longer-file-name.wav"});
  EXPECT_EQ(FileTabStrip.Captions[1], "a-much-longer-..");
}

TEST_F(FileTabsTest, FoldTabsFollowCreationAndFoldTheLeastUsedButNeverTheCurrent) {
  Slots(3);
  MonkSlots[2].Title = "_new";
  MonkSlots[1].LastUsedStamp = 9;  // used last
  editor::core::CurrentMonkNo = 3;
  window->frame = 330;  // room for two open tabs and one folded
  RebuildFileFoldTabs();
  ASSERT_EQ(FileFoldTabs.size(), 3u);
  EXPECT_TRUE(FileFoldTabs[1].Folded);  // slot 2: used longest ago
  EXPECT_FALSE(FileFoldTabs[2].Folded);
  EXPECT_EQ(FileFoldTabs[1].Caption, "<New>");
  // The folded tab 1 takes 131 - 122 = 9 px.
  EXPECT_EQ(FileFoldTabs[1].Left, 122);
  EXPECT_EQ(FileFoldTabs[2].Left, 131);
  EXPECT_TRUE(FileFoldTabs[2].Current);
  EXPECT_EQ(FileFoldTabs[0].Tooltip, "/a/t1");

  window->frame = 10;  // too narrow for anything: every tab but the current one folds
  RebuildFileFoldTabs();
  EXPECT_TRUE(FileFoldTabs[0].Folded);
  EXPECT_FALSE(FileFoldTabs[2].Folded);

  editor::core::ResetMonkSlots();
  RebuildFileFoldTabs();
  EXPECT_TRUE(FileFoldTabs.empty());
}

}  // namespace
