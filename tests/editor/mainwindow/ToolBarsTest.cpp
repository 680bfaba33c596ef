// The tool bars' registry, layout, hit test, heights and state refresh; the speed pointers; the
// record lock's menu table and grey; over the real settings file and a recording picture manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/mainwindow/RecordLock.h"
#include "editor/mainwindow/SpeedPointers.h"
#include "editor/mainwindow/ToolBars.h"
#include "fakes/RecorderFakes.h"
#include "fakes/ToolImgFakes.h"

namespace {

using editor::mainwindow::ToolBars;
using editor::mainwindow::ToolBarSpanRec;

// The frame's surface, logging what the layout paints.
struct LoggingSurface : editor::mainwindow::ToolBarSurface {
  // Entries stay in painting order and in pixels, and the layout tests search them by exact text,
  // so a change of format here breaks those searches.
  std::vector<std::string> log;
  void ClearBar(int32_t bar) override { log.push_back("Clear " + std::to_string(bar)); }
  void FillBox(int32_t bar, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    log.push_back("Box " + std::to_string(bar) + " " + std::to_string(x1) + "," + std::to_string(y1) + "-" +
                  std::to_string(x2) + "," + std::to_string(y2));
  }
  void PaintFoldArrow(int32_t bar, bool folded, int32_t x, int32_t y) override {
    log.push_back(std::string(folded ? "Folded " : "Open ") + std::to_string(bar) + " " + std::to_string(x) + "," +
                  std::to_string(y));
  }
};

// The bars read their width through a callback at 15 twips to the pixel, so a test sets widthPx
// and lays out again. The surface is declared before the bars and thus outlives them, as they keep
// a pointer to it.
class Bars : public qvtest::CoreTest {
 protected:
  Bars() {
    bars.ScaleWidthTwips = [this] { return widthPx * 15.0; };
    bars.Surface = &surface;
    img.fake->SetToolButtonSize(2);
  }
  // The groups are set up first because that reads the stored fold states, and the layout then
  // places buttons according to them. Size 2 is the big picture set, 1 the small one.
  void Layout(int32_t wp, int32_t size = 2) {
    widthPx = wp;
    img.fake->SetToolButtonSize(size);
    bars.Registry.InitToolButtonGroups();
    bars.BuildToolBars();
  }
  std::pair<int32_t, int32_t> At(int32_t bar, float x, float y) const {
    // Starting from -1 shows that a miss really writes 0, 0 and does not just leave the arguments
    // alone.
    int32_t g = -1, b = -1;
    bars.ToolButtonAtPoint(bar, x, y, g, b);
    return {g, b};
  }
  qvtest::ScopedToolImg img;
  LoggingSurface surface;
  ToolBars bars;
  double widthPx = 1202;
};

TEST_F(Bars, TheRegistryHoldsTwelveGroupsOfNinetySixButtonsWithFourFoldedByDefault) {
  bars.Registry.InitToolButtonGroups();
  // Groups 1 to 8 put 62 buttons on bar 1 and groups 9 to 12 put 34 on bar 2, which gives the
  // total of 96.
  const std::vector<int32_t> counts = {9, 15, 7, 5, 9, 6, 8, 3, 8, 6, 11, 9};
  for (int32_t g = 1; g <= 12; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(bars.Registry.Group(g).ButtonCount(), counts[static_cast<size_t>(g - 1)]);
    EXPECT_EQ(bars.Registry.Group(g).Visible, g < 4 || g > 7);
    EXPECT_EQ(bars.Registry.Group(g).Bar, g <= 8 ? 1 : 2);
  }
  EXPECT_EQ(bars.Registry.ButtonTotal(), 96);
  EXPECT_EQ(bars.Registry.Button(10, 1).Name, "Play U - Turn");
  EXPECT_EQ(bars.Registry.Button(2, 15).Name, "Edit Paste New");
  int32_t g = 0, k = 0;
  bars.Registry.GetGrpNoAndBtnIndexByName("Play Speed", g, k);
  EXPECT_EQ(std::make_pair(g, k), std::make_pair(10, 6));
  // g and k still hold 10 and 6 from the lookup before, so the zeros prove that an unknown name
  // overwrites both.
  bars.Registry.GetGrpNoAndBtnIndexByName("No Such Button", g, k);
  EXPECT_EQ(std::make_pair(g, k), std::make_pair(0, 0));
}

TEST_F(Bars, StoredFoldValuesOtherThanOneFoldAGroupAndAMissingKeyTakesItsDefault) {
  // Group 2 is unfolded by default and group 5 folded, so each value is tried against both
  // defaults. A leading blank does not matter: " 1" unfolds like "1".
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"abc", false}, {"2", false}, {" 1", true}};
  for (const auto& [value, unfolded] : cases) {
    SCOPED_TRACE(value);
    editor::core::SetIniValue("ToolButton", "GroupVisible2", value);
    editor::core::SetIniValue("ToolButton", "GroupVisible5", value);
    bars.Registry.InitToolButtonGroups();
    EXPECT_EQ(bars.Registry.Group(2).Visible, unfolded);
    EXPECT_EQ(bars.Registry.Group(5).Visible, unfolded);
    EXPECT_FALSE(bars.Registry.Group(4).Visible);  // still missing: folded by default
    EXPECT_TRUE(bars.Registry.Group(3).Visible);
  }
}

TEST_F(Bars, TheBigSetFillsBarOneInOneRowAt1202PixelsAndWrapsTheLastToolsButtonAt1201) {
  // Groups 1, 2, 3 and 8 show 34 buttons of 33 pixels, and all eight groups have an arrow of 10:
  // 1122 + 80 = 1202, the narrowest width that holds one row.
  Layout(1202);
  ASSERT_EQ(bars.HitRows[1].size(), 1u);
  const auto& row = bars.HitRows[1][0];
  EXPECT_EQ(row.Top, 2);
  EXPECT_EQ(row.Bottom, 25);
  EXPECT_EQ(row.Spans.front(), (ToolBarSpanRec{2, 9, 1, 0}));
  EXPECT_EQ(row.Spans[1], (ToolBarSpanRec{11, 42, 1, 1}));
  // Eight arrows and 33 earlier buttons come before it: 1 + 80 + 33 × 33 = 1170.
  EXPECT_EQ(row.Spans.back(), (ToolBarSpanRec{1170, 1201, 8, 3}));
  // The last button's frame ends on column 1202, its picture is painted where its span begins.
  EXPECT_NE(std::find(surface.log.begin(), surface.log.end(), "Box 1 1169,1-1202,26"), surface.log.end());
  // The last picture painted is the last button of group 12, so bar 2 is painted after bar 1.
  EXPECT_EQ(img.fake->paints.back(), "Paint(12,9)");
  // Row and Span count from 1, while HitRows and Spans are indexed from 0.
  EXPECT_EQ(bars.Registry.Button(8, 3).Row, 1);
  EXPECT_EQ(bars.Registry.Button(8, 3).Span, static_cast<int32_t>(row.Spans.size()));
  // Folded groups: their arrow one pixel lower, 10 pixels apiece.
  EXPECT_NE(std::find(surface.log.begin(), surface.log.end(), "Folded 1 1055,2"), surface.log.end());
  EXPECT_NE(std::find(surface.log.begin(), surface.log.end(), "Open 1 2,1"), surface.log.end());

  Layout(1201);
  ASSERT_EQ(bars.HitRows[1].size(), 2u);
  // One row step of 27 pixels below the first top: 2 + 27 = 29. The wrapped button starts the row
  // alone at column 1, without repeating its group's arrow.
  EXPECT_EQ(bars.HitRows[1][1].Top, 29);
  EXPECT_EQ(bars.HitRows[1][1].Spans.front(), (ToolBarSpanRec{1, 32, 8, 3}));
}

TEST_F(Bars, TheHitTestFindsArrowsAndButtonsAndNothingBetween) {
  Layout(1202);
  struct Case {
    int32_t bar;
    float x, y;
    std::pair<int32_t, int32_t> hit;
  };
  // Both edges of a span belong to it: 11 and 42 hit the first button, 43 is the gap and 44 starts
  // the next. Rows 1 and 26 lie just outside the first row, and bars 0 and 3 do not exist, so all
  // of these give 0, 0.
  const Case cases[] = {
      {1, 2, 2, {1, 0}},     {1, 9, 25, {1, 0}},    {1, 11, 10, {1, 1}},   {1, 42, 10, {1, 1}},
      {1, 43, 10, {0, 0}},   {1, 44, 10, {1, 2}},   {1, 1201, 10, {8, 3}}, {1, 1202, 10, {0, 0}},
      {1, 11, 1, {0, 0}},    {1, 11, 26, {0, 0}},   {3, 11, 10, {0, 0}},   {0, 11, 10, {0, 0}},
      {2, 2, 10, {9, 0}},    {2, 11, 10, {9, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bar) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(At(c.bar, c.x, c.y), c.hit);
  }
  // Bar 2's first rows end at 500 pixels here (1202 − 915 is less): its rows lie 27 apart.
  for (const auto& row : bars.HitRows[2]) EXPECT_LE(row.Spans.back().Right, 500);
  // Row 27 falls between the first row's bottom at 25 and the second's top at 29.
  EXPECT_EQ(At(2, 11, 27), std::make_pair(0, 0));
  EXPECT_EQ(At(2, 2, 29), std::make_pair(bars.HitRows[2][1].Spans.front().Group, bars.HitRows[2][1].Spans.front().Button));
}

TEST_F(Bars, ANarrowWindowStillFillsRowsToFiveHundredPixels) {
  Layout(300);
  ASSERT_EQ(bars.HitRows[1].size(), 3u);
  // Two arrows and 14 buttons fit: 1 + 20 + 13 × 33 + 31 = 481. A fifteenth would end at 514.
  EXPECT_EQ(bars.HitRows[1][0].Spans.back().Right, 481);  // the next Edit button would end past 500
  for (const auto& row : bars.HitRows[1]) EXPECT_LE(row.Spans.back().Right, 500);
  // Every unfolded button of bar 1 is placed: 9 + 15 + 7 + 3 buttons and 8 arrows.
  size_t spans = 0;
  for (const auto& row : bars.HitRows[1]) spans += row.Spans.size();
  EXPECT_EQ(spans, 34u + 8u);
}

TEST_F(Bars, BarHeightsFollowTheRowCountsUpToThreeAndAHalfRows) {
  img.fake->SetToolButtonSize(1);
  bars.Registry.InitToolButtonGroups();
  struct Case {
    int32_t wp;
    int32_t rows;
    int32_t twips;
  };
  // Groups of bar 1 unfolded in full take 8 arrows and 62 buttons of 25 pixels.
  for (int32_t g = 1; g <= 8; ++g) bars.Registry.Group(g).Visible = true;
  // A row of the small set is 21 pixels, or 315 twips. Four rows are held to three and a half,
  // 1102.5, which becomes 1102; below, 3.5 × 405 = 1417.5 becomes 1418. Halves thus go to the even
  // number.
  const Case cases[] = {{1800, 1, 315}, {900, 2, 630}, {620, 3, 945}, {500, 4, 1102}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wp);
    widthPx = c.wp;
    bars.ArrangeDisplayPanels();
    bars.BuildToolBars();
    EXPECT_EQ(static_cast<int32_t>(bars.HitRows[1].size()), c.rows);
    EXPECT_EQ(bars.BarHeightTwips[1], c.twips);
  }
  // The same height again is no change; the big set's five rows give 3.5 rows of 27 pixels.
  EXPECT_FALSE(bars.ArrangeDisplayPanels());
  img.fake->SetToolButtonSize(2);
  widthPx = 500;
  // The return value tells whether a bar height changed, here from 1102 to 1418 twips.
  EXPECT_TRUE(bars.ArrangeDisplayPanels());
  bars.BuildToolBars();
  EXPECT_EQ(bars.HitRows[1].size(), 5u);
  EXPECT_EQ(bars.BarHeightTwips[1], 1418);
  // Rows below the shown three and a half are still hit-testable.
  EXPECT_EQ(At(1, static_cast<float>(bars.HitRows[1][4].Spans.front().Left), static_cast<float>(bars.HitRows[1][4].Top)).first,
            bars.HitRows[1][4].Spans.front().Group);
}

TEST_F(Bars, PanelsTakeTheirWidthsAndFoldingGroupTenHidesTheSpeedLabels) {
  Layout(1920);
  EXPECT_EQ(bars.Panels[1].Width, 39);
  EXPECT_EQ(bars.Panels[2].Width, 171);
  EXPECT_EQ(bars.Panels[4].Width, 171);
  EXPECT_TRUE(bars.SpeedLabelsVisible);
  // Panel 1 follows bar 1's last span; panels 2 to 4 sit side by side on bar 2.
  EXPECT_EQ(bars.Panels[1].Left, bars.HitRows[1][0].Spans.back().Right + 3);
  // A panel starts one pixel after the one before it: 171 + 1 = 172, and 8 + 1 = 9 once that panel
  // is folded.
  EXPECT_EQ(bars.Panels[3].Left, bars.Panels[2].Left + 172);
  // A hover is set up so that the zeros after the fold show it being dropped; the new layout may
  // have moved the button away.
  bars.HoveredGroup = 3;
  bars.HoveredButton = 2;
  editor::core::MenuItems menu;
  // The same call folds and unfolds: it flips the group, stores the new state and updates the
  // labels, with no separate BuildToolBars call.
  bars.FoldToolGroup(10, menu);
  EXPECT_FALSE(bars.SpeedLabelsVisible);
  EXPECT_EQ(Ini("ToolButton", "GroupVisible10"), "0");
  EXPECT_EQ(bars.HoveredGroup, 0);
  EXPECT_EQ(bars.HoveredButton, 0);
  bars.FoldToolGroup(10, menu);
  EXPECT_TRUE(bars.SpeedLabelsVisible);
  EXPECT_EQ(Ini("ToolButton", "GroupVisible10"), "1");

  bars.FoldDisplayPanel(3, menu);
  EXPECT_EQ(Ini("ToolButton", "DisplayVisible3"), "0");
  EXPECT_EQ(bars.Panels[3].Width, 8);
  EXPECT_TRUE(bars.Panels[3].Folded);
  EXPECT_EQ(bars.Panels[4].Left, bars.Panels[3].Left + 9);
  bars.FoldDisplayPanel(3, menu);
  EXPECT_EQ(Ini("ToolButton", "DisplayVisible3"), "1");
  EXPECT_EQ(bars.Panels[3].Width, 171);
  // A stored "abc" folds a panel.
  editor::core::SetIniValue("ToolButton", "DisplayVisible1", "abc");
  // A panel's stored state is picked up by BuildToolBars itself, without InitToolButtonGroups.
  bars.BuildToolBars();
  EXPECT_EQ(bars.Panels[1].Width, 8);
}

TEST_F(Bars, RefreshFollowsUndoDrawPlayRangeLoopAndGear) {
  Layout(1202);
  struct Case {
    float gear;
    const char* coarse;
    const char* fine;
  };
  // A factor shows on one of the two pictures at most, and the other goes back to its neutral 1 or
  // 100. 2.5 matches neither set, so both are neutral, as for 1.0.
  const Case cases[] = {{0.5f, "Play Gear5", "Play Gear100"},  {0.7f, "Play Gear1", "Play Gear70"},
                        {1.1f, "Play Gear1", "Play Gear110"},  {2.5f, "Play Gear1", "Play Gear100"},
                        {3.0f, "Play Gear3", "Play Gear100"},  {1.0f, "Play Gear1", "Play Gear100"}};
  editor::core::MenuItems menu;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gear);
    editor::core::GearFactor = c.gear;
    bars.RefreshToolButtons(menu);
    EXPECT_EQ(img.fake->State("Play Gear Change").Picture, c.coarse);
    EXPECT_EQ(img.fake->State("Play Gear FineChange").Picture, c.fine);
  }
  editor::core::GearFactor = 1.0f;
  editor::core::Settings().LoopOn = true;
  // The tool pictures follow the menu items: this one governs Edit Undo and "Draw_Mnu 2" governs
  // Draw Done, while the pencil stays enabled.
  menu["Undo_Mnu 1"].Enabled = false;
  menu["Draw_Mnu 2"].Enabled = false;
  // Only the coming refresh may be counted, since the loop below looks for Disable calls that must
  // not occur.
  img.fake->calls.clear();
  bars.RefreshToolButtons(menu);
  EXPECT_EQ(img.fake->State("Play Loop").Picture, "Play Loop On");
  EXPECT_FALSE(img.fake->State("Edit Undo").Enabled);
  EXPECT_TRUE(img.fake->State("Draw with Pencil").Enabled);
  EXPECT_FALSE(img.fake->State("Draw Done").Enabled);
  // No visible file: the play buttons are left as they are.
  for (const char* b : {"Play Replay", "Play Pause", "Play U - Turn"})
    EXPECT_EQ(std::count(img.fake->calls.begin(), img.fake->calls.end(), std::string("Disable(") + b + ")"), 0);
  editor::core::Settings().LoopOn = false;

  // The new file has no play range yet, which is enough to disable the play buttons; setting
  // RulerPlayStart and RulerPlayEnd further down enables them again.
  const int32_t no = NewSlot(1000);
  editor::core::VisibleMonkNo = no;
  auto& w = editor::core::MainWindow();
  bars.RefreshToolButtons(menu);
  for (const char* b : {"Play Replay", "Play Replay Reverse", "Play Pause", "Play Stop", "Play U - Turn"})
    EXPECT_FALSE(img.fake->State(b).Enabled) << b;
  for (int i : {4, 0, 5, 6, 9})
    EXPECT_EQ(w.picPlayCtrl[static_cast<size_t>(i)], "picPlayCtrlDis " + std::to_string(i));
  EXPECT_EQ(img.fake->State("Play Loop").Picture, "Play Loop Off");
  Slot(no).RulerPlayStart = 10;
  Slot(no).RulerPlayEnd = 200;
  bars.RefreshToolButtons(menu);
  EXPECT_TRUE(img.fake->State("Play Stop").Enabled);
  EXPECT_EQ(w.picPlayCtrl[6], "picPlayCtrl 6");
}

TEST_F(Bars, SpeedPointersMapSpeedsToPlacesAndBack) {
  editor::mainwindow::SpeedPointers p;
  auto& s = editor::core::Settings();
  // h is half the way the pointer can travel, (200 − 10) / 2 = 95, and is the place of speed 1.0.
  // Places are measured from the scale's left edge at 100.
  p.Sliders[1] = {100, 200, 0, 10};  // h = 95
  struct Place {
    float speed;
    double d;
  };
  // Speeds past either end are held there: 3.0 lands on 190 like 2.0, and 0.01 on 1 like 0.1. Only
  // the pointer is held, not the setting.
  for (const Place& c : {Place{0.1f, 1}, Place{1.0f, 95}, Place{2.0f, 190}, Place{0.85f, 80}, Place{3.0f, 190},
                         Place{0.01f, 1}}) {
    SCOPED_TRACE(c.speed);
    s.TempoFor = c.speed;
    p.PlaceSpeedPointer(1);
    EXPECT_EQ(p.Sliders[1].PointerLeft - p.Sliders[1].ScaleLeft, c.d);
    EXPECT_EQ(s.TempoFor, c.speed);  // the stored speed is left alone
  }
  struct Read {
    double d;
    float speed;
    const char* text;
  };
  for (const Read& c : {Read{0, 0.1f, "10%"}, Read{1, 0.1f, "10%"}, Read{95, 1.0f, "100%"}, Read{190, 2.0f, "200%"},
                        Read{80, 0.8478f, "85%"}}) {
    SCOPED_TRACE(c.d);
    p.Sliders[1].PointerLeft = 100 + c.d;
    // The call has two results: it returns the label and writes the speed, to TempoFor for slider
    // 1 and to TempoRev for slider 2.
    EXPECT_EQ(p.SpeedFromPointer(1), c.text);
    EXPECT_FLOAT_EQ(s.TempoFor, c.speed);
  }
  // 1.23456 is cut, not rounded, to four decimals; the label shows the nearest percentage.
  p.Sliders[2] = {0, 200010, 123456, 10};  // h = 100000
  EXPECT_EQ(p.SpeedFromPointer(2), "123%");
  EXPECT_EQ(s.TempoRev, 1.2345f);
  // Other selectors change nothing.
  s.TempoFor = 0.5f;
  // Neither 3 nor 0 names a slider, so the first call moves nothing and the second returns an
  // empty label without touching the speed.
  p.PlaceSpeedPointer(3);
  EXPECT_EQ(p.SpeedFromPointer(0), "");
  EXPECT_EQ(s.TempoFor, 0.5f);
}

TEST(RecordLockGrey, KeepsLightPartsLightAndGreysByMeanAndBrightest) {
  // The new level is halfway between the mean of the three channels and the brightest: for red (85
  // + 255) / 2 = 170. Where the channels are equal both are the same number, so white, black and
  // 149 come out unchanged.
  platform::image::Pixels p{5, 1, {0xFFFF0000u, 0xFFFFFFFFu, 0xFF000000u, 0xFF959595u, 0x80102030u}};
  editor::mainwindow::GreyPicture(p);
  EXPECT_EQ(p.argb[0], 0xFFAAAAAAu);  // (255, 0, 0) → 170
  EXPECT_EQ(p.argb[1], 0xFFFFFFFFu);
  EXPECT_EQ(p.argb[2], 0xFF000000u);
  EXPECT_EQ(p.argb[3], 0xFF959595u);  // (149, 149, 149) stays
  EXPECT_EQ(p.argb[4], 0x80282828u);  // mean 32, brightest 48 → 40; alpha kept
}

}  // namespace
