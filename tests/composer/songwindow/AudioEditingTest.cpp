// The audio-track editor's arithmetic and edits without its window.
#include <gtest/gtest.h>

#include <vector>

#include "composer/engine/Globals.h"
#include "composer/engine/WaveOps.h"
#include "composer/songwindow/AudioEditing.h"
#include "composer/songwindow/WaveDrawing.h"

namespace {

using namespace composer::songwindow;
using composer::engine::WaveRec;
using Samples = std::vector<int16_t>;
namespace eng = composer::engine;

// The drawing's size in pixels. The expected samples and spans below are worked out for this
// width, so a change here means recomputing them: the smallest zoom span, for example, is 377
// because that is the width.
constexpr double kWidth = 377, kHeight = 117;

// A wave whose samples 1..n are Left (and Right when given); element 0 is 0.
WaveRec Wave(const Samples& left, const Samples& right = {}, int32_t bits = 16) {
  // Count leaves out element 0, so the vectors hold Count + 1 values and sample k sits at index k.
  // An empty right side makes the wave mono, yet Right still gets its element 0; the mono tests
  // compare against exactly that.
  WaveRec w;
  w.Bits = bits;
  w.Channels = right.empty() ? 1 : 2;
  w.Rate = 44100;
  w.Left = {0};
  w.Left.insert(w.Left.end(), left.begin(), left.end());
  w.Right = {0};
  w.Right.insert(w.Right.end(), right.begin(), right.end());
  w.Count = int32_t(left.size());
  return w;
}

// Sample k holds (k - 1) % 30000, which keeps a long ramp inside 16 bits, and the right channel
// holds the negative. In a ramp of 100000 the last sample is therefore 99999 % 30000 = 9999, a
// value the deletion test relies on.
WaveRec Ramp(int32_t n, int32_t channels = 2) {
  Samples left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    left[size_t(i)] = int16_t(i % 30000);
    right[size_t(i)] = int16_t(-(i % 30000));
  }
  return Wave(left, channels == 2 ? right : Samples{});
}

// The log is thrown away; the tests want only what drawing leaves in the model's View. They call
// this after zooming and before reading the span or scale or turning pixels into samples.
void Draw(AudioEditModel& m) {
  WaveDrawingLog log(kWidth, kHeight);
  DrawWaveForm(log, m.EditedWave, m.View);
}

// Results go to the nearest whole number, with halves to the even one, and are then held to the
// range of the wave's bit width.
TEST(AudioEditing, OneVolumeStepRoundsHalvesToEvenAndClipsToTheSampleWidth) {
  struct Case {
    int32_t bits;
    double factor;
    Samples in, out;
  };
  // The figures fit factors of 1.25 and 0.8. Going up, 2 gives 2.5 and rounds to 2, while 6 gives
  // 7.5 and rounds to 8. In 8 bits 120 gives 150 and stops at 127. Going down, -128 gives -102.4
  // and becomes -102, so nothing needs clipping.
  const Case cases[] = {
      {16, kVolumeUp, {2, 6, -2}, {2, 8, -2}},
      {16, kVolumeUp, {30000, -30000, 0}, {32767, -32768, 0}},
      {8, kVolumeUp, {120, -120, 4}, {127, -128, 5}},
      {16, kVolumeDown, {5, -5, 3}, {4, -4, 2}},
      {8, kVolumeDown, {127, -128, 1}, {102, -102, 1}},
  };
  for (const Case& c : cases) {
    WaveRec w = Wave(c.in, c.in, c.bits);
    ScaleSelection(w, 1, 3, c.factor);
    // Element 0 is skipped because the cases list only the real samples.
    EXPECT_EQ(Samples(w.Left.begin() + 1, w.Left.end()), c.out) << c.bits << " bits, factor " << c.factor;
    EXPECT_EQ(Samples(w.Right.begin() + 1, w.Right.end()), c.out);
  }
  // Only the selection changes; a mono wave has no right channel to touch.
  WaveRec mono = Wave({100, 100, 100, 100});
  // The range counts from 1 and includes both ends, so samples 2 and 3 change and their neighbours
  // stay at 100.
  ScaleSelection(mono, 2, 3, kVolumeUp);
  EXPECT_EQ(mono.Left, (Samples{0, 100, 125, 125, 100}));
  EXPECT_EQ(mono.Right, (Samples{0}));
  // Down then up does not give back what it started from.
  WaveRec back = Wave({3, 7, 11});
  // Each step rounds to whole samples, so the loss stays. 3 goes to 2.4, is stored as 2, then 2.5
  // rounds back to 2; 7 goes to 6 and then 7.5 rounds to 8; 11 goes to 9 and returns to 11.
  ScaleSelection(back, 1, 3, kVolumeDown);
  ScaleSelection(back, 1, 3, kVolumeUp);
  EXPECT_EQ(back.Left, (Samples{0, 2, 8, 11}));
}

TEST(AudioEditing, DeletingShortensEveryChannelOfTheWaveByTheSameCount) {
  WaveRec stereo = Wave({1, 2, 3, 4, 5, 6}, {-1, -2, -3, -4, -5, -6});
  // Both ends are deleted too: 4 - 2 + 1 = 3 samples go and 6 - 3 = 3 remain. Element 0 stays in
  // place in both channels.
  DeleteSelection(stereo, 2, 4);
  EXPECT_EQ(stereo.Count, 3);
  EXPECT_EQ(stereo.Left, (Samples{0, 1, 5, 6}));
  EXPECT_EQ(stereo.Right, (Samples{0, -1, -5, -6}));
  WaveRec mono = Wave({1, 2, 3, 4, 5, 6});
  // A range that reaches the last sample has no tail to move down. The mono wave's Right must keep
  // its single element instead of being cut like Left.
  DeleteSelection(mono, 5, 6);
  EXPECT_EQ(mono.Left, (Samples{0, 1, 2, 3, 4}));
  EXPECT_EQ(mono.Right, (Samples{0}));
  EXPECT_EQ(mono.Count, 4);
}

TEST(AudioEditing, PixelsBecomeSamplesWithEasyEdgesAndBounds) {
  WaveViewState v;
  v.First = 1001;
  v.XScale = 0.5;  // two samples per pixel
  struct Case {
    double x;
    int32_t sample;
  };
  // The sample is First + x / XScale, held to 1..count. At x 3.5 that is 1001 + 7 = 1008. At x 375
  // the edge snap first moves x to 377, giving 1001 + 754 = 1755 where the bare pixel would give
  // 1751.
  const Case cases[] = {
      {2, 1001},            // 0..3 is the left edge: the view start
      {3, 1001},
      {3.5, 1008},
      {kWidth - 2, 1755},   // the last three pixels are the right edge
      {kWidth, 1755},
      {kWidth + 1, 1757},   // beyond the drawing (a drag that left it)
      {-5000, 1},           // never before the first sample
      {100000, 5000},       // never past the count
  };
  for (const Case& c : cases) EXPECT_EQ(SampleAtX(SnapEdgeX(c.x, kWidth), v, 5000), c.sample) << c.x;
  // The rubber band runs from the anchor to the pointer, whichever is left, inside the drawing.
  EXPECT_EQ(RubberBand(100, 40.4, kWidth).Left, 40);
  EXPECT_EQ(RubberBand(100, 40.4, kWidth).Width, 60);
  // The pointer is held to the drawing before the width is taken: 500 becomes 377, and 377 - 100
  // leaves 277.
  EXPECT_EQ(RubberBand(100, 500, kWidth).Width, 277);
  EXPECT_EQ(RubberBand(100, -9, kWidth).Left, 0);
}

TEST(AudioEditing, ZoomStopsAtAboutOneSamplePerPixelAndAtTheWholeWave) {
  // One step divides or multiplies the span by 1.2, so 100000 becomes 83333. The result is limited
  // to the wave's length above and to the drawing's width below. The lower limit wins for a wave
  // of 200 samples, whose span is then longer than the wave.
  EXPECT_EQ(ZoomSpan(100000, true, 100000, kWidth), 83333);
  EXPECT_EQ(ZoomSpan(450, true, 100000, kWidth), 377);   // 375 would be less than a pixel each
  EXPECT_EQ(ZoomSpan(377, true, 100000, kWidth), 377);
  EXPECT_EQ(ZoomSpan(90000, false, 100000, kWidth), 100000);
  EXPECT_EQ(ZoomSpan(200, false, 200, kWidth), 377);     // a short wave: the drawing shows it whole
  // The scroll value maps onto the room the view leaves.
  EXPECT_EQ(ScrollFirst(0, 100000, 83333), 1);
  // The room is 100000 - 83333 = 16667 samples, and a full scroll adds all of it to sample 1. Half
  // of a room of 1001 is 500.5, of which 500 counts. A span longer than the wave leaves no room,
  // so the view stays at 1.
  EXPECT_EQ(ScrollFirst(100, 100000, 83333), 16668);
  EXPECT_EQ(ScrollFirst(50, 1001, 0), 501);
  EXPECT_EQ(ScrollFirst(70, 200, 377), 1);
}

// The pointer's x is (sample - First) * XScale, rounded with halves to even, and only 1 to 376 is
// shown. Sample 1604 gives 1503 * 0.25 = 375.75, so 376; a sample before the view gives a negative
// x and parks the pointer.
TEST(AudioEditing, ThePlayPointerShowsOnlyInsideTheDrawing) {
  WaveViewState v;
  v.First = 101;
  v.XScale = 0.25;
  EXPECT_EQ(PlayPointerX(101, v, kWidth), kPointerParked);  // x 0 is the edge
  EXPECT_EQ(PlayPointerX(103, v, kWidth), kPointerParked);  // 0.5 rounds to 0
  EXPECT_EQ(PlayPointerX(107, v, kWidth), 2);               // 1.5 rounds to 2
  EXPECT_EQ(PlayPointerX(111, v, kWidth), 2);               // 2.5 rounds to 2
  EXPECT_EQ(PlayPointerX(1604, v, kWidth), 376);
  EXPECT_EQ(PlayPointerX(1609, v, kWidth), kPointerParked);  // 377 is past the drawing
  EXPECT_EQ(PlayPointerX(50, v, kWidth), kPointerParked);
}

// Runs the edit model against the global song. OpenSong and SongChanged are shared by the whole
// test program, so both are saved before each test and put back after it.
class AudioEditModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = eng::OpenSong;
    savedChanged = eng::SongChanged;
    eng::OpenSong = eng::SongRec{};
    // Tracks are numbered from 1, so two tracks need three elements. Track 1 keeps its default
    // kind and serves as the tune track; track 2 is the audio track.
    eng::OpenSong.Tracks.resize(3);
    eng::OpenSong.TrackCount = 2;
    eng::OpenSong.Tracks[2].Kind = eng::AudioTrack;
    eng::OpenSong.Tracks[2].AudioWave = Ramp(100000);
    // Both valid flags start true and SongChanged false, so that a write-back, or its absence, can
    // be seen in them.
    eng::OpenSong.Tracks[2].TrackWaveValid = true;
    eng::OpenSong.SongWaveValid = true;
    eng::SongChanged = false;
  }
  void TearDown() override {
    eng::OpenSong = saved;
    eng::SongChanged = savedChanged;
  }
  // Opens a track in the order the tests depend on: load the copy, draw it so that the view is set
  // up, then call Filled.
  AudioEditModel Open(int32_t track) {
    AudioEditModel m;
    m.UpdateFormWithCurrentTrack(track);
    Draw(m);
    m.Filled();
    return m;
  }
  eng::SongRec saved;
  bool savedChanged = false;
};

TEST_F(AudioEditModelTest, ALongRecordingOpensWholeAndTheFirstZoomShowsItsStart) {
  AudioEditModel m = Open(2);
  EXPECT_EQ(m.View.First, 1);
  EXPECT_EQ(m.View.Span, 100000);
  EXPECT_FALSE(m.CheckSelection());
  m.Zoom(true, 0, kWidth);
  Draw(m);
  EXPECT_EQ(m.View.First, 1);
  EXPECT_EQ(m.View.Span, 83333);
  // About 31 steps of 1.2 separate 377 from 100000, so 60 are sure to reach the limit and then
  // show that further steps change nothing.
  for (int i = 0; i < 60; ++i) m.Zoom(true, 0, kWidth);
  Draw(m);
  EXPECT_EQ(m.View.Span, 377);
  EXPECT_LT(m.View.XScale, 1.0);
  for (int i = 0; i < 60; ++i) m.Zoom(false, 0, kWidth);
  Draw(m);
  EXPECT_EQ(m.View.Span, 100000);
}

TEST_F(AudioEditModelTest, DraggingEitherWaySelectsTheSameRangeAndAClickOnlyAPoint) {
  AudioEditModel m = Open(2);
  m.Zoom(true, 0, kWidth);
  Draw(m);
  m.Press(100, kWidth);
  m.Release(200, kWidth);
  const int32_t start = m.View.SelStart, end = m.View.SelEnd;
  EXPECT_EQ(start, SampleAtX(100, m.View, 100000));
  EXPECT_EQ(end, SampleAtX(200, m.View, 100000));
  EXPECT_TRUE(m.CheckSelection());
  // The same drag from right to left. The anchor stays where the button went down, and the
  // selection's ends still come out in rising order.
  m.Press(200, kWidth);
  EXPECT_EQ(m.Anchor, 200);
  m.Release(100, kWidth);
  EXPECT_EQ(m.View.SelStart, start);
  EXPECT_EQ(m.View.SelEnd, end);
  // Pixel 2 lies in the left edge zone, so press and release both give the view's first sample.
  // Start equal to end does not count as a selection, even though both are above 0.
  m.Press(2, kWidth);
  EXPECT_EQ(m.View.SelStart, m.View.First);
  m.Release(2, kWidth);
  EXPECT_EQ(m.View.SelEnd, m.View.First);
  EXPECT_FALSE(m.CheckSelection());
  // A full copy taken before the refused edits, so the comparison proves that no sample was
  // touched.
  const WaveRec before = m.EditedWave;
  EXPECT_EQ(m.ChangeSelVolume(true), EditResult::NoSelection);
  EXPECT_EQ(m.DeleteSelected(), EditResult::NoSelection);
  EXPECT_EQ(m.EditedWave.Left, before.Left);
  EXPECT_FALSE(m.WaveChanged);
}

TEST_F(AudioEditModelTest, DeletingAllIsRefusedAndAPartClearsTheSelection) {
  AudioEditModel m = Open(2);
  m.View.SelStart = 1;
  m.View.SelEnd = 100000;
  EXPECT_EQ(m.DeleteSelected(), EditResult::WholeWave);
  EXPECT_EQ(m.EditedWave.Count, 100000);
  // One sample fewer than the whole is allowed. Samples 1 to 99999 go, and the one left is the
  // ramp's last, 9999 on the left and -9999 on the right.
  m.View.SelEnd = 99999;
  EXPECT_EQ(m.DeleteSelected(), EditResult::Done);
  EXPECT_EQ(m.EditedWave.Count, 1);
  EXPECT_EQ(m.EditedWave.Left, (Samples{0, int16_t(99999 % 30000)}));
  EXPECT_EQ(m.EditedWave.Right, (Samples{0, int16_t(-(99999 % 30000))}));
  EXPECT_EQ(m.View.SelStart, 0);
  EXPECT_EQ(m.View.SelEnd, 0);
  EXPECT_TRUE(m.WaveChanged);
}

TEST_F(AudioEditModelTest, OkWritesBackOnlyAChangedRecordingOfAnAudioTrack) {
  const WaveRec original = eng::OpenSong.Tracks[2].AudioWave;
  AudioEditModel m = Open(2);
  // Without an edit nothing is written and the flags stay as they were, but OKClicked is set all
  // the same.
  EXPECT_FALSE(m.WriteBack());  // no edit
  EXPECT_TRUE(m.OKClicked);
  EXPECT_TRUE(eng::OpenSong.Tracks[2].TrackWaveValid);
  EXPECT_TRUE(eng::OpenSong.SongWaveValid);
  EXPECT_FALSE(eng::SongChanged);
  // Samples 10 to 20 hold 9 to 19, large enough for a step down to alter them: 9 becomes 7.2, so
  // 7.
  m.View.SelStart = 10;
  m.View.SelEnd = 20;
  EXPECT_EQ(m.ChangeSelVolume(false), EditResult::Done);
  EXPECT_EQ(eng::OpenSong.Tracks[2].AudioWave.Left, original.Left);  // only the copy changed
  EXPECT_TRUE(m.WriteBack());
  EXPECT_EQ(eng::OpenSong.Tracks[2].AudioWave.Left, m.EditedWave.Left);
  EXPECT_NE(eng::OpenSong.Tracks[2].AudioWave.Left, original.Left);
  // A real write-back clears the valid flag of the track and of the song and marks the song as
  // changed.
  EXPECT_FALSE(eng::OpenSong.Tracks[2].TrackWaveValid);
  EXPECT_FALSE(eng::OpenSong.SongWaveValid);
  EXPECT_TRUE(eng::SongChanged);
}

TEST_F(AudioEditModelTest, ATuneTrackABadNumberOrAnEmptyRecordingOpensEmptyAndWritesNothing) {
  eng::OpenSong.Tracks[1].AudioWave = Ramp(50);  // a tune track's leftover recording
  // Track 1 has the wrong kind, 0 is below the first track, 3 is one past the last element and -1
  // is negative. All open as an empty wave, while CurTrackNo keeps the number it was given.
  for (int32_t track : {1, 0, 3, -1}) {
    AudioEditModel m = Open(track);
    EXPECT_EQ(m.EditedWave.Count, 0) << track;
    EXPECT_EQ(m.CurTrackNo, track);
    m.Press(10, kWidth);
    m.Release(100, kWidth);
    EXPECT_FALSE(m.CheckSelection());
    // The flag is forced on to show that a changed wave alone is not enough: the track must also
    // be an audio track that exists.
    m.WaveChanged = true;
    EXPECT_FALSE(m.WriteBack());
  }
  eng::OpenSong.Tracks[2].AudioWave = eng::NewWave();
  AudioEditModel empty = Open(2);
  EXPECT_EQ(empty.EditedWave.Count, 0);
  // The selection is set by hand to samples that a wave with no samples does not have. Both edits
  // must refuse it.
  empty.View.SelStart = 1;
  empty.View.SelEnd = 2;
  EXPECT_EQ(empty.ChangeSelVolume(true), EditResult::NoSelection);
  EXPECT_EQ(empty.DeleteSelected(), EditResult::NoSelection);
  EXPECT_FALSE(empty.WriteBack());
  EXPECT_TRUE(eng::OpenSong.Tracks[2].TrackWaveValid);
  EXPECT_FALSE(eng::SongChanged);
}

}  // namespace
