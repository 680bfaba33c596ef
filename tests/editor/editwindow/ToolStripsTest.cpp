// The bookmark and selection-flag strips' clicks over a real shown document: each button's action
// on the slot, the transport and the bound actions.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/editwindow/ToolStrips.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

using namespace editor::core;
using editor::editwindow::BookmarkStripModel;
using editor::editwindow::FlagStripModel;

// Builds a bookmark with fixed name "m" and colour 255, the values the edit and colour tests later
// check for change. The tests here pass type 1 with equal positions for a flag and type 2 for a
// range.
BookmarkRec Mark(int32_t type, int32_t from, int32_t to, int32_t height = 30) {
  BookmarkRec b;
  b.Name = "m";
  b.Type = type;
  b.PositionFrom = from;
  b.PositionTo = to;
  b.Height = height;
  b.Color = 255;
  return b;
}

// A shown file of 5000 samples with bookmarks; the strip's neighbours record their calls.
class ToolStripsTest : public qvtest::CoreTest {
 protected:
  // Every call opens a new slot, so a test can call it once per case and start from unchanged
  // selection, view and play state. The marks become entries 1, 2 and so on in the order given.
  void Show(int32_t channels, std::vector<BookmarkRec> marks, int32_t current = 1) {
    VisibleMonkNo = CurrentMonkNo = NewSlot(5000, 8000, channels);
    MonkSlot& s = Shown();
    // Bookmarks are numbered from 1, so entry 0 is a filler and the list is always one longer than
    // BookmarkCount.
    s.BookmarkList = BookmarkArray(1);
    for (auto& m : marks) s.BookmarkList.push_back(m);
    s.BookmarkCount = static_cast<int32_t>(marks.size());
    s.CurrentBookmark = current;
    s.BookmarksChanged = false;
    s.BothChannelsSelected = true;
    strip.HideSquares = [this] { calls.push_back("HideSquares"); };
    strip.Redraw = [this] { calls.push_back("Redraw"); };
    strip.Play = [this](int32_t m, int32_t a) { calls.push_back("Play(" + std::to_string(m) + "," + std::to_string(a) + ")"); };
    // Drops the calls recorded by an earlier case of the same test, since the vector lives as long
    // as the fixture.
    calls.clear();
  }
  // Looks the slot up afresh each time, because Show moves VisibleMonkNo to a new one.
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  BookmarkStripModel strip;
  std::vector<std::string> calls;
};

// A flag has no length of its own: although its two positions are both 1000, the three buttons run
// from 1000 to the last sample, 5000.
TEST_F(ToolStripsTest, AFlagBookmarkPlaysSelectsAndViewsToTheEndOfTheFile) {
  Show(2, {Mark(1, 1000, 1000)});
  const int32_t history = Shown().SelectionHistoryIndex;
  strip.Click(0);
  EXPECT_EQ(Shown().RulerPlayStart, 1000);
  EXPECT_EQ(Shown().RulerPlayEnd, 5000);
  EXPECT_EQ(PlayContext.PlayChannelCode, 0);
  EXPECT_EQ(calls, std::vector<std::string>{"Play(11,0)"});
  strip.Click(1);
  EXPECT_EQ(Shown().SelectionStart, 1000);
  EXPECT_EQ(Shown().SelectionEnd, 5000);
  // The selection history is a ring of 20 places numbered from 1: an index of 0 goes to 1, and 20
  // wraps back to 1.
  EXPECT_EQ(Shown().SelectionHistoryIndex, history % 20 + 1);
  strip.Click(2);
  EXPECT_EQ(Shown().ViewStart, 1000);
  // Both ends count, so 5000 - 1000 + 1 = 4001 samples.
  EXPECT_EQ(Shown().ViewLength, 4001);
  EXPECT_FALSE(Shown().ViewFitsFile);
  EXPECT_FALSE(Shown().BookmarksChanged);
}

// Two ways to be empty: 6000 to 7000 lies wholly past the 5000 samples, and 300 to 200 runs
// backwards. The steps build on each other, so the order of height, make active and delete
// matters.
TEST_F(ToolStripsTest, AnEmptyRangeLeavesPlaySelectAndViewAloneWhileTheOthersAct) {
  for (auto [from, to] : {std::pair{6000, 7000}, std::pair{300, 200}}) {
    Show(2, {Mark(2, from, to, 30), Mark(2, 1, 10, 35)});
    const MonkSlot before = Shown();
    strip.Click(0);
    // Buttons from 10 up are the second row with the same actions, so 11 selects just as 1 does.
    strip.Click(11);
    strip.Click(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Shown().SelectionStart, before.SelectionStart);
    EXPECT_EQ(Shown().ViewStart, before.ViewStart);
    EXPECT_EQ(Shown().RulerPlayStart, before.RulerPlayStart);
    // Change height: "30% <---" once for 30, nothing marked for 35.
    std::vector<std::string> offered;
    strip.ChooseHeight = [&](const std::vector<std::string>& c) {
      offered = c;
      // The answer is an index from 0 into the captions, so 4 is "50%" and the height becomes 50.
      return 4;
    };
    strip.Click(5);
    EXPECT_EQ(offered, (std::vector<std::string>{"10%", "20%", "30% <---", "40%", "50%", "60%", "70%", "80%", "90%",
                                                 "100%"}));
    EXPECT_EQ(Shown().BookmarkList[1].Height, 50);
    EXPECT_TRUE(Shown().BookmarksChanged);
    EXPECT_EQ(BookmarkStripModel::HeightCaptions(35)[2], "30%");
    // Make active: entry b and the last change places; BookmarksChanged stays.
    Shown().BookmarksChanged = false;
    // The current bookmark, entry 1, trades places with entry 2, the last one, which is why the
    // positions below appear crosswise.
    strip.Click(6);
    EXPECT_EQ(Shown().BookmarkList[2].PositionFrom, from);
    EXPECT_EQ(Shown().BookmarkList[1].PositionFrom, 1);
    EXPECT_FALSE(Shown().BookmarksChanged);
    // Delete: the list shortens, nothing asked.
    Shown().CurrentBookmark = 2;
    // 17 is delete on the second row. It removes the entry just swapped to place 2, leaving the
    // one that starts at 1, plus the filler.
    strip.Click(17);
    EXPECT_EQ(Shown().BookmarkCount, 1);
    EXPECT_EQ(Shown().BookmarkList.size(), 2u);
    EXPECT_EQ(Shown().BookmarkList[1].PositionFrom, 1);
    EXPECT_TRUE(Shown().BookmarksChanged);
    EXPECT_TRUE(ui.messages.shown.empty());
  }
}

// Code 0 is expected for a mono file and when both channels are selected; otherwise the first row
// gives 1 and the second 2. The mono case clears BothChannelsSelected to show that the flag has no
// effect there.
TEST_F(ToolStripsTest, PlayTakesTheStripsChannelOnlyWhenOneChannelOfAStereoFileIsSelected) {
  struct Case {
    int32_t channels;
    bool both;
    int32_t button, code;
  } cases[] = {{1, false, 10, 0}, {2, true, 10, 0}, {2, false, 0, 1}, {2, false, 10, 2}};
  for (const auto& c : cases) {
    Show(c.channels, {Mark(2, 100, 200)});
    Shown().BothChannelsSelected = c.both;
    Shown().SelectedChannel = c.button == 0 ? 2 : 1;  // the strip decides, not the selected channel
    strip.Click(c.button);
    EXPECT_EQ(PlayContext.PlayChannelCode, c.code) << c.channels << c.both << c.button;
  }
}

// The first dialog renames the record it is handed and then returns false, so the test proves that
// such a change does not reach the list.
TEST_F(ToolStripsTest, EditAndColourChangeTheBookmarkOnlyWhenConfirmed) {
  Show(2, {Mark(2, 100, 200)});
  strip.EditBookmarkDialog = [](BookmarkRec& b) {
    b.Name = "renamed";
    return false;
  };
  strip.Click(3);
  EXPECT_EQ(Shown().BookmarkList[1].Name, "m");
  // The squares are hidden even when the dialog is then cancelled.
  EXPECT_EQ(calls, std::vector<std::string>{"HideSquares"});
  strip.EditBookmarkDialog = [](BookmarkRec& b) {
    b.Name = "renamed";
    return true;
  };
  strip.Click(13);
  EXPECT_EQ(Shown().BookmarkList[1].Name, "renamed");
  EXPECT_TRUE(Shown().BookmarksChanged);
  Shown().BookmarksChanged = false;
  // The answers are used up in order: the first click gets the empty one, a cancel, and the second
  // gets the new colour.
  ui.dialogs.colorAnswers = {std::nullopt, 0x00ff00u};
  strip.Click(4);  // cancelled
  EXPECT_EQ(Shown().BookmarkList[1].Color, 255);
  EXPECT_FALSE(Shown().BookmarksChanged);
  strip.Click(4);
  EXPECT_EQ(Shown().BookmarkList[1].Color, 0x00ff00);
  EXPECT_TRUE(Shown().BookmarksChanged);
  EXPECT_EQ(ui.dialogs.colorTitles, std::vector<std::string>(2, "Select Color for Bookmark"));
}

// Current bookmark 2 with a count of 1 is stale, so the delete button must not touch the list.
TEST_F(ToolStripsTest, AStaleBookmarkOrAnEmptyFileOnlyHidesTheSquares) {
  Show(2, {Mark(2, 100, 200)}, 2);
  strip.Click(7);
  EXPECT_EQ(calls, std::vector<std::string>{"HideSquares"});
  EXPECT_EQ(Shown().BookmarkCount, 1);
  Show(2, {Mark(2, 100, 200)});
  // With no samples there is no current bookmark, even though entry 1 exists and is selected.
  Shown().FileMemo->WavWaveINos = 0;
  EXPECT_FALSE(BookmarkStripModel::HasCurrent());
}

TEST_F(ToolStripsTest, FlagButtonsRunTheTransportAndTheBoundActions) {
  Show(2, {});
  std::vector<std::string> ran;
  for (const char* action : {"ViewCommand(5)", "AddBookmark(0)", "EnterSelectionValues(3)"})
    BindAction(action, [&ran, action] { ran.push_back(action); });
  FlagStripModel flags;
  // The copied callback still writes to the fixture's calls, so the flag strip's plays are
  // recorded there too.
  flags.Play = strip.Play;
  Shown().SelectionStart = 10;
  Shown().SelectionEnd = 20;
  for (int32_t base : {0, 10})
    for (int32_t i : {0, 7, 1, 2, 3}) flags.Click(base + i);
  // In each row button 0 gives Play(1,0) and button 7 gives Play(2,0); buttons 1, 2 and 3 run the
  // bound actions in the order they were bound.
  EXPECT_EQ(calls, (std::vector<std::string>{"Play(1,0)", "Play(2,0)", "Play(1,0)", "Play(2,0)"}));
  EXPECT_EQ(ran, (std::vector<std::string>{"ViewCommand(5)", "AddBookmark(0)", "EnterSelectionValues(3)",
                                           "ViewCommand(5)", "AddBookmark(0)", "EnterSelectionValues(3)"}));
  // Button 4 of the second row collapses the range 10 to 20 to a single point.
  flags.Click(14);
  EXPECT_EQ(Shown().SelectionStart, Shown().SelectionEnd);
  // The bound actions hold a reference to the local vector ran, so they must be gone before the
  // test returns.
  ClearActions();
}

}  // namespace
