// The grid: hit test, brush and eraser drags, the drawing steps and the raised tune-picture edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/SongModel.h"
#include "composer/songwindow/GridDrawing.h"
#include "composer/songwindow/GridPainting.h"
#include "composer/songwindow/RaisedBevel.h"

namespace {
using namespace composer::songwindow;
using composer::engine::OpenSong;
using composer::engine::SongChanged;

// The picture stores' widths and heights as the window's pictures have them.
double StoreWidth(const std::string& name) {
  // Built once, on the first call. The run tests depend on the 40 px of TrackDrawnPic(4), the
  // picture track 3 is filled with. A name that is not listed has width 0.
  static const std::map<std::string, double> widths = {
      {"TrackBlankPic(0)", 250}, {"TrackBlankPic(1)", 1280}, {"TrackDrawnPic(0)", 40},
      {"TrackDrawnPic(1)", 129}, {"TrackDrawnPic(2)", 116},  {"TrackDrawnPic(3)", 123},
      {"TrackDrawnPic(4)", 40},  {"TrackDrawnPic(5)", 32},   {"TrackDrawnPic(6)", 46},
      {"TrackDrawnPic(7)", 42},  {"TrackDrawnPic(8)", 32},   {"TrackDrawnPic(9)", 40},
      {"TrackDrawnPic(10)", 36}, {"TimeSlide", 869},         {"DeleteButtonPic", 19},
      {"PlayPic", 32},           {"RecordButtonPic", 32}};
  auto it = widths.find(name);
  return it == widths.end() ? 0 : it->second;
}
double StoreHeight(const std::string& name) { return name == "TimeSlide" ? 17 : 32; }

// Sets up a new song with three tracks and a 900 by 400 px view that starts at slot 1. At 3 px a
// slot the view covers 300 slots. The view is kept apart from the song and has its own track
// count, so a test that changes one must change the other.
class GridTest : public qvtest::EngineTest {
 protected:
  GridTest() {
    composer::engine::NewSong();
    OpenSong.Tracks.resize(4);
    OpenSong.TrackCount = 3;
    // Slots count from 1 to 1280 and tracks from 1 to 3, so each vector has one spare element at
    // index 0.
    for (auto& t : OpenSong.Tracks) t.Slots.assign(1281, 0);
    // A tune of 16 steps repeats every 48 px on track 3, which is where the repeat ticks in the
    // drawing tests come from.
    OpenSong.Tracks[3].Tune.StepCount = 16;
    for (auto& t : OpenSong.Tracks) t.TrackWaveValid = true;
    OpenSong.SongWaveValid = true;
    SongChanged = false;
    view.TrackCount = 3;
    view.SlotsPerTrack = OpenSong.SlotsPerTrack;
    view.Width = 900;
    view.Height = 400;
  }
  std::vector<int32_t>& Slots(int t) { return OpenSong.Tracks[static_cast<size_t>(t)].Slots; }
  // Writes the slots directly, past the painter, so SongChanged and the valid flags stay
  // untouched. In these tests 0 is a slot that was never painted, 1 a painted one and 2 an erased
  // one.
  void Paint(int t, int from, int to, int value = 1) {
    for (int s = from; s <= to; ++s) Slots(t)[static_cast<size_t>(s)] = value;
  }
  // The slots From..To of track T that hold Value.
  bool All(int t, int from, int to, int value) {
    for (int s = from; s <= to; ++s)
      if (Slots(t)[static_cast<size_t>(s)] != value) return false;
    return true;
  }
  // A drag on track 1 from slot Down through the slots Moves (x of slot s is (s − 1) × 3).
  void Drag(int tool, int down, std::initializer_list<int> moves) {
    // y 30 lies in the first row, and the x values hold only while FirstVisibleSlot is 1. The
    // release ends the drag, so a second call starts with a new anchor slot.
    painter.Press(tool, true, (down - 1) * 3, 30, view);
    for (int s : moves) painter.Move(tool, (s - 1) * 3, view);
    painter.Release();
  }
  GridView view;
  GridPainter painter;
};

TEST_F(GridTest, HitTestFindsSlotsAndRows) {
  struct Case {
    double x, y;
    // The slot is x / 3 rounded to the nearest whole number, plus 1: x 4 gives 1.33, so slot 2,
    // and x 4.5 gives 1.5, so slot 3. Rows are 46 px high from y 20, so y 65 is still row 1 and y
    // 66 is row 2. The band above the rows reports row -1. A miss still reports its slot.
    bool hit;
    int row, slot;
  } cases[] = {
      {0, 30, true, 1, 1},    {1, 30, true, 1, 1},    {2, 30, true, 1, 2},  {4, 30, true, 1, 2},
      {4.5, 30, true, 1, 3},  {9, 17, true, -1, 4},   {9, 18, false, 0, 4}, {9, 19, false, 0, 4},
      {9, 20, true, 1, 4},    {9, 65, true, 1, 4},    {9, 66, true, 2, 4},  {9, 0, false, 0, 4},
      {9, 20 + 46 * 3, false, 4, 4},  // below the last track
      {900, 30, true, 1, 301},        // the last slot in view
      {904, 30, false, 1, 302},       // right of it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const GridHit h = GridHitTest(c.x, c.y, view);
    EXPECT_EQ(h.Hit, c.hit);
    EXPECT_EQ(h.Slot, c.slot);
    // A row of 0 in a case that misses means the row is not checked.
    if (c.hit || c.row != 0) EXPECT_EQ(h.Row, c.row);
  }
}

// Moving on to 20 paints 10 to 20, and coming back to 15 takes 16 to 20 away again. Slots taken
// back hold 2, not the 0 they had before the drag.
TEST_F(GridTest, BrushDragIsARubberBandFromTheMouseDownSlot) {
  Drag(kBrush, 10, {20, 15});
  EXPECT_TRUE(All(1, 10, 15, 1));
  EXPECT_TRUE(All(1, 16, 20, 2));
  EXPECT_TRUE(SongChanged);
  EXPECT_FALSE(OpenSong.Tracks[1].TrackWaveValid);
  EXPECT_FALSE(OpenSong.SongWaveValid);
  // Only the painted track and the song lose their valid flags; the other tracks keep theirs.
  EXPECT_TRUE(OpenSong.Tracks[2].TrackWaveValid);
}

TEST_F(GridTest, BrushKeepsWhatWasPaintedBeforeTheDrag) {
  Paint(1, 18, 19);
  Drag(kBrush, 10, {20, 15});
  // Slots 18 and 19 were painted before the drag, so backing off skips them and takes back only
  // what the drag itself added.
  for (int s : {16, 17, 20}) EXPECT_EQ(Slots(1)[s], 2) << s;
  EXPECT_TRUE(All(1, 18, 19, 1));
}

TEST_F(GridTest, BrushUndoesOnlyOnThePointersSide) {
  // Crossing the anchor from 20 to 5 paints the left side but takes nothing back on the right, so
  // 5 to 20 are all painted.
  Drag(kBrush, 10, {20, 5});
  EXPECT_TRUE(All(1, 5, 20, 1));
  Paint(1, 1, 1280, 0);
  // The last move returns to the right side, at 12. Only the slots beyond it, 13 to 20, are taken
  // back; 5 to 9 on the other side stay.
  Drag(kBrush, 10, {20, 5, 12});
  EXPECT_TRUE(All(1, 13, 20, 2));
  EXPECT_TRUE(All(1, 5, 12, 1));
}

TEST_F(GridTest, FastMovesAndMovesPastTheEndsPaintEverySlotBetween) {
  Drag(kBrush, 10, {200});
  EXPECT_TRUE(All(1, 10, 200, 1));
  view.FirstVisibleSlot = 1200;
  painter.Press(kBrush, true, 3, 30, view);  // slot 1201
  // x 5000 points far beyond slot 1280, the last one. The slot is held to that end, and all those
  // between are painted although there was just one move.
  painter.Move(kBrush, 5000, view);          // far right of the grid
  EXPECT_TRUE(All(1, 1201, 1280, 1));
  painter.Release();
  view.FirstVisibleSlot = 1;
  painter.Press(kEraser, true, 30, 30, view);  // slot 11
  painter.Move(kEraser, -500, view);
  // The left end is held to slot 1 in the same way. Slots 1 to 9 had never been painted and still
  // become 2, so the eraser writes its value whatever the slot held.
  EXPECT_TRUE(All(1, 1, 11, 2));
}

TEST_F(GridTest, EraserErasesEverySlotItPasses) {
  Paint(1, 1, 40);
  // Unlike the brush, the eraser takes nothing back: after going to 3 and returning to 8, slots 3
  // to 10 all stay erased.
  Drag(kEraser, 10, {3, 8});
  EXPECT_TRUE(All(1, 3, 10, 2));
  EXPECT_TRUE(All(1, 11, 40, 1));
  EXPECT_TRUE(All(1, 1, 2, 1));
}

TEST_F(GridTest, BrushClickOnAPaintedSlotChangesNothingButStartsADrag) {
  Paint(1, 10, 10);
  // x 27 is slot 10, which is already painted. The press still reports Painted and starts a drag,
  // but the song must not be marked as changed and its valid flag must stay.
  const GridPress p = painter.Press(kBrush, true, 27, 30, view);
  EXPECT_EQ(p.kind, GridPress::Kind::Painted);
  EXPECT_FALSE(p.slotChanged);
  EXPECT_TRUE(p.dragStarted);
  EXPECT_TRUE(painter.drag.PaintDragOn);
  EXPECT_FALSE(SongChanged);
  EXPECT_TRUE(OpenSong.SongWaveValid);
}

TEST_F(GridTest, TheTopBandAndThePlayToolAskToPlay) {
  for (int tool : {kBrush, kEraser, kPlayTool}) {
    // y 10 lies in the top band, where the tool does not matter. The slot to play from is 9 / 3 +
    // 1 = 4.
    const GridPress p = painter.Press(tool, true, 9, 10, view);
    EXPECT_EQ(p.kind, GridPress::Kind::PlaySong);
    EXPECT_EQ(p.slot, 4);
  }
  // y 70 is in the second row, where the play tool asks for that track alone.
  GridPress p = painter.Press(kPlayTool, true, 9, 70, view);
  EXPECT_EQ(p.kind, GridPress::Kind::PlayTrack);
  EXPECT_EQ(p.track, 2);
  EXPECT_EQ(painter.Press(kBrush, false, 9, 30, view).kind, GridPress::Kind::Nothing);  // right button
  EXPECT_EQ(painter.Press(7, true, 9, 30, view).kind, GridPress::Kind::Nothing);        // no tool
  EXPECT_EQ(painter.Press(kBrush, true, 9, 19, view).kind, GridPress::Kind::Nothing);   // the gap
  // x 2000 is right of the 900 px view, so the press finds no slot even though y is in a row.
  EXPECT_EQ(painter.Press(kBrush, true, 2000, 30, view).kind, GridPress::Kind::Nothing);
  EXPECT_FALSE(SongChanged);
}

TEST_F(GridTest, HoverShowsTheLocatorInTheColourOfItsSlot) {
  // Slots 9 and 17, each one past a multiple of 8, share a colour that differs from slot 10's. The
  // top of 27 is the first row's 20 plus an inset of 7.
  GridHover h = HoverOverGrid((9 - 1) * 3, 30, view, false, 0);
  EXPECT_EQ(h.locatorColour, 0x8080FFu);
  EXPECT_EQ(h.readOut, " 9");
  EXPECT_TRUE(h.locatorShown);
  EXPECT_EQ(h.locatorTop, 27);
  EXPECT_EQ(HoverOverGrid((10 - 1) * 3, 30, view, false, 0).locatorColour, 0xFFFFC0u);
  EXPECT_EQ(HoverOverGrid((17 - 1) * 3, 30, view, false, 0).locatorColour, 0x8080FFu);
  // During a drag the locator stays on the drag's row.
  EXPECT_EQ(HoverOverGrid(30, 30, view, true, 2).locatorTop, 46 + 27);
  h = HoverOverGrid(30, 18, view, false, 0);
  EXPECT_EQ(h.readOut, "");
  EXPECT_FALSE(h.locatorShown);
  EXPECT_EQ(h.pointer, GridHover::Pointer::Default);
  EXPECT_EQ(HoverOverGrid(30, 5, view, false, 0).pointer, GridHover::Pointer::PlayTool);
}

// The drawing steps on the grid of one kind and picture.
std::vector<GridOp> Ops(const GridDrawing& d, GridOp::Kind kind, const std::string& picture = "") {
  // Keeps the order of drawing, so front and back of the result are the first and last steps
  // drawn. An empty picture name matches any picture.
  std::vector<GridOp> out;
  for (const auto& op : d.ops)
    if (op.kind == kind && op.surface == GridOp::Surface::Grid && (picture.empty() || op.picture == picture))
      out.push_back(op);
  return out;
}
// The x of the vertical lines of the band (full: T to U; ticks: the 5 px at the top).
std::vector<double> VerticalLines(const GridDrawing& d, double T, double length) {
  // The length tells the two kinds of line apart: 32 px closes a run at its ends, 5 px marks a
  // repeat of the tune. The comparison is exact.
  std::vector<double> xs;
  for (const auto& op : Ops(d, GridOp::Kind::Line))
    if (op.x == op.x2 && op.y == T && op.y2 - op.y == length) xs.push_back(op.x);
  return xs;
}

TEST_F(GridTest, ARunIsFilledWithItsPictureAndMarkedWhereTheTuneStartsAgain) {
  Paint(3, 1, 40);
  GridDrawing d;
  const double T = 20 + 46 * 2 + 7;
  DrawTrackOne(d, 3, view, {151, 400}, StoreWidth);
  const auto fill = Ops(d, GridOp::Kind::Picture, "TrackDrawnPic(4)");
  // 40 slots of 3 px make a run of 120 px, which takes three copies of the 40 px picture. The
  // tune's 16 steps put ticks at 48 and 96.
  ASSERT_EQ(fill.size(), 3u);
  EXPECT_EQ(fill.front().x, 0);
  EXPECT_EQ(fill.back().x + fill.back().w, 120);
  EXPECT_EQ(VerticalLines(d, T, 32), (std::vector<double>{0, 120}));
  EXPECT_EQ(VerticalLines(d, T, 5), (std::vector<double>{48, 96}));

  // With slots 33 to 40 erased the run is 96 px long and ends just where the tune would start
  // again. That point gets no tick, and the closing line is at 95.
  Paint(3, 33, 40, 2);
  d = {};
  DrawTrackOne(d, 3, view, {151, 400}, StoreWidth);
  EXPECT_EQ(VerticalLines(d, T, 32), (std::vector<double>{0, 95}));
  EXPECT_EQ(VerticalLines(d, T, 5), (std::vector<double>{48}));
}

TEST_F(GridTest, AScrolledRunStartsWhereItsFirstSlotIsInView) {
  Paint(3, 21, 60);
  view.FirstVisibleSlot = 11;
  GridDrawing d;
  DrawTrackOne(d, 3, view, {151, 400}, StoreWidth);
  const double T = 20 + 46 * 2 + 7;
  // Slot 21 in a view from slot 11 starts at 10 * 3 = 30, and 120 px later the run ends at 150.
  // The ticks count from the run's start, not from the view's edge: 30 + 48 = 78, then 126.
  EXPECT_EQ(VerticalLines(d, T, 32), (std::vector<double>{30, 150}));
  EXPECT_EQ(VerticalLines(d, T, 5), (std::vector<double>{78, 126}));
  // The last copy is cut to the run's end.
  const auto fill = Ops(d, GridOp::Kind::Picture, "TrackDrawnPic(4)");
  EXPECT_EQ(fill.back().x + fill.back().w, 150);
  // The fraction is the drawn width over the picture's 40 px, so a copy that is cut shows a part
  // of the picture at its normal scale.
  EXPECT_DOUBLE_EQ(fill.back().sourceFraction, fill.back().w / 40);
}

TEST_F(GridTest, RunPicturesAndRepeatIntervals) {
  // The number is the track modulo 10, plus 1: track 10 gives 1 and track 11 gives 2. A second
  // argument of 1 gives picture 0 for track 3.
  EXPECT_EQ(RunPictureNumber(10, 0), 1);
  EXPECT_EQ(RunPictureNumber(11, 0), 2);
  EXPECT_EQ(RunPictureNumber(3, 1), 0);
  OpenSong.Tracks[2].Kind = 1;
  OpenSong.Tracks[2].AudioWave.Rate = 44100;
  OpenSong.Tracks[2].AudioWave.Count = 44100 * 3;
  // Three seconds at 0.1875 s a slot are 16 slots. The 4000 samples below last about 0.09 s, less
  // than half a slot, and would round to 0; the interval is never below 1, and a tune without
  // steps gets 1 as well.
  EXPECT_EQ(RepeatInterval(2), 16);
  OpenSong.Tracks[2].AudioWave.Count = 4000;  // shorter than half a slot
  EXPECT_EQ(RepeatInterval(2), 1);
  OpenSong.Tracks[1].Tune.StepCount = 0;
  EXPECT_EQ(RepeatInterval(1), 1);
}

TEST_F(GridTest, ATrackWithoutPaintingAsksToBePainted) {
  // Erased slots do not count as painted, so track 1 gets the text. One painted slot anywhere on
  // the track is enough to leave it out, even at 1200, where the view shows 1 to about 300.
  Paint(1, 1, 50, 2);
  Paint(2, 1200, 1200);  // painted, but far outside the view
  GridDrawing d;
  DrawTrackOne(d, 1, view, {151, 400}, StoreWidth);
  DrawTrackOne(d, 2, view, {151, 400}, StoreWidth);
  const auto texts = Ops(d, GridOp::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Please paint on this track to play with others.");
  EXPECT_EQ(texts[0].y, 20 + 13);
  EXPECT_TRUE(Ops(d, GridOp::Kind::Picture, "TrackDrawnPic(3)").empty());
}

TEST_F(GridTest, TopBandMarksPaintedSlotsAndLabelsTheSeconds) {
  Paint(2, 1, 16);
  GridDrawing d;
  DrawTrackTop(d, view, StoreWidth, StoreHeight);
  // The 16 painted slots are marked in groups of eight, each group with its own picture. The
  // second group starts at slot 9, x = 8 * 3 = 24.
  EXPECT_EQ(Ops(d, GridOp::Kind::Picture, "TrackDrawnTopPic(1)").size(), 8u);
  EXPECT_EQ(Ops(d, GridOp::Kind::Picture, "TrackDrawnTopPic(0)").size(), 8u);
  EXPECT_EQ(Ops(d, GridOp::Kind::Picture, "TrackDrawnTopPic(0)").front().x, 24);
  view.Width = 100000;  // every label in view
  d = {};
  DrawTrackTop(d, view, StoreWidth, StoreHeight);
  const auto labels = Ops(d, GridOp::Kind::Text);
  ASSERT_GE(labels.size(), 3u);
  // Labels stand 5 s apart: 5 / 0.1875 slots at 3 px each are 80 px. The 1280 slots last 240 s,
  // and the labels go one step further, to 245.
  EXPECT_EQ(labels[1].text, "5");
  EXPECT_FLOAT_EQ(static_cast<float>(labels[1].x), 80);
  EXPECT_FLOAT_EQ(static_cast<float>(labels[2].x), 160);
  EXPECT_EQ(labels.back().text, "245");
  // No tempo: the band and its marks, no labels.
  OpenSong.Tempo = 0;
  d = {};
  DrawTrackTop(d, view, StoreWidth, StoreHeight);
  EXPECT_TRUE(Ops(d, GridOp::Kind::Text).empty());
  EXPECT_EQ(Ops(d, GridOp::Kind::Picture, "TrackDrawnTopPic(1)").size(), 8u);
}

TEST_F(GridTest, ScrollRangesFollowTheSongAndTheGrid) {
  GridDrawing d = DrawTracksAll(view, {151, 400}, StoreWidth, StoreHeight);
  // Of 1280 slots 300 are in view, which leaves 980; the scroll range goes 10 further.
  EXPECT_EQ(d.horizontal.maximum, 990);
  view.Height = 220;
  d = DrawTracksAll(view, {151, 220}, StoreWidth, StoreHeight);
  EXPECT_TRUE(d.vertical.enabled);
  EXPECT_EQ(d.vertical.maximum, 2);
  // The song and the view each hold a track count, so both are changed together.
  view.TrackCount = OpenSong.TrackCount = 2;
  d = DrawTracksAll(view, {151, 220}, StoreWidth, StoreHeight);
  EXPECT_FALSE(d.vertical.enabled);
  EXPECT_EQ(d.vertical.maximum, 1);
  EXPECT_EQ(d.TrackAddBtnTop, 2 * 46 + 30);
  EXPECT_EQ(d.TrackAddRecBtnTop, 2 * 46 + 85);
  // Drawing also corrects the view it is given: a first track past the end is set to the last one,
  // and a first slot below 1 is set to 1.
  view.FirstVisibleTrack = 9;
  view.FirstVisibleSlot = -4;
  DrawTracksAll(view, {151, 220}, StoreWidth, StoreHeight);
  EXPECT_EQ(view.FirstVisibleTrack, 2);
  EXPECT_EQ(view.FirstVisibleSlot, 1);
}

TEST(RaisedBevel, DarkensAndLightensTheEdgesInSinglePrecision) {
  // 5 * 0.7 is about 3.5 and must come out as 3, not 4. Lightening moves a part towards 255: from
  // 0 by 0.8 gives 204.
  EXPECT_EQ(DarkenPart(5, 0.7f), 3);
  EXPECT_EQ(DarkenPart(255, 0.4f), 102);
  EXPECT_EQ(LightenPart(0, 0.8f), 204);
  auto grey = std::make_shared<composer::engine::Picture>();
  grey->Pixels.fill(0x050505);
  const auto p = RaisedBevelPicture(grey);
  EXPECT_EQ(p->At(15, 30), 0x030303u);  // inner bottom row, darkened by 0.7
  EXPECT_EQ(p->At(15, 31), 0x020202u);  // outer bottom row, by 0.4
  // Multiplying by 0x010101 puts the same part into all three colour bytes, which suits a grey
  // picture. The outermost row is changed more strongly than the one inside it.
  EXPECT_EQ(p->At(15, 1), LightenPart(5, 0.4f) * 0x010101u);
  EXPECT_EQ(p->At(15, 0), LightenPart(5, 0.8f) * 0x010101u);
  EXPECT_EQ(p->At(15, 15), 0x050505u);
  EXPECT_EQ(grey->At(15, 31), 0x050505u);  // the original stays
}

}  // namespace

namespace {

TEST(PlayMarkers, FollowTheSlotBeingPlayed) {
  using composer::songwindow::PlayMarkerPlace;
  // 1.5 s at tempo 320 (0.1875 s a slot) is 8 slots after slot 5: slot 13, x = 36 from slot 1.
  auto m = PlayMarkerPlace(66150, 44100, 320, 5, -1, 1, 1, 5);
  EXPECT_TRUE(m.allShown);
  EXPECT_FALSE(m.rowShown);
  EXPECT_EQ(m.left, 36);
  // The view now starts at track 2 and slot 11. Track 3 is then the second row, 46 px lower, and
  // slot 13 lies (13 - 11) * 3 = 6 px from the left.
  m = PlayMarkerPlace(66150, 44100, 320, 5, 3, 2, 11, 5);
  EXPECT_TRUE(m.rowShown);
  EXPECT_EQ(m.top, 46 + 27);
  EXPECT_EQ(m.left, 6);
  EXPECT_FALSE(PlayMarkerPlace(66150, 44100, 320, 5, 9, 2, 1, 5).rowShown);  // row out of view
  EXPECT_FALSE(PlayMarkerPlace(66150, 44100, 320, 5, 1, 2, 1, 5).rowShown);  // above the view
  m = PlayMarkerPlace(66150, 44100, 0, 5, -1, 1, 1, 5);  // no tempo: no marker
  EXPECT_FALSE(m.allShown || m.rowShown);
  m = PlayMarkerPlace(66150, 44100, 320, 5, 0, 1, 1, 5);
  EXPECT_FALSE(m.allShown || m.rowShown);
}

}  // namespace
