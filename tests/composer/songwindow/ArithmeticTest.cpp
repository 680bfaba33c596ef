// Placement, layout, the message windows' sizes and FormatSeconds.
#include <gtest/gtest.h>

#include "composer/songwindow/FormatSeconds.h"
#include "composer/songwindow/MessageLayout.h"
#include "composer/songwindow/SongWindowLayout.h"
#include "composer/songwindow/WindowPlacement.h"

namespace {
using namespace composer::songwindow;

// The first three fields are the settings as stored text; the numbers are the expected place in
// twips.
struct PlacementCase {
  const char* size;
  const char* position;
  const char* state;
  int32_t w, h, x, y;
  bool maximised;
};

// A size of -1 gives 80 % of the screen, 15360 × 0.8 = 12288, and a position of -1 centres the
// window: (15360 − 12288) / 2 = 1536. Sizes are held between 8000 × 3000 and that 80 %, so 5000
// becomes 8000 and 30000 becomes 12288. Other negative positions, such as -5, become 0. Only state
// 2 maximises, and "2.9" counts as 2.
TEST(SongWindowPlacement, FollowsTheSettingsOnAScreenOf15360By11520Twips) {
  const PlacementCase cases[] = {
      {"-1,-1", "-1,-1", "2", 12288, 9216, 1536, 1152, true},
      {"5000,2000", "-1,-1", "0", 8000, 3000, 3680, 4260, false},
      {"30000,20000", "-1,-1", "1", 12288, 9216, 1536, 1152, false},
      {"-1,-1", "99999,-5", "3", 12288, 9216, 12288, 0, false},
      {"abc,xyz", "a,b", "abc", 8000, 3000, 0, 0, false},      // no numbers: minimums and 0
      {"9000,4000,77", "10,20,30", "2.9", 9000, 4000, 10, 20, true},  // the first two fields
      {"9000", "10", " 2", 9000, 3000, 10, 0, true},                  // a missing second field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.position + " " + c.state);
    const Placement p = PlaceSongWindow(c.size, c.position, c.state, 15360, 11520);
    EXPECT_EQ(p.Width, c.w);
    EXPECT_EQ(p.Height, c.h);
    EXPECT_EQ(p.Left, c.x);
    EXPECT_EQ(p.Top, c.y);
    EXPECT_EQ(p.Maximised, c.maximised);
  }
}

TEST(SongWindowPlacement, ClosingWritesTheStateAndOnlyANormalWindowsPlace) {
  using KV = std::vector<std::pair<std::string, std::string>>;
  // The state is written with a leading space, a form PlaceSongWindow reads back as its " 2" case
  // shows. No place is returned for a maximised or minimised window, since its current bounds are
  // not those of the normal window.
  EXPECT_EQ(ClosingSettings(ShownState::Maximised, 1, 2, 3, 4), (KV{{"WindowState", " 2"}}));
  EXPECT_EQ(ClosingSettings(ShownState::Minimised, 1, 2, 3, 4), (KV{{"WindowState", " 1"}}));
  // The place is rounded to whole twips: 12288.4 gives 12288 and 9215.6 gives 9216.
  EXPECT_EQ(ClosingSettings(ShownState::Normal, 1536, 1152, 12288.4, 9215.6),
            (KV{{"WindowState", " 0"}, {"Position", "1536,1152"}, {"Size", "12288,9216"}}));
}

TEST(SongWindowLayout, StacksThePanelsAndGivesTheGridTheRest) {
  PanelDesign d;
  d.closeWidth = d.maximizeWidth = d.minimizeWidth = 20;
  const SongWindowBoxes b = LayoutSongWindow(1000, 700, d);
  EXPECT_EQ(b.ButtonPanelTop, (Box{0, 120, 1000, 4}));
  EXPECT_EQ(b.ControlFramePic, (Box{0, 126, 1000, 116}));
  EXPECT_EQ(b.ButtonPanelBottom, (Box{0, 242, 1000, 4}));
  // Grid: 1000 − 151 − 28 wide; 700 − 244 − 79 high.
  EXPECT_EQ(b.TrackTitlePic, (Box{0, 248, 151, 377}));
  EXPECT_EQ(b.TrackFramePic, (Box{151, 248, 821, 377}));
  EXPECT_EQ(b.TrackPic, (Box{0, 0, 821, 377}));
  EXPECT_EQ(b.TrackTitlePicRight, (Box{146, 246, 4, 377}));
  // The scroll bars start where the grid ends: 151 + 821 = 972 across and 248 + 377 = 625 down.
  EXPECT_EQ(b.TrackVScroll, (Box{972, 248, 28, 377}));
  EXPECT_EQ(b.TrackHScroll, (Box{151, 625, 821, 28}));
  EXPECT_EQ(b.Corner3Pic, (Box{0, 651, 137, 49}));
  // The status frame keeps 2 px clear of both corners: it starts at 137 + 2 = 139 and ends at 949,
  // before the right corner at 951.
  EXPECT_EQ(b.StatusFramePic, (Box{139, 651, 1000 - 139 - 51, 49}));
  EXPECT_EQ(b.Corner4Pic, (Box{951, 651, 49, 49}));
  // The buttons are placed from the right edge with 10 px beside each: 1000 − 10 − 20 = 970, then
  // 940 and 910. Restore shares the place of Maximize.
  EXPECT_EQ(b.CloseImgBtnLeft, 970);
  EXPECT_EQ(b.MaximizeImgBtnLeft, 940);
  EXPECT_EQ(b.RestoreImgBtnLeft, 940);
  EXPECT_EQ(b.MinimizeImgBtnLeft, 910);
}

TEST(SongWindowLayout, ASmallerWindowIsLaidOutAs400By350) {
  const SongWindowBoxes small = LayoutSongWindow(120.4, 80, {});
  const SongWindowBoxes least = LayoutSongWindow(400, 350, {});
  EXPECT_EQ(small.TrackFramePic, least.TrackFramePic);
  EXPECT_EQ(small.StatusFramePic, least.StatusFramePic);
  // At the least size the grid still has 400 − 151 − 28 = 221 by 350 − 244 − 79 = 27 px; a lower
  // limit could make it vanish.
  EXPECT_GT(least.TrackPic.w, 0);
  EXPECT_GT(least.TrackPic.h, 0);
}

TEST(MessageLayout, NoticeIsAtLeast4000TwipsAndCentresItsButton) {
  // A note narrower than 230 px at x = 16: 230 + 32 + 8 = 270 px = 4050 twips.
  NoticeLayout l = NoticeWindowLayout(120, 16, 80, 15);
  EXPECT_EQ(l.widthTwips, 4050);
  // The button is centred on the widened note of 230 px, not on the 120 px asked for: half of 230
  // is 115, less half the button's 80.
  EXPECT_DOUBLE_EQ(l.buttonLeft, 16 + 115 - 40);
  l = NoticeWindowLayout(400.4, 16, 80, 15);
  EXPECT_EQ(l.widthTwips, (400 + 40) * 15);
  EXPECT_EQ(NoticeWindowLayout(100, 4, 80, 15).widthTwips, 4000);  // 246 px would be 3690
}

TEST(MessageLayout, QuestionCentresItsTwoButtonsAsAPair) {
  const NoticeLayout l = QuestionWindowLayout(100, 16, 82, 82, 15);
  // w = 250, g = 180: Yes at 16 + 125 − 90, No 98 px to its right.
  EXPECT_DOUBLE_EQ(l.buttonLeft, 51);
  // The two 82 px buttons and a 16 px gap make 180, so the second starts 82 + 16 = 98 px after the
  // first.
  EXPECT_DOUBLE_EQ(l.secondLeft, 149);
  EXPECT_EQ(l.widthTwips, (250 + 40) * 15);
}

TEST(MessageLayout, InputBoxIsShortWithoutASecondNote) {
  // A note of spaces counts as no note. With a real one, the input and the buttons both move down
  // 24 px.
  for (const char* blank : {"", "   "}) {
    const InputLayout l = InputWindowLayout(blank);
    EXPECT_EQ(l.heightTwips, 2265);
    EXPECT_EQ(l.inputTop, 32);
    EXPECT_EQ(l.buttonsTop, 74);
  }
  const InputLayout l = InputWindowLayout("second");
  EXPECT_EQ(l.heightTwips, 2640);
  EXPECT_EQ(l.inputTop, 56);
  EXPECT_EQ(l.buttonsTop, 98);
}

TEST(FormatSeconds, ShowsOnlyThePartsThatAreNotZero) {
  // Hours, minutes and hundredths are dropped when not needed, but zero parts below a shown one
  // stay, as in "1:00:00". Rounding to hundredths comes before the split: 59.999 becomes 60.00 and
  // so "01:00", never "00:60", while 119.994 stays at 59.99 seconds.
  const std::pair<float, const char*> cases[] = {
      {5, "05"},       {65, "01:05"},  {3725.5f, "1:02:05.50"}, {0.25f, "00.25"},
      {59.999f, "01:00"}, {0, "00"},   {3600, "1:00:00"},       {240, "04:00"},
      {119.994f, "01:59.99"},
  };
  for (const auto& [s, text] : cases) EXPECT_EQ(FormatSeconds(s), text) << s;
  // Infinity and NaN cannot be split into hours, minutes and seconds, so they give a fixed word.
  EXPECT_EQ(FormatSeconds(std::numeric_limits<float>::infinity()), "Error");
  EXPECT_EQ(FormatSeconds(std::numeric_limits<float>::quiet_NaN()), "Error");
}

}  // namespace
