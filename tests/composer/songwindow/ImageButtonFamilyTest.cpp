// The image-button family: which pictures a paint sets, and the timer that lowers raised buttons.
#include <gtest/gtest.h>

#include "composer/songwindow/ImageButtonFamily.h"
#include "fakes/UiFakes.h"

namespace {
using namespace composer::songwindow;

// Builds a family of eight buttons with the brush latched and records the picture keys it sets.
// The first paint is dropped from the record, so each test sees only the pictures its own steps
// cause.
class FamilyTest : public ::testing::Test {
 protected:
  FamilyTest() {
    family.InitImageButtons({"PlayAllBtn", "PlayStopBtn", "BrushBtn", "EraserBtn", "PlayToolBtn",
                             "NewBtn", "OpenBtn", "SaveBtn"});
    family.SetWantedState(family.Number("BrushBtn"), kPressedOn);
    family.ResetImageButtons();
    shown.clear();
  }
  qvtest::UiFakes ui;
  std::vector<std::string> shown;  // the keys set, in order
  // Declared after shown because members are built in order and the callback writes to shown. The
  // true gives the timer its tick action; one test below leaves it out.
  ImageButtonFamily family{[this](int32_t, const std::string& key) { shown.push_back(key); }, true};
  int32_t N(const char* name) { return family.Number(name); }
  // The cast holds only while the family's timer is the fake one, which lets a test fire it
  // without waiting.
  qvtest::FakeTimer& Timer() { return static_cast<qvtest::FakeTimer&>(family.ButtonAllOffTimer()); }
};

TEST_F(FamilyTest, FirstPaintShowsEveryButtonAndTheLatchedTool) {
  std::vector<std::string> first;
  ImageButtonFamily f([&](int32_t, const std::string& key) { first.push_back(key); }, true);
  f.InitImageButtons({"PlayAllBtn", "BrushBtn", "EraserBtn"});
  EXPECT_TRUE(first.empty());  // registering paints nothing
  // Buttons are numbered from 1 in the order they were registered, so 2 is BrushBtn.
  f.SetWantedState(2, kPressedOn);
  f.ResetImageButtons();
  EXPECT_EQ(first, (std::vector<std::string>{"PlayAllBtnNormal", "BrushBtnPressedOn", "EraserBtnNormal"}));
}

TEST_F(FamilyTest, MovingFromOneButtonToTheNextSetsExactlyTwoPictures) {
  family.HoverImageButton(N("NewBtn"));
  shown.clear();
  // A key is sent only when a button's shown state changes, so the same hover twice sends nothing
  // the second time.
  family.HoverImageButton(N("NewBtn"));  // moving within a button sets nothing
  EXPECT_TRUE(shown.empty());
  family.HoverImageButton(N("OpenBtn"));
  EXPECT_EQ(shown, (std::vector<std::string>{"NewBtnNormal", "OpenBtnRaised"}));
}

TEST_F(FamilyTest, AHeldButtonKeepsOthersFromRising) {
  family.PressImageButton(N("SaveBtn"));
  EXPECT_EQ(shown, (std::vector<std::string>{"SaveBtnPressed"}));
  // While SaveBtn is held, hovering over another button changes no picture. Releasing raises the
  // held button, since the pointer is still over it, and clears ImgBtnDown.
  family.HoverImageButton(N("OpenBtn"));
  EXPECT_EQ(shown.size(), 1u);
  family.ReleaseImageButton(N("SaveBtn"));
  EXPECT_EQ(shown.back(), "SaveBtnRaised");
  EXPECT_FALSE(family.ImgBtnDown);
}

TEST_F(FamilyTest, TheLatchedToolStaysPressedOnThroughPressReleaseAndReset) {
  const int32_t brush = N("BrushBtn");
  // A latched button ignores the whole round of press, release, reset and timer; the empty record
  // shows that it did not even flicker.
  family.PressImageButton(brush);
  family.ReleaseImageButton(brush);
  family.ResetImageButtons();
  Timer().Fire();
  EXPECT_EQ(family.State(brush).ShownState, kPressedOn);
  EXPECT_TRUE(shown.empty());
}

TEST_F(FamilyTest, ARaisedButtonFallsBackWhenTheTimerFiresAfterTheLastRaise) {
  family.HoverImageButton(N("NewBtn"));
  EXPECT_TRUE(Timer().enabled);
  EXPECT_EQ(Timer().interval, 5000);
  // Switched off by hand, so that finding it enabled again proves the second raise started it. The
  // first button was lowered by the move itself, which leaves the tick just OpenBtn to lower.
  Timer().enabled = false;  // a further raise starts the count again
  family.HoverImageButton(N("OpenBtn"));
  EXPECT_TRUE(Timer().enabled);
  shown.clear();
  Timer().Fire();
  EXPECT_EQ(shown, (std::vector<std::string>{"OpenBtnNormal"}));
  EXPECT_FALSE(Timer().enabled);
}

TEST_F(FamilyTest, WithoutATickActionARaisedButtonStaysRaised) {
  std::vector<std::string> keys;
  ImageButtonFamily f([&](int32_t, const std::string& key) { keys.push_back(key); }, false);
  f.InitImageButtons({"OkBtn"});
  f.HoverImageButton(1);
  auto& timer = static_cast<qvtest::FakeTimer&>(f.ButtonAllOffTimer());
  // The timer does fire, but with no action attached the button's state must not change.
  EXPECT_TRUE(timer.Fire());
  EXPECT_EQ(f.State(1).ShownState, kRaised);
}

TEST_F(FamilyTest, ChoosingAnotherToolShowsAtTheNextPaint) {
  // The tool Click writes the three states; the next move paints them.
  family.PressImageButton(N("EraserBtn"));
  family.ReleaseImageButton(N("EraserBtn"));
  EXPECT_EQ(shown, (std::vector<std::string>{"EraserBtnPressed", "EraserBtnRaised"}));
  // Setting a wanted state paints nothing by itself. The next hover paints the buttons whose shown
  // state differs, in number order. PlayToolBtn is already Normal and sends no key, and EraserBtn
  // shows PressedOn rather than Raised because it is now latched.
  family.SetWantedState(N("BrushBtn"), kNormal);
  family.SetWantedState(N("EraserBtn"), kPressedOn);
  family.SetWantedState(N("PlayToolBtn"), kNormal);
  shown.clear();
  family.HoverImageButton(N("EraserBtn"));
  EXPECT_EQ(shown, (std::vector<std::string>{"BrushBtnNormal", "EraserBtnPressedOn"}));
}

TEST(ImageButtonStates, WordsOfTheStates) {
  // Numbers outside the four states, such as 0 and 9, fall back to Normal.
  EXPECT_STREQ(StateWord(0), "Normal");
  EXPECT_STREQ(StateWord(1), "Normal");
  EXPECT_STREQ(StateWord(2), "Raised");
  EXPECT_STREQ(StateWord(3), "Pressed");
  EXPECT_STREQ(StateWord(4), "PressedOn");
  EXPECT_STREQ(StateWord(9), "Normal");
}

}  // namespace
