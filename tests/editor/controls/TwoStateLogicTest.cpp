// The check box, the option button and the user-guide check box.
#include <gtest/gtest.h>

#include "ControlFakes.h"
#include "editor/controls/TwoStateLogic.h"

namespace {

using editor::controls::MouseButton;
using editor::controls::PaintOp;
using editor::controls::Rgb;
using editor::controls::TwoStateKind;
using editor::controls::TwoStateLogic;

// Puts a box of 1500 × 255 twips on a recording log and a fake host. Make swaps in another kind on
// the same log and host and leaves the toggle count as it is.
class TwoStateTest : public ::testing::Test {
 protected:
  TwoStateTest() { Make(TwoStateKind::CheckBox); }
  void Make(TwoStateKind kind) {
    box = std::make_unique<TwoStateLogic>(kind, log, host);
    box->Toggled = [this] {
      ++toggles;
      // Reading the value inside the callback lets tests tell that checked has already changed
      // when Toggled is raised.
      checkedAtToggle = box->checked;
    };
    box->Resize(1500, 255);
    // The layout paints the first look; dropping it leaves just the test's own paint calls in the
    // log.
    log.Forget();
  }
  // Needs at least one recorded mark picture, as back() on an empty list is undefined.
  std::string LastMark() const { return log.Of(PaintOp::Kind::Draw).back().entry; }

  // Log and host are declared before box, so they are destroyed after the logic that was given
  // them.
  editor::controls::PaintLog log;
  qvtest::FakeControlHost host;
  std::unique_ptr<TwoStateLogic> box;
  int toggles = 0;
  bool checkedAtToggle = false;
};

TEST_F(TwoStateTest, PressingAnUncheckedBoxShowsItsPressedLookAndToggles) {
  box->MouseDown(MouseButton::Left, 100, 100);
  // The press paints the pressed look of the old value, although checked is already true when the
  // call returns.
  EXPECT_EQ(LastMark(), "picUnCheckDown");
  EXPECT_EQ(box->CaptionColour(), (Rgb{255, 153, 51}));
  EXPECT_TRUE(box->checked);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(checkedAtToggle);
}

TEST_F(TwoStateTest, AnyMouseButtonTogglesAndACheckedOptionUnchecks) {
  Make(TwoStateKind::OptionBtn);
  box->checked = true;
  box->show();
  box->MouseDown(MouseButton::Right, 10, 10);
  EXPECT_FALSE(box->checked);
  EXPECT_FALSE(checkedAtToggle);
  EXPECT_EQ(LastMark(), "picOptionDown");
}

TEST_F(TwoStateTest, ADisabledBoxIgnoresPressesAndMoves) {
  box->Enabled = false;
  box->show();
  log.Forget();
  // Two moves, because the first one on an enabled box would only capture and paint nothing.
  box->MouseMove(10, 10);
  box->MouseMove(10, 10);
  box->MouseDown(MouseButton::Left, 10, 10);
  box->MouseUp(MouseButton::Left, 10, 10);
  EXPECT_TRUE(log.ops.empty());
  EXPECT_EQ(host.captures, 0);
  EXPECT_FALSE(box->checked);
  EXPECT_EQ(toggles, 0);
}

TEST_F(TwoStateTest, ShowPaintsOnlyWhenTheLookChanges) {
  box->show();
  box->show();
  EXPECT_TRUE(log.ops.empty());  // the layout already painted look 2
  box->checked = true;           // plain data: nothing painted yet
  EXPECT_TRUE(log.ops.empty());
  box->show();
  box->show();
  EXPECT_EQ(log.Of(PaintOp::Kind::Draw).size(), 1u);
  EXPECT_EQ(LastMark(), "picCheck");
  EXPECT_EQ(box->PaintState(), 1);
}

TEST_F(TwoStateTest, HoverFollowsTheSecondMoveAndLeavingShowsNormal) {
  box->MouseMove(10, 10);
  EXPECT_TRUE(host.holdsCapture);
  EXPECT_TRUE(log.ops.empty());
  box->MouseMove(1500, 255);  // the right and bottom edges count as inside
  EXPECT_EQ(LastMark(), "picUnCheckUp");
  // One twip past the right edge is outside: the normal look returns and the capture is given up.
  box->MouseMove(1501, 10);
  EXPECT_EQ(LastMark(), "picUnCheck");
  EXPECT_FALSE(host.holdsCapture);
  EXPECT_FALSE(box->IsTracking());
}

TEST_F(TwoStateTest, ThePressedLookOfTheOldValueStaysUntilThePointerMovesAgain) {
  box->MouseMove(1200, 100);
  box->MouseMove(1200, 100);
  box->MouseDown(MouseButton::Left, 1200, 100);
  box->MouseUp(MouseButton::Left, 1200, 100);  // away from mark and caption: the control's own release
  EXPECT_FALSE(box->IsTracking());
  EXPECT_EQ(LastMark(), "picUnCheckDown");
  // Tracking ended with the release, so this move only captures again; the next one paints the
  // hover look of the new value.
  box->MouseMove(1200, 100);
  EXPECT_EQ(LastMark(), "picUnCheckDown");
  box->MouseMove(1200, 100);
  EXPECT_EQ(LastMark(), "picCheckUp");
}

TEST_F(TwoStateTest, AReleaseOverTheCaptionCountsAsAMove) {
  box->MouseMove(300, 100);
  box->MouseMove(300, 100);
  const auto c = box->CaptionBox();
  box->MouseDown(MouseButton::Left, c.x + 1, c.y + 1);
  box->MouseUp(MouseButton::Left, c.x + 1, c.y + 1);
  // Unlike a release at x 1200, this one paints the hover look of the new value itself and leaves
  // tracking on, with no further move needed.
  EXPECT_TRUE(box->IsTracking());
  EXPECT_EQ(LastMark(), "picCheckUp");
}

TEST_F(TwoStateTest, LayoutCentresTheMarkAndPutsTheCaption70TwipsAfterIt) {
  box->Update("Label");
  // The mark is centred in the height of 255: (255 - 195) / 2 = 30, and (255 - 165) / 2 = 45 for
  // the option button. The caption starts at 195 + 70 = 265 or 165 + 70 = 235.
  EXPECT_EQ(box->MarkBox(), (editor::controls::Rect{0, 30, 195, 195}));
  EXPECT_EQ(box->CaptionBox().x, 265);
  Make(TwoStateKind::OptionBtn);
  EXPECT_EQ(box->MarkBox(), (editor::controls::Rect{0, 45, 165, 165}));
  EXPECT_EQ(box->CaptionBox().x, 235);
}

TEST_F(TwoStateTest, UpdateWithANewCaptionWhileTheLookIsUnchangedChangesOnlyTheCaption) {
  box->Update("Other");
  EXPECT_EQ(log.Of(PaintOp::Kind::Draw).size(), 0u);
  ASSERT_EQ(log.Of(PaintOp::Kind::Label).size(), 1u);
  EXPECT_EQ(log.Of(PaintOp::Kind::Label)[0].text, "Other");
}

// Pictures and caption colours of the seven looks, for the three controls.
struct LookRow {
  TwoStateKind kind;
  // Odd looks are checked and even ones unchecked: 1 and 2 are plain, 3 and 4 hover, 5 and 6
  // pressed. Look 7 is the disabled one.
  int look;
  const char* picture;
  Rgb colour;
};

TEST(TwoStateLooks, PicturesAndCaptionColoursOfAllLooks) {
  using K = TwoStateKind;
  // In this table the user-guide box shares the check box pictures and differs only in colours.
  // Colours are compared exactly, so the blues 167 and 166 of the check box and option hover looks
  // both matter.
  const LookRow rows[] = {
      {K::CheckBox, 1, "picCheck", {255, 153, 51}},       {K::CheckBox, 2, "picUnCheck", {190, 190, 190}},
      {K::CheckBox, 3, "picCheckUp", {235, 203, 167}},    {K::CheckBox, 4, "picUnCheckUp", {235, 203, 167}},
      {K::CheckBox, 5, "picCheckDown", {255, 153, 51}},   {K::CheckBox, 6, "picUnCheckDown", {255, 153, 51}},
      {K::CheckBox, 7, "picCheckDis", {102, 102, 102}},
      {K::OptionBtn, 1, "picOption", {255, 153, 51}},     {K::OptionBtn, 2, "picUnOption", {204, 204, 204}},
      {K::OptionBtn, 3, "picOptionUp", {235, 203, 166}},  {K::OptionBtn, 4, "picUnOptionUp", {235, 203, 166}},
      {K::OptionBtn, 5, "picOptionDown", {235, 203, 166}}, {K::OptionBtn, 6, "picUnOptionDown", {235, 203, 166}},
      {K::OptionBtn, 7, "picOptionDis", {153, 153, 153}},
      {K::UserGuideChkBox, 1, "picCheck", {255, 153, 0}},    {K::UserGuideChkBox, 2, "picUnCheck", {255, 255, 255}},
      {K::UserGuideChkBox, 3, "picCheckUp", {255, 179, 108}}, {K::UserGuideChkBox, 4, "picUnCheckUp", {255, 179, 108}},
      {K::UserGuideChkBox, 5, "picCheckDown", {255, 153, 0}}, {K::UserGuideChkBox, 6, "picUnCheckDown", {255, 153, 0}},
      {K::UserGuideChkBox, 7, "picCheckDis", {102, 102, 102}},
  };
  for (const auto& r : rows) {
    editor::controls::PaintLog log;
    qvtest::FakeControlHost host;
    TwoStateLogic box(r.kind, log, host);
    // Resize already paints look 2, and show() does not repaint an unchanged look, so the rows for
    // look 2 read the paint of the layout. The log must therefore not be emptied here.
    box.Resize(1500, 255);
    box.checked = r.look % 2 == 1;
    box.Enabled = r.look != 7;
    if (r.look <= 2 || r.look == 7) box.show();
    else if (r.look <= 4) box.showUp();
    else box.ShowDown();
    SCOPED_TRACE(std::string(r.picture) + " look " + std::to_string(r.look));
    EXPECT_EQ(box.PaintState(), r.look);
    EXPECT_EQ(log.Of(PaintOp::Kind::Draw).back().entry, r.picture);
    EXPECT_EQ(log.Of(PaintOp::Kind::Label).back().colour, r.colour);
  }
}

}  // namespace
