// The editing window's mouse handling over a real document: selection, edges, zoom, pan and pen.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "CoreFixture.h"
#include "editor/core/Guides.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/FakeTimers.h"

namespace {

using namespace editor::core;
using editor::editwindow::PointerKind;
using editor::editwindow::WaveEditorModel;

// Stands in for the window's drawing side and keeps what the model asks it to draw, in order, so
// tests can check feedback without a screen. The edge flags hold only the latest state, and the
// three empty overrides drop calls that no test here looks at.
struct RecordingPictures : editor::editwindow::EditPictures {
  std::vector<std::tuple<int, int, int>> bands;
  std::vector<std::tuple<int, int, int>> dots;
  std::vector<std::pair<int32_t, int32_t>> dragShown;
  std::vector<std::tuple<int, int, int>> zoomMarks;
  bool startGrabbed = false, endGrabbed = false;
  void ShowDragBand(int k, int xa, int xb) override { bands.emplace_back(k, xa, xb); }
  void ShowDragSelection(int32_t s, int32_t e) override { dragShown.emplace_back(s, e); }
  void PaintPenDot(int k, int x, int y) override { dots.emplace_back(k, x, y); }
  void PaintZoomMark(int k, int x, int y) override { zoomMarks.emplace_back(k, x, y); }
  void SetEdgeLinesGrabbed(bool start, bool grabbed) override { (start ? startGrabbed : endGrabbed) = grabbed; }
  void MoveEdgeLines(bool, double) override {}
  void SetPointer(PointerKind) override {}
  void SetBusy(bool) override {}
};

// A shown slot of N samples with one pixel per sample from sample 1, zero line at y 100 and one
// pixel per level unit; the wait after a press is fired at once.
class EditWindowMouse : public qvtest::CoreTest {
 protected:
  EditWindowMouse() { Show(NewSlot(100000)); }
  // Pixel x shows sample x + 1, so a click at 99 means sample 100. A level is 100 minus y, since y
  // grows downwards. Mode fields belong to the slot and must be set again after showing another
  // one.
  void Show(int32_t no) {
    VisibleMonkNo = CurrentMonkNo = no;
    MonkSlot& s = Slot(no);
    s.ViewStart = 1;
    s.ViewLength = 1000;
    s.PixelsPerSample = 1;
    s.AmplitudeScale = 1;
    s.WaveCenterY = 100;
    s.BothChannelsSelected = true;
    s.SelectedChannel = 1;
  }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  // Ends the wait after the press by hand; otherwise the model would ignore the moves that follow.
  // The button defaults to 1, and index is the channel picture, 1 or 2.
  void Press(double x, int button = 1, int index = 1, double y = 100) {
    model.MouseDown(index, button, x, y);
    model.MouseMoveWaitTimer->SetEnabled(false);
    model.MouseMoveWait = false;
  }
  void Click(double x, int index = 1) {
    Press(x, 1, index);
    model.MouseUp(index, x, 100);
  }
  // Sends a single move and releases at the same pixel, the least that counts as a drag and not a
  // click.
  void Drag(double from, double to, int index = 1) {
    Press(from, 1, index);
    model.MouseMove(index, to, 100);
    model.MouseUp(index, to, 100);
  }
  // Counts over the whole log, which the fixture does not clear between steps.
  int Redraws() const { return static_cast<int>(std::count(core.log.begin(), core.log.end(), "RedrawWaveWindow")); }
  std::pair<int32_t, int32_t> Sel() { return {Shown().SelectionStart, Shown().SelectionEnd}; }

  RecordingPictures pictures;
  WaveEditorModel model{pictures};
};

// The first click leaves sub-mode 1, which waits for the other end; the second completes the range
// and returns to 0.
TEST_F(EditWindowMouse, AClickSetsAPointAndASecondClickARange) {
  Click(99);
  EXPECT_EQ(Sel(), std::make_pair(100, 100));
  EXPECT_EQ(Shown().MouseSubMode, 1);
  Click(199);
  EXPECT_EQ(Sel(), std::make_pair(100, 200));
  EXPECT_EQ(Shown().MouseSubMode, 0);
}

// The second click names the same sample, so there is no range to make and the point stays.
TEST_F(EditWindowMouse, ASecondClickAtThePointChangesNothing) {
  Click(99);
  Click(99);
  EXPECT_EQ(Sel(), std::make_pair(100, 100));
}

// Sample 301 lies at x 300, so 299 and 301 are one pixel off and 298 and 302 are two. Sub-mode 9
// is the edge drag and 1 a new selection.
TEST_F(EditWindowMouse, APressWithinOnePixelOfAnEdgeGrabsItTwoPixelsStartsANewSelection) {
  struct Case {
    double x;
    bool grabs;
  };
  for (const Case c : {Case{298, false}, Case{299, true}, Case{301, true}, Case{302, false}}) {
    SCOPED_TRACE(c.x);
    // Set again for each case, because the release of the case before has changed the selection
    // and the sub-mode.
    Shown().SelectionStart = 301;
    Shown().SelectionEnd = 600;
    Shown().MouseSubMode = 0;
    Press(c.x);
    EXPECT_EQ(Shown().MouseSubMode, c.grabs ? 9 : 1);
    EXPECT_EQ(model.DraggingStartEdge, c.grabs);
    // No move was sent before this release. A grabbed edge still follows to sample 450, but a new
    // selection counts as a click and stays at the press sample, for example 299 for x 298.
    model.MouseUp(1, 449, 100);
    EXPECT_EQ(Sel(), c.grabs ? std::make_pair(450, 600) : std::make_pair(static_cast<int32_t>(c.x) + 1,
                                                                        static_cast<int32_t>(c.x) + 1));
    // The grabbed look must be gone after the release, whether or not the edge was taken.
    EXPECT_FALSE(pictures.startGrabbed);
  }
}

// The start edge is dropped at sample 800, past the end at 600. The old end becomes the start, so
// start never exceeds end.
TEST_F(EditWindowMouse, DraggingTheStartEdgePastTheEndSwapsThem) {
  Shown().SelectionStart = 301;
  Shown().SelectionEnd = 600;
  Drag(300, 799);
  EXPECT_EQ(Sel(), std::make_pair(600, 800));
}

// The press is at sample 500 and the release lies 300 pixels left of the picture, so the moving
// end stops at sample 1 and the band at x 0.
TEST_F(EditWindowMouse, ADragPastTheLeftEdgeSelectsFromTheFirstSample) {
  Drag(499, -300);
  EXPECT_EQ(Sel(), std::make_pair(1, 500));
  // One band is drawn per channel picture, so the last two entries belong to the last move. The
  // size check comes first because size() - 2 would wrap round on a shorter list.
  ASSERT_GE(pictures.bands.size(), 2u);  // both channels are selected
  EXPECT_EQ(pictures.bands[pictures.bands.size() - 2], std::make_tuple(1, 0, 499));
  EXPECT_EQ(pictures.bands.back(), std::make_tuple(2, 0, 499));
  EXPECT_EQ(pictures.dragShown.back(), std::make_pair(1, 500));
}

// Going out to 800 and back leaves no length. Unlike a plain click, which would set a point at
// sample 700, this keeps the range from 10 to 20.
TEST_F(EditWindowMouse, ADragReturningToThePressSampleKeepsTheOldSelection) {
  Shown().SelectionStart = 10;
  Shown().SelectionEnd = 20;
  Press(699);
  model.MouseMove(1, 800, 100);
  model.MouseMove(1, 699, 100);
  model.MouseUp(1, 699, 100);
  EXPECT_EQ(Sel(), std::make_pair(10, 20));
}

// During the drag only the light band is drawn; the costly redraw of the wave waits for the
// release.
TEST_F(EditWindowMouse, MovesDuringADragNeverRedrawAndTheReleaseRedrawsOnce) {
  Press(100);
  for (int x = 110; x < 300; x += 10) model.MouseMove(1, x, 100);
  EXPECT_EQ(Redraws(), 0);
  model.MouseUp(1, 300, 100);
  EXPECT_EQ(Redraws(), 1);
  EXPECT_EQ(Sel(), std::make_pair(101, 301));
}

TEST_F(EditWindowMouse, MovesDuringTheWaitAfterAPressAreIgnored) {
  // Calls the model directly, since the Press helper would end the wait that is under test.
  model.MouseDown(1, 1, 100, 100);
  model.MouseMove(1, 400, 100);
  EXPECT_FALSE(model.MouseMoved);
  // Fire must report success, which shows that the press did start the timer; after it the same
  // move is accepted.
  ASSERT_TRUE(static_cast<qvtest::FakeTimer*>(model.MouseMoveWaitTimer.get())->Fire());
  model.MouseMove(1, 400, 100);
  EXPECT_TRUE(model.MouseMoved);
}

// In sub-modes 2 and 3 the press alone sets the edge. With nothing selected, the missing end comes
// from the file: 100000 for the start edge, 1 for the end edge.
TEST_F(EditWindowMouse, SelectStartAndSelectEndWithoutSelectionReachTheFileEnds) {
  Shown().MouseSubMode = 2;
  Press(499);
  EXPECT_EQ(Sel(), std::make_pair(500, 100000));
  // Zero at both ends stands for no selection, as sample numbers start at 1.
  Shown().SelectionStart = Shown().SelectionEnd = 0;
  Shown().MouseSubMode = 3;
  Press(499);
  EXPECT_EQ(Sel(), std::make_pair(1, 500));
  EXPECT_EQ(Shown().MouseSubMode, 0);
}

// The first click of a new selection discards the old range at once, so the user is shown a hint
// about it.
TEST_F(EditWindowMouse, AClickOverARangeLeavesAPointAndShowsTheHint) {
  Shown().SelectionStart = 10;
  Shown().SelectionEnd = 20;
  Click(499);
  EXPECT_EQ(Sel(), std::make_pair(500, 500));
  ASSERT_FALSE(core.guides->shown.empty());
  EXPECT_NE(core.guides->shown.back().GuideLbl.find("will clear previous selection"), std::string::npos);
}

// Of the listed pairs only mode 0 with sub-mode 1 selects the whole file. Edge setting, the pen,
// edge dragging, zoom and pan must not lose the selection through a quick second click.
TEST_F(EditWindowMouse, ADoubleClickSelectsAllOnlyWhenSelecting) {
  for (const auto& [mode, sub, selects] : {std::tuple{0, 1, true}, {0, 2, false}, {0, 3, false},
                                          {0, 7, false}, {0, 9, false}, {4, 0, false}, {6, 0, false},
                                          {8, 0, false}}) {
    SCOPED_TRACE(testing::Message() << mode << "/" << sub);
    Shown().SelectionStart = Shown().SelectionEnd = 5;
    Shown().MouseMode = mode;
    Shown().MouseSubMode = sub;
    model.DblClick(2);
    EXPECT_EQ(Sel(), selects ? std::make_pair(1, 100000) : std::make_pair(5, 5));
  }
}

TEST_F(EditWindowMouse, APressOnTheOtherChannelSelectsItFirst) {
  Shown().BothChannelsSelected = false;
  Click(10, 2);
  EXPECT_EQ(Shown().SelectedChannel, 2);
  EXPECT_NE(std::find(core.log.begin(), core.log.end(), "MainMenuSetForSelSingleOrBothChan"), core.log.end());
}

// With no slot shown, Shown() reads slot 0, so the expected zeros also prove that nothing was
// written there.
TEST_F(EditWindowMouse, EmptyFileOrNoShownSlotIgnoresTheMouse) {
  VisibleMonkNo = 0;
  Click(10);
  model.DblClick(1);
  EXPECT_EQ(Sel(), std::make_pair(0, 0));
  EXPECT_EQ(Redraws(), 0);
}

// --- Zoom and pan -------------------------------------------------------------------------------

TEST_F(EditWindowMouse, ZoomAtAClick) {
  // The view starts ten samples before clickSample and the press is at x 10, so the click falls on
  // that sample.
  struct Case {
    int button;
    int32_t viewLength, clickSample, length, start;
  };
  // Button 1 narrows the view to 0.6 of its length and button 2 widens it by the same factor,
  // centred on the click: 100 becomes 60 from 1000 - 30 = 970, or 167 from 916.5, rounded to 916.
  // A length of 21 still shrinks to 13, while 20 stays as it is.
  for (const Case c : {Case{1, 21, 11, 13, 4}, Case{1, 20, 11, 20, 1}, Case{1, 100, 1000, 60, 970},
                       Case{2, 100, 1000, 167, 916}}) {
    SCOPED_TRACE(c.viewLength);
    Shown().MouseMode = 6;
    Shown().ViewLength = c.viewLength;
    Shown().ViewStart = c.clickSample - 10;
    Press(10, c.button);
    EXPECT_EQ(Shown().ViewLength, c.length);
    EXPECT_EQ(Shown().ViewStart, c.start);
    // The mode stays on, so further clicks go on zooming.
    EXPECT_EQ(Shown().MouseMode, 6);
  }
}

TEST_F(EditWindowMouse, ZoomByTwoCorners) {
  Shown().MouseMode = 4;
  Press(699, 1, 1, 40);
  EXPECT_EQ(Shown().MouseMode, 5);
  // The mark's corner is offset from the press by 10 pixels left and 14 up: 699 - 10 = 689 and 40
  // - 14 = 26.
  EXPECT_EQ(pictures.zoomMarks.back(), std::make_tuple(1, 689, 26));
  // The second corner lies left of the first, so the two are put in order: samples 200 and 700
  // give a start of 200 and a length of 700 - 200 = 500.
  Press(199);
  EXPECT_EQ(Shown().ViewStart, 200);
  EXPECT_EQ(Shown().ViewLength, 500);
  EXPECT_EQ(Shown().MouseMode, 0);
  EXPECT_EQ(Sel(), std::make_pair(0, 0));
}

// Panning does not add to the view history, so a drag leaves no trail of steps to go back through.
TEST_F(EditWindowMouse, PanStopsAtBothEndsOfTheFileAndKeepsTheMode) {
  Shown().MouseMode = 8;
  const int32_t history = Shown().ViewHistoryIndex;
  Press(100);
  model.MouseMove(1, 300, 100);  // dragged right at the start of the file
  EXPECT_EQ(Shown().ViewStart, 1);
  model.MouseUp(1, 300, 100);
  // The view ends 100 samples short of the limit, so a drag of 500 pixels must stop at a start of
  // 99000.
  Shown().ViewStart = 98900;
  Press(500);
  model.MouseMove(1, 0, 100);  // dragged left near the end of the file
  EXPECT_EQ(Shown().ViewStart + Shown().ViewLength, 100000);
  model.MouseUp(1, 0, 100);
  EXPECT_EQ(Shown().MouseMode, 8);
  EXPECT_EQ(Shown().ViewHistoryIndex, history);
}

// --- Pen ------------------------------------------------------------------------------------------

class EditWindowPen : public EditWindowMouse {
 protected:
  // Sub-mode 7 is the pen. Pixel x now shows sample 100 + x, with levels still counted up from y
  // 100.
  EditWindowPen() {
    Shown().MouseSubMode = 7;
    Shown().ViewStart = 100;  // sample 100 at x 0
  }
  int16_t Left(int32_t p) { return Shown().FileMemo->WaveL(p); }
  int16_t Right(int32_t p) { return Shown().FileMemo->WaveR(p); }
};

// Only two points are given, at samples 100 and 104; the samples between are filled in on a
// straight line, 100 levels apart.
TEST_F(EditWindowPen, AStrokeWritesTheLineAsOneUndoStep) {
  auto& doc = *Shown().FileMemo;
  const int32_t before = doc.UnDoListNo();
  Press(0, 1, 1, 100);             // level 0 at sample 100
  model.MouseMove(1, 4, 100 - 400);  // level 400 at sample 104
  model.MouseUp(1, 4, 100 - 400);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(Left(100 + i), i * 100);
  // Both channels are selected, yet the stroke in the first picture leaves the right channel
  // alone.
  EXPECT_EQ(Right(102), 0);
  ASSERT_GT(doc.UnDoListNo(), before);
  EXPECT_EQ(doc.UndoEntry(doc.UnDoListNo()).UndoName, "Draw - with mouse");
  // A single undo must take back all five samples, so the stroke may not be stored point by point.
  doc.Undo();
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(Left(100 + i), 0);
}

// The moves ask for levels near plus and minus 100000. The lower limit for 16 bits is -32767, not
// -32768.
TEST_F(EditWindowPen, LevelsBeyondThePictureAreClampedToTheFormat) {
  Press(0);
  model.MouseMove(1, 1, -100000);
  model.MouseMove(1, 2, 100000);
  model.MouseUp(1, 2, 100000);
  EXPECT_EQ(Left(101), 32767);
  EXPECT_EQ(Left(102), -32767);
}

TEST_F(EditWindowPen, EightBitFilesClampToTheirOwnRange) {
  const int32_t no = NewSlot(5000);
  // The bit depth is set before the stroke, because the limits come from the file: 127 and -128
  // here, so unlike 16 bits the lowest value is allowed.
  Slot(no).FileMemo->WavFmtBits = 8;
  Show(no);
  // The fixture set the pen on the first slot only. This one also starts its view at sample 1, so
  // x 11 is sample 12.
  Shown().MouseSubMode = 7;
  Press(10);
  model.MouseMove(1, 11, -100000);
  model.MouseMove(1, 12, 100000);
  model.MouseUp(1, 12, 100000);
  EXPECT_EQ(Left(12), 127);
  EXPECT_EQ(Left(13), -128);
}

TEST_F(EditWindowPen, DrawingOnTheRightPictureChangesTheRightChannelOnly) {
  Press(5, 1, 2, 100 - 1000);
  model.MouseUp(2, 5, 100 - 1000);
  EXPECT_EQ(Right(105), 1000);
  EXPECT_EQ(Left(105), 0);
}

// A press and release without a move still draws one sample, and its neighbour stays 0.
TEST_F(EditWindowPen, AClickWithoutMovingWritesOneSampleAndPointsOutsideTheViewNone) {
  Press(3, 1, 1, 100 - 77);
  model.MouseUp(1, 3, 100 - 77);
  EXPECT_EQ(Left(103), 77);
  EXPECT_EQ(Left(104), 0);
  const int32_t undo = Shown().FileMemo->UnDoListNo();
  Shown().ViewStart = 5000;  // the stroke below lies before the view
  model.PenSamples.clear();
  // This maps to sample 5000 - 4000 = 1000, which is inside the file but left of the view, so
  // nothing is written and no undo step appears.
  Press(-4000);
  model.MouseUp(1, -4000, 100);
  EXPECT_EQ(Shown().FileMemo->UnDoListNo(), undo);
}

// --- Pointer ------------------------------------------------------------------------------------

TEST_F(EditWindowMouse, PointerFollowsTheMode) {
  double random = 0.5;
  // Captures the local by reference, so that each later assignment decides the next draw.
  model.Random = [&] { return random; };
  Shown().MouseSubMode = 0;
  model.ResetMousePtrIcon();
  EXPECT_EQ(model.Pointer(), PointerKind::Crosshair);
  EXPECT_EQ(model.MouseLineColor(), 0x00CCCCu);
  EXPECT_TRUE(Shown().MouseLineOn);
  Shown().MouseSubMode = 1;
  model.ResetMousePtrIcon();
  EXPECT_EQ(model.MouseLineColor(), 0xFF9900u);
  Shown().MouseMode = 8;
  model.ResetMousePtrIcon();
  EXPECT_EQ(model.Pointer(), PointerKind::Pan);
  EXPECT_EQ(Shown().PointerShown, 8);
  // The mouse line goes off while panning, having been on for selecting.
  EXPECT_FALSE(Shown().MouseLineOn);
  Shown().MouseMode = 0;
  Shown().MouseSubMode = 2;
  const size_t tips = core.guides->shown.size();
  random = 0.05;
  // Pins the limit of the chance for a tip: a draw of exactly 0.05 shows none, while 0.049 shows
  // one.
  model.ResetMousePtrIcon();
  EXPECT_EQ(core.guides->shown.size(), tips);
  random = 0.049;
  model.ResetMousePtrIcon();
  EXPECT_EQ(core.guides->shown.size(), tips + 1);
  EXPECT_EQ(model.Pointer(), PointerKind::SelStart);
}

TEST_F(EditWindowMouse, ThePointerOverAChannelPictureShowsTheBandLevelsOfItsSampleAndChannel) {
  model.MouseMove(2, 249, 100);
  Press(400);
  // Set by hand, because the Press helper has just cleared it. Selecting ignores moves during the
  // wait, but the level display must still follow the pointer.
  model.MouseMoveWait = true;  // also while a press waits
  model.MouseMove(1, 499, 100);
  // Pairs of sample and channel, one for each move; the press in between adds none.
  const std::vector<std::pair<int32_t, int32_t>> expected{{250, 2}, {500, 1}};
  EXPECT_EQ(core.display->bandLevelsAt, expected);
}

}  // namespace
