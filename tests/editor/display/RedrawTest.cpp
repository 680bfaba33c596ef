// Layout, view fitting, geometry and the redraw's ways out.
#include <algorithm>
#include <filesystem>

#include "editor/store/BlkCarrBuffClass.h"

#include "DisplayFixture.h"

namespace qvtest {
namespace {

using Redraw = DisplayTest;

// Redraws documents of various lengths, formats and window heights and checks what is left behind:
// the view range, the scales and centre line in the slot, the places of pictures and ruler, and
// the calls made to the neighbours. Tests set up document, view and area first, because the redraw
// works from all three and corrects the view as it goes. The ways out covered are too little
// height, no slot, an empty document and a failing read.
TEST_F(Redraw, BelowFiftyPixelsOfFreeHeightBothPicturesAreClearedAndNothingElseChanges) {
  Fill(2, 1000, std::vector<int16_t>(500, 9000), std::vector<int16_t>(500, -9000));
  Area(400, 200);
  display->RedrawWaveWindow();
  // Three is below the smallest view of ten samples, so the value shows whether a redraw got as
  // far as fitting the view: it stays 3 at 49 pixels and becomes 10 at 50.
  Slot().ViewLength = 3;
  Slot().ViewFitsFile = false;
  const editor::core::MonkSlot before = Slot();
  neighbours.calls.clear();
  Area(400, 49);
  display->RedrawWaveWindow();
  for (int k : {1, 2})
    for (QPoint p : {QPoint(5, 5), QPoint(200, display->Wave_Pic[k].Height() / 2)})
      EXPECT_EQ(display->Wave_Pic[k].Image.pixel(p), display->Wave_Pic[k].Picture.pixel(p)) << k;
  EXPECT_EQ(Slot().ViewLength, 3);
  EXPECT_EQ(Slot().DrawnWidth, before.DrawnWidth);
  EXPECT_EQ(Slot().WaveCenterY, before.WaveCenterY);
  EXPECT_TRUE(neighbours.calls.empty());

  Area(400, 50);
  display->RedrawWaveWindow();
  EXPECT_EQ(display->Wave_Pic[1].Height() + display->Wave_Pic[2].Height(), 50);
  EXPECT_EQ(Slot().ViewLength, 10);
}

// The ruler is 21 pixels high, so the mono picture starts at 21. In stereo the second picture
// takes what rounding leaves of the 301 pixels, 301 - 150 = 151, and starts at 150 + 21 = 171.
TEST_F(Redraw, MonoPutsTheRulerOnTopAndStereoBetweenTheTwoPictures) {
  Fill(1, 1000, std::vector<int16_t>(300, 100));
  Area(400, 301);
  display->RedrawWaveWindow();
  EXPECT_EQ(display->ScalePic.Top, 0);
  EXPECT_EQ(display->Wave_Pic[1].Top, 21);
  EXPECT_EQ(display->Wave_Pic[1].Height(), 301);
  EXPECT_FALSE(display->Wave_Pic[2].Visible);
  EXPECT_EQ(display->WaveBak_Pic[1].Height(), 301);

  doc->StorageReset();
  Fill(2, 1000, std::vector<int16_t>(300, 100), std::vector<int16_t>(300, 100));
  display->RedrawWaveWindow();
  EXPECT_EQ(display->Wave_Pic[1].Top, 0);
  EXPECT_EQ(display->Wave_Pic[1].Height(), 150);  // 150.5 to even
  EXPECT_EQ(display->ScalePic.Top, 150);
  EXPECT_EQ(display->Wave_Pic[2].Top, 171);
  EXPECT_EQ(display->Wave_Pic[2].Height(), 151);
  EXPECT_TRUE(display->Wave_Pic[2].Visible);
  EXPECT_EQ(display->WaveBak_Pic[2].Height(), 151);
}

TEST_F(Redraw, NoVisibleOrNoCurrentSlotDrawsNothing) {
  Fill(1, 1000, std::vector<int16_t>(300, 100));
  Area(400, 200);
  // Either number being 0 is enough to stop the redraw, so each is tried with the other still
  // valid.
  for (auto [visible, current] : {std::pair{0, 1}, {1, 0}}) {
    editor::core::VisibleMonkNo = visible;
    editor::core::CurrentMonkNo = current;
    display->RedrawWaveWindow();
    EXPECT_EQ(Slot().DrawnWidth, 0);
    EXPECT_TRUE(neighbours.calls.empty());
  }
}

// A view past the end is moved back at its full length: 100 samples of 1000 can start at 1000 -
// 100 + 1 = 901 at the latest. Lengths are held between 10 and the file length. View() clears
// ViewFitsFile, so where it is expected true the redraw itself set it.
TEST_F(Redraw, TheViewIsKeptInsideTheFile) {
  Fill(1, 1000, std::vector<int16_t>(1000, 0));
  Area(400, 200);
  struct Case {
    int32_t start, length, wantStart, wantLength;
    bool fits;
  };
  for (const Case& c : {Case{0, 100, 1, 100, false}, Case{950, 100, 901, 100, false}, Case{500, 5, 500, 10, false},
                        Case{300, 2000, 1, 1000, true}, Case{-40, 1000, 1, 1000, true}}) {
    View(c.start, c.length);
    display->RedrawWaveWindow();
    EXPECT_EQ(Slot().ViewStart, c.wantStart) << c.start << " " << c.length;
    EXPECT_EQ(Slot().ViewLength, c.wantLength) << c.start << " " << c.length;
    EXPECT_EQ(Slot().ViewFitsFile, c.fits) << c.start << " " << c.length;
  }
  // A file shorter than ten samples still gets a view of ten.
  doc->StorageReset();
  Fill(1, 1000, {1, 2, 3, 4, 5});
  // Here the minimum of ten wins over the file length, and the start goes back to 1 although the
  // view then reaches past the five samples.
  Slot().ViewLength = 3;
  Slot().ViewFitsFile = false;
  Slot().ViewStart = 2;
  display->RedrawWaveWindow();
  EXPECT_EQ(Slot().ViewLength, 10);
  EXPECT_EQ(Slot().ViewStart, 1);
}

TEST_F(Redraw, AViewThatFitsTheFileFollowsAnEditThatLengthensIt) {
  Fill(1, 1000, std::vector<int16_t>(100, 50));
  Slot().ViewFitsFile = true;
  Area(400, 200);
  display->RedrawWaveWindow();
  // Cleared after the first redraw, so that the list holds just what the edit and the second
  // redraw cause.
  box->calls.clear();
  std::vector<int16_t> more(60, 70);
  editor::store::BlkCarrBuffClass c;
  c.BuffBlocksPutFresh({0, store->BlockNewFrom(more.data(), 60, 1)});
  // Position 101 is right behind the last of the 100 samples, so the file grows to 160.
  doc->WaveDataInsert(101, 1, &c, nullptr, "Paste", true);
  display->RedrawWaveWindow();
  EXPECT_EQ(Slot().ViewStart, 1);
  EXPECT_EQ(Slot().ViewLength, 160);
  EXPECT_EQ(box->calls, std::vector<std::string>{"ViewPrevNoteValues"});
}

// A 300-pixel picture has 299 to use, and the strip takes 21 of them: 278 high, centred at 278 / 2
// + 21 = 160. The waveform gives up a third for the bookmarks in style 1 when there are any: 2 / 3
// * 299 is about 199.3, and the band gets about 99.7. The scale across is (width - 1) / view
// length, 399 / 500.
TEST_F(Redraw, GeometryFollowsThePictureTheStripAndTheMountains) {
  Fill(1, 1000, std::vector<int16_t>(1000, 0));
  View(101, 500);
  Area(400, 300);
  struct Case {
    int32_t bmStyle, bookmarks;
    bool strip;
    double height, centre, bandHeight, bandBottom;
  };
  for (const Case& c : {Case{0, 0, true, 278, 160, 300, 301}, Case{1, 0, true, 278, 160, 300, 301},
                        Case{2, 3, false, 299, 149.5, 301, 300},
                        Case{1, 2, true, 2.0 / 3 * 299 - 21, (2.0 / 3 * 299 - 21) / 2 + 21, 299.0 / 3, 300},
                        Case{1, 2, false, 2.0 / 3 * 299, 2.0 / 3 * 299 / 2, 299.0 / 3, 300}}) {
    SCOPED_TRACE(testing::Message() << "style " << c.bmStyle << " bookmarks " << c.bookmarks << " strip " << c.strip);
    Settings().BmStyle = c.bmStyle;
    Settings().FrqScaleVisible = c.strip;
    Slot().BookmarkCount = c.bookmarks;
    display->RedrawWaveWindow();
    EXPECT_EQ(Slot().DrawnWidth, 400);
    EXPECT_DOUBLE_EQ(Slot().WaveHeight, c.height);
    EXPECT_DOUBLE_EQ(Slot().WaveCenterY, c.centre);
    EXPECT_DOUBLE_EQ(Slot().BookmarkBandHeight, c.bandHeight);
    EXPECT_DOUBLE_EQ(Slot().BookmarkBandBottom, c.bandBottom);
    EXPECT_DOUBLE_EQ(Slot().AmplitudeScale, c.height / 65536);
    EXPECT_DOUBLE_EQ(Slot().PixelsPerSample, 399.0 / 500);
    EXPECT_EQ(display->FreqDispTimer->Enabled(), c.strip);
  }
  // Eight-bit samples span 256 steps instead of 65536, so the same height gives a scale 256 times
  // larger.
  doc->WavFmtBits = 8;
  Settings().BmStyle = 0;
  Settings().FrqScaleVisible = true;
  display->RedrawWaveWindow();
  EXPECT_DOUBLE_EQ(Slot().AmplitudeScale, 278.0 / 256);
}

TEST_F(Redraw, TheStripIsStartedAnewAndTheOverlaysAreCalledInOrder) {
  Fill(1, 1000, std::vector<int16_t>(1000, 0));
  Area(400, 300);
  // Leftovers of an earlier analysis. The redraw must drop the done flags and the strip width, or
  // the timer ticks would carry on from data of the old view.
  display->FreqSliceDone.assign(101, true);
  display->FreqStripWidth = 77;
  Slot().CurrentBookmark = 3;
  display->RedrawWaveWindow();
  EXPECT_EQ(display->FreqSliceDone, std::vector<bool>(101, false));
  EXPECT_EQ(display->FreqStripWidth, 0);
  EXPECT_EQ(display->FreqDispTimer->Interval(), 100);
  EXPECT_TRUE(display->FreqDispTimer->Enabled());
  EXPECT_EQ(Slot().CurrentBookmark, 0);
  EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"DrawBookmarkBar", "DrawSelViewTbl", "DrawFileInfo", "RefreshWindow"}));
  // The back buffers hold what the picture shows.
  EXPECT_EQ(display->WaveBak_Pic[1].Image, display->Wave_Pic[1].Image);
  // With style 0 the bookmark bar is left out, while the other calls keep their order.
  Settings().BmStyle = 0;
  neighbours.calls.clear();
  display->RedrawWaveWindow();
  EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"DrawSelViewTbl", "DrawFileInfo", "RefreshWindow"}));
}

// At 1000 samples per second, 1000 samples are exactly one second and keep the mode; one sample
// more ends it.
TEST_F(Redraw, PenModeEndsOnceTheViewIsLongerThanOneSecond) {
  Fill(1, 1000, std::vector<int16_t>(3000, 0));
  Area(400, 200);
  for (auto [length, want] : {std::pair{1000, 7}, {1001, 0}}) {
    Slot().MouseSubMode = 7;
    View(1, length);
    display->RedrawWaveWindow();
    EXPECT_EQ(Slot().MouseSubMode, want) << length;
  }
}

TEST_F(Redraw, AnEmptyDocumentShowsTheBackgroundTheReadOutsAndTheBareRulerAndStrip) {
  Area(400, 200);
  // An odd length that fitting would change; an empty document must leave it alone.
  Slot().ViewLength = 77;
  Slot().ViewFitsFile = false;
  display->RedrawWaveWindow();
  EXPECT_EQ(Slot().ViewLength, 77);
  EXPECT_EQ(Pixel(1, 100, 100), Rgb(52, 52, 52));
  EXPECT_EQ(display->ReadOuts.DisplayDurSmpLbl, "0");
  EXPECT_TRUE(display->RulerLabels.empty());
  // Both sides are converted to one format, because QImage compares images of different formats as
  // unequal.
  EXPECT_EQ(display->HScrollPic.Image.convertToFormat(QImage::Format_RGB32),
            display->HScrollPic.Picture.copy(0, 0, display->HScrollPic.Width(), 19).convertToFormat(QImage::Format_RGB32));
}

TEST_F(Redraw, AFailingReadOfAShortenedFileRaisesTheErrorWithThePointerRestored) {
  const int32_t frames = 8'000'000;  // past the hourglass threshold
  const std::string path = WriteWav("long.wav", 1, 44100, frames, nullptr);
  // WriteWav wrote the header alone, so the file is stretched to the promised 44 + 2 * 8,000,000
  // bytes.
  std::filesystem::resize_file(path, 44 + 2ull * frames);
  Open(path);
  // Shortened after opening, to 1000 samples. The redraw still has to read sample data from the
  // file, so it runs past the new end and throws.
  std::filesystem::resize_file(path, 44 + 2000);
  Area(400, 200);
  EXPECT_THROW(display->RedrawWaveWindow(), editor::core::ProjectError);
  // The history proves that the hourglass was really shown, since the final shape alone would also
  // be right if it had never changed.
  EXPECT_NE(std::find(fakes.pointer.history.begin(), fakes.pointer.history.end(), platform::ui::PointerShape::Wait),
            fakes.pointer.history.end());
  EXPECT_EQ(fakes.pointer.shape, platform::ui::PointerShape::Default);
}

// The file lasts 300,000 s at 100 samples per second and the view just 0.1 s, so the grid step is
// tiny beside the time it is added to. The view covers exactly the last ten samples, which is why
// its start is not moved.
TEST_F(Redraw, AShortViewNearTheEndOfAVeryLongLowRateFileEnds) {
  FillSilence(1, 100, 30'000'000);
  View(30'000'000 - 9, 10);
  Area(400, 200);
  display->RedrawWaveWindow();  // the grid and the labels stop when the time no longer moves
  EXPECT_EQ(Slot().ViewStart, 30'000'000 - 9);
  EXPECT_FALSE(display->RulerLabels.empty());
}

}  // namespace
}  // namespace qvtest
