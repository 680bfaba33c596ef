// The bottom panel's layout: places at the window's minimum width, the band levels' threshold,
// repeated runs, and the gears following the forward percentage's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/mainwindow/BottomPanelLayout.h"

namespace {

using editor::mainwindow::BottomPanelLayout;
using editor::mainwindow::PanelBox;

// A measure that makes every character 100 twips wide and every line 195 high.
std::pair<double, double> ByCharacters(const std::string& text, const editor::controls::FontSpec&) {
  // The font is ignored, so expected widths can be worked out by hand: "95%" has three characters
  // and measures 300.
  return {100.0 * static_cast<double>(text.size()), 195.0};
}

// Starts from a fresh layout on each call, so nothing from an earlier width can influence the
// result. Tests about repeated runs keep their own layout instead.
BottomPanelLayout Laid(double w) {
  BottomPanelLayout layout;
  layout.MeasureTwips = ByCharacters;
  layout.ArrangeBottomPanel(w);
  return layout;
}

TEST(BottomPanelLayout, AtTheMinimumWidthEveryControlTakesItsPlace) {
  const BottomPanelLayout l = Laid(16275);
  EXPECT_DOUBLE_EQ(l.PlayerPanelLeft, 1935);
  EXPECT_EQ(l.PanelPicture.Left, 1935);
  EXPECT_EQ(l.PanelPicture.Top, 25);
  // The first seven buttons touch: each left is the one before plus the width of 540. The last
  // three form a second group with a step of 510, starting at 11175, which is 860 past the first
  // group's right edge at 10315.
  const float buttonLefts[] = {6535, 7075, 7615, 8155, 8695, 9235, 9775, 11175, 11685, 12195};
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(l.picPlayCtrl[i].Left, buttonLefts[i]) << i;
    EXPECT_EQ(l.picPlayCtrl[i].Top, i < 7 ? 145 : 330) << i;
    EXPECT_EQ(l.picPlayCtrl[i].Width, i < 7 ? 540 : 510) << i;
    EXPECT_EQ(l.picPlayCtrl[i].Height, i < 7 ? 585 : 510) << i;
  }
  // The box is held by reference, so the layout must outlive the table.
  struct Place {
    const char* name;
    const PanelBox& box;
    float left, top;
  };
  // Places written as sums show what they hang on. The tempo labels start from picTempoBG at 885,
  // 300: forwardlbl ends up at 885 - 700 - 30 = 155, and tempolbl sits one line height of 195 and
  // a gap of 30 above it, at 75.
  const Place places[] = {
      {"PlayPosLbl", l.PlayPosLbl, 4435, 950},
      {"picVolSpeaker", l.picVolSpeaker, 7235, 945},
      {"picVolume", l.picVolume, 7600, 945},
      {"PlayStatusLbl", l.PlayStatusLbl, 13205, 200},
      {"picTempoBG", l.picTempoBG, 885, 300},
      {"SpeedDispLbl(1)", l.SpeedDispLbl[1], 3335, 300},
      {"SpeedDispLbl(2)", l.SpeedDispLbl[2], 3335, 550},
      {"picFileInfo", l.picFileInfo, 100, 860},
      {"StatusGuidsLbl", l.StatusGuidsLbl, 100, 1410},
      {"ProgressLbl", l.ProgressLbl, 100, 1410},
      {"ProgBarPic", l.ProgBarPic, 1020, 1410},
      {"DispFrqVolPic", l.DispFrqVolPic, 14960, 340},
      {"picSelViewTbl", l.picSelViewTbl, 8425, 1165},
      {"picDispPos", l.picDispPos, 12275, 1235},
      {"picFineScroll(1)", l.picFineScroll[1], 10, 0},
      {"picFineScroll(0)", l.picFineScroll[0], 15395, 0},
      {"forwardlbl", l.forwardlbl, 885 - 700 - 30, 300},
      {"reverselbl", l.reverselbl, 885 - 700 - 30, 550},
      {"tempolbl", l.tempolbl, 885 + 1125 - 250, 300 - 195 - 30},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.box.Left, p.left) << p.name;
    EXPECT_EQ(p.box.Top, p.top) << p.name;
  }
  EXPECT_EQ(l.picDispPos.Height, 425);
  EXPECT_EQ(l.picFileInfo.Height, 540);
  EXPECT_TRUE(l.DispFrqVolPic.Visible);
  for (const PanelBox* hidden : {&l.tempolbl, &l.forwardlbl, &l.reverselbl}) EXPECT_FALSE(hidden->Visible);
}

TEST(BottomPanelLayout, TheBandLevelsShowOnlyWhereTheyClearTheControlPanel) {
  struct Case {
    double width;
    bool shown;
  };
  // The switch lies between 16034 and 16035; the other widths lie well to either side. Each case
  // gets its own layout.
  for (const Case c : {Case{16034, false}, {16035, true}, {12000, false}, {16275, true}, {28800, true}})
    EXPECT_EQ(Laid(c.width).DispFrqVolPic.Visible, c.shown) << c.width;
  // Narrowing hides them, widening shows them again, on one layout.
  BottomPanelLayout l;
  l.MeasureTwips = ByCharacters;
  // One layout is reused here, since a flag that is only ever cleared would pass with fresh
  // layouts but stay false on the third run.
  for (const Case c : {Case{16275, true}, {15000, false}, {16275, true}}) {
    l.ArrangeBottomPanel(c.width);
    EXPECT_EQ(l.DispFrqVolPic.Visible, c.shown) << c.width;
  }
}

TEST(BottomPanelLayout, TwoRunsAtOneWidthGiveIdenticalPlacesAndBoxesFollowTheRightEdge) {
  BottomPanelLayout l;
  l.MeasureTwips = ByCharacters;
  l.ArrangeBottomPanel(19999);
  // This copy is the reference. The run at 30000 in between moves the boxes, so a layout that
  // worked from its previous places instead of from the width would not come back to the same
  // values.
  const BottomPanelLayout first = l;
  l.ArrangeBottomPanel(30000);
  l.ArrangeBottomPanel(19999);
  EXPECT_EQ(l.picPlayCtrl, first.picPlayCtrl);
  for (auto [a, b] : {std::pair{&l.picDispPos, &first.picDispPos}, {&l.picSelViewTbl, &first.picSelViewTbl},
                      {&l.picNormalGear, &first.picNormalGear}, {&l.DispFrqVolPic, &first.DispFrqVolPic},
                      {&l.PlayStatusLbl, &first.PlayStatusLbl}, {&l.picFineScroll[0], &first.picFineScroll[0]}})
    EXPECT_EQ(*a, *b);
  // The centre column moves by half the widening, the right-hand boxes by all of it.
  const BottomPanelLayout wide = Laid(19999 + 2000);
  // With 2000 twips more, the play buttons move by 1000, picDispPos and picFineScroll[0] by 2000,
  // and picFileInfo not at all.
  EXPECT_FLOAT_EQ(wide.picPlayCtrl[0].Left - first.picPlayCtrl[0].Left, 1000);
  EXPECT_FLOAT_EQ(wide.picDispPos.Left - first.picDispPos.Left, 2000);
  EXPECT_FLOAT_EQ(wide.picFineScroll[0].Left - first.picFineScroll[0].Left, 2000);
  EXPECT_EQ(wide.picFileInfo.Left, first.picFileInfo.Left);
}

TEST(BottomPanelLayout, TheGearsFollowTheForwardPercentageAfterTheTempoSliderSetIt) {
  std::vector<std::string> calls;
  auto laid = [&](const std::string& forward) {
    BottomPanelLayout l;
    l.MeasureTwips = ByCharacters;
    l.Volume = 7;
    l.DrawVolume = [&](int32_t v) { calls.push_back("DrawVolume(" + std::to_string(v) + ")"); };
    // The caption is set from inside the callback, so the gears land correctly only if the layout
    // calls it first and measures the caption afterwards.
    l.UpdateTempoSliderByPer = [&l, &calls, forward] {
      calls.push_back("UpdateTempoSliderByPer");
      l.SpeedDispCaption[1] = forward;
      l.SpeedDispCaption[2] = "100%";
    };
    l.ArrangeBottomPanel(16275);
    return l;
  };
  const BottomPanelLayout two = laid("95%"), three = laid("150%");
  // Each of the two layouts draws the volume, with the value from its Volume field, before it
  // updates the tempo slider.
  EXPECT_EQ(calls, (std::vector<std::string>{"DrawVolume(7)", "UpdateTempoSliderByPer", "DrawVolume(7)",
                                             "UpdateTempoSliderByPer"}));
  EXPECT_EQ(two.SpeedDispLbl[1].Width, 300);
  // The gear starts 200 past the end of the percentage: 3335 + 300 + 200 = 3835 for "95%" and 3935
  // for "150%". The other two follow in a chain, at 4500 and 5055 for the wider text.
  EXPECT_EQ(two.picNormalGear.Left, 3335 + 300 + 200);
  EXPECT_EQ(three.picNormalGear.Left, 3335 + 400 + 200);
  EXPECT_EQ(three.picChangeGear.Left, three.picNormalGear.Left + 465 + 100);
  EXPECT_EQ(three.picFineGear.Left, three.picChangeGear.Left + 465 + 90);
  for (const PanelBox* g : {&three.picNormalGear, &three.picChangeGear, &three.picFineGear}) EXPECT_EQ(g->Top, 300);
}

}  // namespace
