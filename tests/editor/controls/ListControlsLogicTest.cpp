// The list box, the combo box and the file list view with their shared scroll bar, on recorded
// surfaces (rows 225 twips high: 15 pixels of the fake host).
#include <gtest/gtest.h>

#include <string>

#include "ControlFakes.h"
#include "editor/controls/ComboBoxLogic.h"
#include "editor/controls/FileListViewLogic.h"
#include "editor/controls/ListBoxLogic.h"
#include "editor/controls/ScrollBarLogic.h"

namespace {

using namespace editor::controls;

constexpr double kH = 225;           // row text height of the fake host
constexpr double kPitch = kH + 15;   // list box row pitch

// A list box logic wired to recording surfaces and a fake host. The surfaces and the host are
// declared before logic because its constructor takes them and members are built in declaration
// order.
struct List {
  List() : logic(list, strip, host) {
    // Only the visibility of the scroll strip is kept; the rectangles and other parts are ignored.
    logic.PlacePart = [this](std::string_view part, const Rect&, bool visible) {
      if (part == "picScroll") stripVisible = visible;
    };
    logic.MouseClick = [this] { ++clicks; };
  }
  // Sizes are in twips. The closing Update brings the painted rows and the scroll bar in line with
  // the added items.
  void Fill(int rows, double width = 3000, double height = 2000) {
    logic.Shown(width, height);
    logic.Clear();
    for (int i = 0; i < rows; ++i) logic.Add("Row " + std::to_string(i));
    logic.Update();
  }
  PaintLog list, strip;
  qvtest::FakeControlHost host;
  ListBoxLogic logic;
  bool stripVisible = false;
  int clicks = 0;
};

TEST(ListBoxLogic, ThumbIsTheTrackLessTheOverflow) {
  List l;
  // Rows overflow the 2000-twip surface by 500 twips.
  const int rows = 10;
  // Ten rows of 240 twips need 2400, so the surface is 1900 high. The top margin does not count
  // towards the overflow.
  l.Fill(rows, 3000, rows * kPitch - 500);
  ASSERT_TRUE(l.logic.ScrollVisible());
  EXPECT_TRUE(l.stripVisible);
  const ScrollBarLogic& bar = l.logic.Bar();
  EXPECT_EQ(bar.ThumbSize, bar.TrackLength - 500);
  // More clicks than needed, so the thumb must stop at the end of its travel. That travel is track
  // less thumb, 500 twips, and moves the rows by the same 500.
  for (int i = 0; i < 10; ++i) l.logic.ArrowClick(+1);
  EXPECT_EQ(bar.ThumbTop, 500);
  EXPECT_EQ(l.logic.FirstRowTop(), 90 - 500);
  for (int i = 0; i < 10; ++i) l.logic.ArrowClick(-1);
  EXPECT_EQ(bar.ThumbTop, 0);
}

TEST(ListBoxLogic, LongListsKeepA200TwipThumbAndShortTracksDoNotScroll) {
  List l;
  // 300 rows take 72000 twips, an overflow far longer than the track, so track less overflow would
  // be negative and the minimum applies.
  l.Fill(300);
  EXPECT_EQ(l.logic.Bar().ThumbSize, 200);
  // A list 600 twips high: the track (180) is shorter than the thumb; the rows stay unscrolled.
  List s;
  s.Fill(10, 3000, 600);
  s.logic.ArrowClick(+1);
  EXPECT_EQ(s.logic.FirstRowTop(), 90);
  EXPECT_EQ(s.logic.Bar().ThumbTop, 0);
}

TEST(ListBoxLogic, RowsStartBelowTheMarginAtTheirPitch) {
  List l;
  l.Fill(3);
  // One print per row, at y = 90, 330 and 570.
  const auto prints = l.list.Of(PaintOp::Kind::Print);
  ASSERT_EQ(prints.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(prints[i].rect.y, 90 + i * kPitch);
    EXPECT_EQ(prints[i].rect.x, 75);
  }
  EXPECT_FALSE(l.logic.ScrollVisible());
  EXPECT_EQ(l.logic.ContentHeight(), 3 * kPitch);
}

// A press is measured from the 90-twip margin in row pitches, rounded to one decimal before the
// fraction is dropped. In the third case 2.97 becomes 3.0 and gives index 3 in a list of three, so
// SelectIndex can be one past the last row.
TEST(ListBoxLogic, PressesPickRowsAsTheRowRuleSays) {
  struct Case {
    int rows;
    double y;
    int index;  // -2: nothing happens
  };
  const Case cases[] = {
      {0, 45, 0},                              // the top margin of an empty list counts as row 0
      {0, 200, -2},                            // below the margin of an empty list
      {3, 90 + 2 * kPitch + kPitch * 0.97, 3},  // the lowest twentieth of the last row: ItemCount
      {3, 90 + kPitch * 1.5, 1},
  };
  for (const Case& c : cases) {
    List l;
    l.Fill(c.rows);
    // A value that no case expects, so an ignored press can be told from one that selected a row.
    l.logic.SelectIndex = 7;
    l.logic.ListMouseDown(c.y);
    if (c.index == -2) {
      EXPECT_EQ(l.clicks, 0) << c.y;
      EXPECT_EQ(l.logic.SelectIndex, 7);
    } else {
      EXPECT_EQ(l.clicks, 1) << c.y;
      EXPECT_EQ(l.logic.SelectIndex, c.index) << c.y;
    }
  }
}

TEST(ListBoxLogic, HoveredSelectedRowLooksSelectedAndHoverRepaintsOncePerRow) {
  List l;
  l.Fill(3);
  l.logic.ListMouseMove(100, 100);  // captures only
  EXPECT_EQ(l.host.captures, 1);
  l.list.Forget();
  l.logic.ListMouseMove(100, 100);  // over row 0, which is selected
  const auto prints = l.list.Of(PaintOp::Kind::Print);
  // Selection wins over hover for the text colour, though both backgrounds are drawn.
  EXPECT_EQ(prints[0].colour, ListBoxLogic::kSelectedText);
  EXPECT_EQ(l.list.Of(PaintOp::Kind::Draw, "picUpItemBG").size(), 1u);
  EXPECT_EQ(l.list.Of(PaintOp::Kind::Draw, "picSelectedItemBG").size(), 1u);
  l.list.Forget();
  l.logic.ListMouseMove(120, 110);  // same row
  EXPECT_TRUE(l.list.ops.empty());
  // y = 340 is 250 twips below the margin, just inside row 1.
  l.logic.ListMouseMove(100, 90 + kPitch + 10);
  EXPECT_EQ(l.list.Of(PaintOp::Kind::Print)[1].colour, ListBoxLogic::kHoverText);
  // A negative x is outside the list: the hover ends and the mouse capture is given back.
  l.logic.ListMouseMove(-5, 10);
  EXPECT_EQ(l.logic.mouseIndex, -1);
  EXPECT_FALSE(l.host.holdsCapture);
}

TEST(ListBoxLogic, FocusSelectedItemBringsTheRowToTheTop) {
  List l;
  l.Fill(12, 3000, 2000);  // overflows by 880 twips: the thumb still moves one twip per twip
  l.logic.SelectIndex = 3;
  // Row 3 lies 720 twips down, within the 880 that can be scrolled, so it reaches the top exactly.
  l.logic.focusSelectedItem();
  EXPECT_EQ(l.logic.FirstRowTop(), 90 - 3 * kPitch);
}

// A combo box logic on recorded surfaces. The closed box is 300 twips high and the open list adds
// its height to the same control.
struct Combo {
  Combo() : logic(box, list, strip, host) {
    // Plays the widget's part: the logic asks for a height and is told its new size at once, from
    // within the same call.
    logic.SetControlHeight = [this](double h) {
      height = h;
      logic.Resize(2000, h);
    };
    logic.ItemChosen = [this] { ++chosen; };
    logic.Resize(2000, 300);
  }
  void Fill(int n) {
    logic.Clear();
    for (int i = 0; i < n; ++i) logic.Add("Item " + std::to_string(i));
    logic.updateCombo();
  }
  // A full click on the closed box, released inside it.
  void Open() {
    logic.BoxMouseDown();
    logic.BoxMouseUp(10, 10);
  }
  PaintLog box, list, strip;
  qvtest::FakeControlHost host;
  ComboBoxLogic logic;
  double height = 300;
  int chosen = 0;
};

// With three items, 7 is pulled down to 2 and -3 up to 0. The corrected index is written back and
// the box is painted once.
TEST(ComboBoxLogic, UpdateComboBringsTheSelectionIntoRange) {
  for (auto [set, shown, index] : {std::tuple{7, "Item 2", 2}, std::tuple{-3, "Item 0", 0}}) {
    Combo c;
    c.Fill(3);
    c.logic.SelectedIndex = static_cast<int16_t>(set);
    c.box.Forget();
    c.logic.updateCombo();
    EXPECT_EQ(c.logic.SelectedIndex, index);
    ASSERT_EQ(c.box.Of(PaintOp::Kind::Print).size(), 1u);
    EXPECT_EQ(c.box.Of(PaintOp::Kind::Print)[0].text, shown);
  }
}

// Combo rows follow each other at 225 twips without the list box's gap. An empty list counts as
// open but adds no height, and 40 items add all 9000 twips when no fixed height is set.
TEST(ComboBoxLogic, OpenListHeights) {
  Combo empty;
  empty.Fill(0);
  empty.Open();
  EXPECT_TRUE(empty.logic.ListVisible());
  EXPECT_EQ(empty.height, 300);

  Combo all;
  all.Fill(40);
  all.Open();
  EXPECT_EQ(all.height, 300 + 40 * kH);
  EXPECT_FALSE(all.logic.ScrollVisible());

  Combo fixed;
  fixed.logic.IsFixedHeight = true;
  // The fixed height acts as an upper limit: 40 rows are cut to 1400 twips and scroll, while 3
  // rows need only 675 and get just that.
  fixed.logic.HeightFix = 1400;
  fixed.Fill(40);
  fixed.Open();
  EXPECT_EQ(fixed.height, 300 + 1400);
  EXPECT_TRUE(fixed.logic.ScrollVisible());
  // Refilled with fewer items: no strip, the rows' height.
  fixed.logic.HideList();
  fixed.Fill(3);
  fixed.Open();
  EXPECT_FALSE(fixed.logic.ScrollVisible());
  EXPECT_EQ(fixed.height, 300 + 3 * kH);
}

TEST(ComboBoxLogic, ClickChoosesAndAPressReleasedOutsideDoesNot) {
  Combo c;
  c.Fill(5);
  c.Open();
  // The press alone already moves SelectedIndex (562.5 twips is row 2), but ItemChosen and closing
  // wait for a release over the list.
  c.logic.ListMouseDown(kH * 2.5);
  c.logic.ListMouseUp(100, -400);  // released over the closed box
  EXPECT_EQ(c.logic.SelectedIndex, 2);
  EXPECT_EQ(c.chosen, 0);
  EXPECT_TRUE(c.logic.ListVisible());
  c.logic.ListMouseDown(kH * 3.5);
  c.logic.ListMouseUp(100, kH * 3.5);
  EXPECT_EQ(c.logic.SelectedIndex, 3);
  EXPECT_EQ(c.chosen, 1);
  EXPECT_FALSE(c.logic.ListVisible());
  EXPECT_EQ(c.height, 300);
}

TEST(ComboBoxLogic, ReopeningMarksTheRowHoveredLastAndEscapeCloses) {
  Combo c;
  c.Fill(5);
  c.Open();
  c.logic.ListMouseMove(kH * 1.5);
  EXPECT_EQ(c.logic.mouseIndex, 1);
  // Escape reports whether it closed a list.
  EXPECT_TRUE(c.logic.Escape());
  EXPECT_FALSE(c.logic.Escape()) << "a closed list leaves Escape to the dialog";
  c.list.Forget();
  c.Open();
  const auto hover = c.list.Of(PaintOp::Kind::Draw, "picComboSelBg");
  ASSERT_EQ(hover.size(), 1u);
  // Row 1 starts at 225 and its highlight is drawn 5 twips higher, at 220.
  EXPECT_EQ(hover[0].rect.y, kH - 5);
}

// A file list logic with a vertical and a horizontal strip, on a 3000 by 2000 twip surface.
struct Files {
  Files() : logic(list, vbar, hbar, host) {
    logic.ItemMouseDown = [this] { ++presses; };
    logic.Resize(3000, 2000);
  }
  void Fill(int n, const std::string& prefix = "File ") {
    logic.Clear();
    for (int i = 0; i < n; ++i) logic.Add(prefix + std::to_string(i));
    logic.Update();
  }
  // Only the first count entries of the returned array are selected rows, so the rest is cut off
  // before comparing.
  std::vector<int16_t> Selection() const {
    int16_t count = 0;
    auto items = logic.GetSelectedIndex(count);
    items.resize(static_cast<size_t>(count));
    return items;
  }
  // A point 10 twips inside the row, following the current scroll position.
  double RowY(int row) const { return logic.FirstRowTop() + row * kH + 10; }
  PaintLog list, vbar, hbar;
  qvtest::FakeControlHost host;
  FileListViewLogic logic;
  int presses = 0;
};

TEST(FileListViewLogic, SelectionWithAndWithoutCtrl) {
  Files f;
  EXPECT_EQ(f.Selection(), (std::vector<int16_t>{0})) << "before the first Clear";
  f.Fill(5);
  EXPECT_TRUE(f.Selection().empty());
  f.logic.ListMouseDown(f.RowY(1));
  f.logic.ListMouseDown(f.RowY(3));
  EXPECT_EQ(f.Selection(), (std::vector<int16_t>{3}));
  f.logic.KeyDown(17);
  f.logic.ListMouseDown(f.RowY(1));
  f.logic.ListMouseDown(f.RowY(3));  // a Ctrl press on a selected row keeps it
  // The selection is in the order of the presses, not of the rows.
  EXPECT_EQ(f.Selection(), (std::vector<int16_t>{3, 1}));
  f.logic.KeyUp();
  EXPECT_FALSE(f.logic.CtrlDown());
  // Every press raises the event, even the one that changed nothing.
  EXPECT_EQ(f.presses, 4);
}

TEST(FileListViewLogic, CheckBoxModeTogglesInCheckingOrder) {
  Files f;
  f.logic.IsCheckBox = true;
  f.Fill(5);
  // No Ctrl is needed here. Row 0 is checked and then unchecked by its second press, which leaves
  // 2 and 4.
  for (int row : {2, 0, 4, 0}) f.logic.ListMouseDown(f.RowY(row));
  EXPECT_EQ(f.Selection(), (std::vector<int16_t>{2, 4}));
  f.list.Forget();
  f.logic.Update();
  EXPECT_EQ(f.list.Of(PaintOp::Kind::Draw, "picCheck").size(), 2u);
  // The empty box is drawn for all five rows, the check mark in addition for the two checked ones.
  EXPECT_EQ(f.list.Of(PaintOp::Kind::Draw, "picUnCheck").size(), 5u);
  EXPECT_EQ(f.logic.TextLeft(), 195 + 30);
}

TEST(FileListViewLogic, BarsAndThumbMinimums) {
  Files f;
  f.Fill(300, std::string(600, 'w'));  // 300 rows, each 4200 px wide
  ASSERT_TRUE(f.logic.ScrollVisible());
  ASSERT_TRUE(f.logic.HScrollVisible());
  // The minimum thumb length differs by direction: 200 twips vertically, 400 horizontally.
  EXPECT_EQ(f.logic.VBar().ThumbSize, 200);
  EXPECT_EQ(f.logic.HBar().ThumbSize, 400);
  EXPECT_EQ(f.logic.ContentHeight(), 300 * kH) << "32-bit: far beyond 32767 twips";
  for (int i = 0; i < 1000; ++i) f.logic.ArrowClick(true, +1);
  // The thumb at its end: the last row's bottom 90 twips below the list's bottom.
  EXPECT_EQ(f.logic.FirstRowTop() + 300 * kH, 2000 + 90);
  EXPECT_EQ(f.logic.VBarRect().h, 2000 - 270) << "shortened by the horizontal bar";
}

TEST(ScrollBar, DragMovesOnlyWithinTheTrack) {
  ScrollBarLogic bar(true, 210, 240, 200, {"picScrollBG", "picScrollBarTop", "picScrollBarMiddle",
                                           "picScrollBarGrip", "picScrollBarBottom"});
  PaintLog strip;
  bar.SetStripLength(2000);
  bar.Draw(strip, 2500, 2000);
  EXPECT_EQ(bar.ThumbSize, bar.TrackLength - 500);
  // The thumb starts at 210, so this grips it 10 twips from its top; moving to 320 then shifts it
  // by 100.
  bar.Press(210 + 10);  // inside the thumb
  ASSERT_TRUE(bar.ThumbDragging);
  EXPECT_TRUE(bar.Move(210 + 110));
  EXPECT_EQ(bar.ThumbTop, 100);
  // 890 twips is beyond the 500 of free travel. The move is dropped, not clamped, so the thumb
  // stays at 100 instead of jumping to the end.
  EXPECT_FALSE(bar.Move(210 + 900)) << "past the end: ignored";
  EXPECT_EQ(bar.ThumbTop, 100);
  bar.Release();
  EXPECT_FALSE(bar.Move(210 + 50));
  EXPECT_EQ(RowAtDistance(233, 240), 1) << "0.97 rounds to one decimal, 1.0";
  // A point above the first row counts as row 0.
  EXPECT_EQ(RowAtDistance(-10, 240), 0);
}

}  // namespace
