// The bookmark bar: mountains with their column map, dotted outlines, and the run's hints.
#include "DisplayFixture.h"
#include "editor/core/slots/BookmarkColumnMap.h"
#include "editor/display/DisplayShared.h"

namespace qvtest {
namespace {

using editor::core::BookmarkRec;

class BookmarkBar : public DisplayTest {
 protected:
  // A 400 × 301 mono picture in black, view from sample 1 at one pixel per sample, the band's
  // bottom at 301 and 100 high.
  BookmarkBar() {
    Fill(1, 44100, std::vector<int16_t>(2000, 0));
    for (int k = 1; k <= 2; ++k) {
      display->Wave_Pic[static_cast<size_t>(k)].Resize(400, 301);
      display->Wave_Pic[static_cast<size_t>(k)].Image.fill(qRgb(0, 0, 0));
    }
    Slot().ViewStart = 1;
    Slot().PixelsPerSample = 1;
    Slot().BookmarkBandBottom = 301;
    Slot().BookmarkBandHeight = 100;
    Slot().WaveCenterY = 160;
    Slot().WaveHeight = 278;
    Settings().BmStyle = 1;
    Settings().FrqScaleVisible = true;
  }
  void Add(int32_t from, int32_t to, int32_t height, int32_t colour, const std::string& name = "") {
    BookmarkRec bm;
    bm.Name = name;
    bm.PositionFrom = from;
    bm.PositionTo = to;
    bm.Height = height;
    bm.Color = colour;
    Slot().BookmarkList.push_back(bm);
    Slot().BookmarkCount = static_cast<int32_t>(Slot().BookmarkList.size()) - 1;
  }
  // The first row of column X in Colour, or −1.
  int TopOf(int x, QRgb colour) const {
    for (int y = 0; y < 301; ++y)
      if (Pixel(1, x, y) == colour) return y;
    return -1;
  }
  const std::vector<editor::core::BookmarkColumnHit>& Hits(int x) const {
    return editor::core::BookmarkColumnMapOf().BookmarkColumnMap[static_cast<size_t>(x)];
  }
};

constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

TEST_F(BookmarkBar, MountainsRiseAsHalfEllipsesAndFlagsAsTwoColumnsIntoTheColumnMap) {
  Add(101, 301, 100, kRed);
  Add(101, 101, 50, kGreen);  // a flag
  display->DrawBookmarkBar();
  EXPECT_EQ(editor::core::BookmarkColumnMapOf().BookmarkColumnMapWidth, 400);
  ASSERT_EQ(editor::core::BookmarkColumnMapOf().BookmarkColumnMap.size(), 401u);
  // Tops 301 at column 100 (nothing shows), 214 at 150, 201 at 200.
  EXPECT_EQ(Hits(100).front().Top, 301);
  EXPECT_EQ(Hits(150).front().Top, 214);
  EXPECT_EQ(Hits(200).front().Top, 201);
  EXPECT_EQ(Hits(300).front().Top, 301);
  EXPECT_EQ(TopOf(150, Rgb(255, 0, 0)), 214);
  EXPECT_EQ(TopOf(200, Rgb(255, 0, 0)), 201);
  EXPECT_EQ(Pixel(1, 200, 300), Rgb(255, 0, 0));
  EXPECT_TRUE(Hits(99).empty());
  EXPECT_TRUE(Hits(301).empty());
  // The flag (shorter) is drawn after the range: columns 100 and 101 up to 251.
  EXPECT_EQ(TopOf(101, Rgb(0, 255, 0)), 251);
  EXPECT_EQ(Pixel(1, 100, 260), Rgb(0, 255, 0));
  EXPECT_EQ(Hits(101).back().Bookmark, 2);
  EXPECT_EQ(Hits(101).back().Top, 251);
}

TEST_F(BookmarkBar, TallestFirstAndTheShortInsideWinsTheLookup) {
  Add(51, 151, 40, kGreen, "short");
  Add(1, 351, 100, kRed, "tall");
  Add(201, 201, 0, kBlue, "zero");  // height 0 rises a tenth of the band
  Add(61, 61, 40, kBlue, "same");   // same height as the first: drawn after it
  display->DrawBookmarkBar();
  EXPECT_EQ(Hits(100).front().Bookmark, 2);
  EXPECT_EQ(Hits(100).back().Bookmark, 1);
  EXPECT_EQ(Hits(60).back().Bookmark, 4);
  EXPECT_EQ(Hits(200).back().Top, 291);
  EXPECT_EQ(TopOf(200, Rgb(0, 0, 255)), 291);
  // Hits are walked from the last: inside the short one it wins, above it the tall one.
  EXPECT_EQ(display->BookmarkAt(100, 290), 1);  // the short one: 261 to 301
  EXPECT_EQ(display->BookmarkAt(100, 240), 2);  // the tall one: 211 to 301
  EXPECT_EQ(display->BookmarkAt(100, 150), 0);  // above the band
  EXPECT_EQ(display->BookmarkAt(380, 290), 0);
}

TEST_F(BookmarkBar, ViewEdgesSkipOrClipAndTheDottedStyleKeepsNoMap) {
  Slot().ViewStart = 101;
  Add(1, 50, 100, kRed);        // wholly left of the view: skipped
  Add(100, 100, 100, kGreen);   // a flag at x −1: only its second column shows
  Add(1, 2000, 100, kBlue);     // over the whole view
  display->DrawBookmarkBar();
  for (int x = 0; x <= 400; ++x)
    for (const auto& hit : Hits(x)) EXPECT_NE(hit.Bookmark, 1);
  ASSERT_EQ(Hits(0).size(), 2u);
  EXPECT_EQ(Hits(0).front().Bookmark, 2);
  EXPECT_EQ(Hits(0).back().Bookmark, 3);  // equal heights: list order
  EXPECT_EQ(Hits(400).size(), 1u);
  EXPECT_EQ(Pixel(1, 0, 300), Rgb(0, 0, 255));

  // Dotted: a flag of height 50 at x1 spans rows 90 to 230, pennant tips at x1 + 10.
  Slot().BookmarkList.resize(1);
  Slot().BookmarkCount = 0;
  Slot().ViewStart = 1;
  Add(101, 101, 50, kGreen, "flag");
  Add(301, 301, 0, kRed, "zero");
  Settings().BmStyle = 2;
  display->Wave_Pic[1].Image.fill(qRgb(0, 0, 0));
  display->DrawBookmarkBar();
  EXPECT_EQ(editor::core::BookmarkColumnMapOf().BookmarkColumnMapWidth, 0);
  int top = -1, bottom = -1;
  for (int y = 0; y < 301; ++y)
    if (Pixel(1, 100, y) == Rgb(0, 255, 0)) {
      if (top < 0) top = y;
      bottom = y;
    }
  EXPECT_EQ(top, 90);
  EXPECT_EQ(bottom, 230);  // 229.5, halves to even
  EXPECT_EQ(Count(1, Rgb(0, 255, 0)) > 0, true);
  // Height 0: nothing above or below the centre row.
  for (int y = 0; y < 301; ++y)
    if (y != 160) EXPECT_NE(Pixel(1, 300, y), Rgb(255, 0, 0)) << y;
}

TEST_F(BookmarkBar, HintsOnTheThirtyFirstToFortiethCall) {
  Add(101, 201, 50, kRed, "a");
  for (int call = 1; call <= 45; ++call) {
    display->DrawBookmarkBar();
    EXPECT_EQ(!display->BookmarkHints.empty(), call >= 31 && call <= 40) << call;
    if (call == 31) {
      EXPECT_EQ(display->BookmarkHints,
                (std::vector<QString>{" Move mouse over bookmark and over small box on it for bookmark buttons.",
                                      " Press 'S' to select a bookmark.", " Press 'M' to manage bookmark."}));
      EXPECT_EQ(display->BookmarkHintTop, 21);
    }
  }
  display->BookmarkHintCount = 30;
  Slot().BookmarkList.resize(1);
  Slot().BookmarkCount = 0;
  Settings().FrqScaleVisible = false;
  display->DrawBookmarkBar();
  EXPECT_EQ(display->BookmarkHints,
            (std::vector<QString>{" No bookmark is found - to show here.",
                                  " Make a selection and press 'B' to add a bookmark.", " Press 'M' to manage bookmark."}));
  EXPECT_EQ(display->BookmarkHintTop, 0);
  // Redraws with the bar off do not count.
  display->BookmarkHintCount = 0;
  Settings().BmStyle = 0;
  Area(400, 300);
  Slot().ViewFitsFile = true;
  for (int i = 0; i < 40; ++i) display->RedrawWaveWindow();
  EXPECT_EQ(display->BookmarkHintCount, 0);
  EXPECT_EQ(editor::core::BookmarkColumnMapOf().BookmarkColumnMapWidth, 0);
}

}  // namespace
}  // namespace qvtest
