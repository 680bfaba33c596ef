// The hover steps over a channel picture: bookmark squares in both styles, the position read-outs
// and their units, the mouse line.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "editor/core/base/Settings.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/BookmarkColumnMap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/WaveHover.h"
#include "NoPictures.h"

namespace {

using namespace editor::core;
using editor::editwindow::PositionReadOuts;
using editor::editwindow::WaveHover;

struct RecordingHover : qvtest::NoHover {
  std::optional<std::pair<int32_t, int32_t>> square;  // shown at; none: hidden
  int hides = 0;
  std::pair<bool, bool> lines{false, false};
  int32_t lineX = -1;
  void ShowMouseLines(int32_t x, bool a, bool b) override {
    lineX = x;
    lines = {a, b};
  }
  void ShowBookmarkSquares(int32_t left, int32_t top) override { square = std::make_pair(left, top); }
  void HideBookmarkSquares() override {
    square.reset();
    ++hides;
  }
};

BookmarkRec Mark(int32_t type, int32_t from, int32_t to, int32_t height) {
  BookmarkRec b;
  b.Type = type;
  b.PositionFrom = from;
  b.PositionTo = to;
  b.Height = height;
  return b;
}

class Hover : public ::testing::Test {
 protected:
  Hover() {
    saved_ = Settings();
    slot.ViewStart = 101;
    slot.ViewLength = 1000;
    slot.PixelsPerSample = 0.5;
    slot.WaveCenterY = 100;
    slot.WaveHeight = 160;
    slot.BookmarkBandBottom = 190;
    slot.BookmarkBandHeight = 40;
  }
  ~Hover() override {
    Settings() = saved_;
    BookmarkColumnMapOf().Reset(0);
  }
  void Add(const BookmarkRec& b) {
    slot.BookmarkList.push_back(b);
    slot.BookmarkCount = static_cast<int32_t>(slot.BookmarkList.size()) - 1;
  }
  MonkSlot slot;
  RecordingHover view;
  WaveHover hover{view};

 private:
  EditorSettings saved_;
};

TEST_F(Hover, DottedLinesHitFourPixelsRightOfTheLineAndClearTheCurrentBookmarkOtherwise) {
  Settings().BmStyle = 2;
  Add(Mark(1, 301, 301, 50));  // line at x = (301 - 101) × 0.5 = 100
  slot.CurrentBookmark = 7;
  hover.Bookmarks(slot, 104, 50);
  EXPECT_EQ(slot.CurrentBookmark, 1);
  ASSERT_TRUE(view.square);
  // Top: the zero line less half the wave's height at the bookmark's height.
  EXPECT_EQ(*view.square, std::make_pair(100, static_cast<int32_t>(std::nearbyint(100 - 80 * 0.5))));
  hover.Bookmarks(slot, 105, 50);
  EXPECT_EQ(slot.CurrentBookmark, 0);
  EXPECT_FALSE(view.square);
  hover.Bookmarks(slot, 99, 50);
  EXPECT_EQ(slot.CurrentBookmark, 0);
  // A count above the list's size never reads past the list.
  slot.BookmarkCount = 5;
  hover.Bookmarks(slot, 102, 50);
  EXPECT_EQ(slot.CurrentBookmark, 1);
}

TEST_F(Hover, MountainsInOneColumnLetTheLaterWinBelowBothTopsAndPlaceTheSquareOverTheMark) {
  Settings().BmStyle = 1;
  Add(Mark(1, 301, 301, 100));  // a flag at x 100
  Add(Mark(2, 281, 341, 50));   // a range whose middle sample 311 lies at x 105
  auto& map = BookmarkColumnMapOf();
  map.Reset(400);
  map.BookmarkColumnMap[100] = {{1, 150}, {2, 170}};
  // Below both tops: the one drawn later.
  hover.Bookmarks(slot, 100.4, 180);
  EXPECT_EQ(slot.CurrentBookmark, 2);
  ASSERT_TRUE(view.square);
  EXPECT_EQ(view.square->first, static_cast<int32_t>(std::nearbyint((311 - 101) * 0.5 - 5)));
  EXPECT_EQ(view.square->second, static_cast<int32_t>(std::nearbyint(190 - 50 * 40 / 100.0)) - 5);
  // Between the two tops only the earlier covers the pointer.
  hover.Bookmarks(slot, 100, 160);
  EXPECT_EQ(slot.CurrentBookmark, 1);
  ASSERT_TRUE(view.square);
  EXPECT_EQ(*view.square, std::make_pair(static_cast<int32_t>(std::nearbyint((301 - 101) * 0.5 - 4)), 150 - 5));
  // Above the band, or on no hit: the squares hide and the current bookmark stays.
  hover.Bookmarks(slot, 100, 140);
  EXPECT_FALSE(view.square);
  EXPECT_EQ(slot.CurrentBookmark, 1);
  // A map older than the list: an index above the count is no hit.
  map.BookmarkColumnMap[100] = {{3, 150}};
  hover.Bookmarks(slot, 100, 180);
  EXPECT_FALSE(view.square);
  EXPECT_EQ(slot.CurrentBookmark, 1);
  // Outside the map's columns nothing is read.
  hover.Bookmarks(slot, 401, 180);
  hover.Bookmarks(slot, -1, 180);
  EXPECT_FALSE(view.square);
}

TEST_F(Hover, AFlagWhoseSampleLiesJustOutsideTheViewShowsNoSquare) {
  Settings().BmStyle = 1;
  Add(Mark(1, 100, 100, 100));  // one sample before the view
  Add(Mark(1, 1102, 1102, 100));  // one after its last sample + 1
  auto& map = BookmarkColumnMapOf();
  map.Reset(600);
  map.BookmarkColumnMap[0] = {{1, 150}};
  map.BookmarkColumnMap[500] = {{2, 150}};
  hover.Bookmarks(slot, 0, 170);
  EXPECT_EQ(slot.CurrentBookmark, 1);
  EXPECT_FALSE(view.square);
  hover.Bookmarks(slot, 500, 170);
  EXPECT_EQ(slot.CurrentBookmark, 2);
  EXPECT_FALSE(view.square);
  // Hidden style: the squares are left alone.
  Settings().BmStyle = 0;
  view.hides = 0;
  hover.Bookmarks(slot, 500, 170);
  EXPECT_EQ(view.hides, 0);
}

TEST_F(Hover, ReadOutsInTheThreeUnits) {
  const double db = 100 / std::log(10.0);
  struct Case {
    int32_t option, value, level;
    const char* valueText;
    const char* levelText;
  } cases[] = {{0, -16384, -200, "-16384", "-200"},
               {1, -16384, 16384, "-50.00%", "50.00%"},
               {2, -16384, 0, "69.90", ""},
               {2, 0, 3277, "", "00.00"},
               {0, 5, 5, "00005", "5"}};
  for (const auto& c : cases) {
    const auto t = PositionReadOuts(22050, 44100, 16, c.value, c.level, c.option, db);
    EXPECT_EQ(t.Value, c.valueText) << c.option << " " << c.value;
    EXPECT_EQ(t.Level, c.levelText) << c.option << " " << c.level;
    EXPECT_EQ(t.Sample, "22050");
    EXPECT_EQ(t.Time, SecondsToTimeText(0.5));
  }
  // An 8-bit file's reference is 127.
  EXPECT_EQ(PositionReadOuts(1, 8000, 8, -127, 0, 1, db).Value, "-100.00%");
}

TEST_F(Hover, TheMouseLineShowsInThePictureUnderThePointerWhenOneChannelIsSelected) {
  slot.MouseLineOn = true;
  slot.BothChannelsSelected = false;
  slot.SelectedChannel = 1;
  hover.MouseLine(slot, 2, 301);
  EXPECT_EQ(view.lineX, 100);
  EXPECT_EQ(view.lines, std::make_pair(false, true));
  slot.BothChannelsSelected = true;
  hover.MouseLine(slot, 2, 301);
  EXPECT_EQ(view.lines, std::make_pair(true, true));
  slot.MouseLineOn = false;
  hover.MouseLine(slot, 1, 301);
  EXPECT_EQ(view.lines, std::make_pair(false, false));
}

}  // namespace
