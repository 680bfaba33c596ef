/*
 * Checks the input box's state without a window: its starting texts, how text and slider value
 * follow each other, and which button sets OkClicked.
 */
#include "editor/controls/InputBoxModel.h"

#include <gtest/gtest.h>

namespace {

using editor::controls::InputBoxModel;

TEST(InputBoxModel, StartsWithItsDesignTexts) {
  InputBoxModel m;
  EXPECT_EQ(m.Caption, "Input Box");
  EXPECT_EQ(m.Prompt, "q");
  EXPECT_EQ(m.Text, "Text1");
  EXPECT_EQ(m.SliderMin, 0);
  EXPECT_EQ(m.SliderMax, 100);
  EXPECT_FALSE(m.OkClicked);
}

TEST(InputBoxModel, TextStaysAsItIsAndANumberMovesTheSlider) {
  InputBoxModel m;
  m.SliderMin = 1000;
  m.SliderMax = 200000;
  m.SliderValue = 44100;
  struct Case {
    const char* text;
    double slider;
  };
  // Run in order on one model, so text that is no number expects the previous value: "-" keeps
  // 1.5. "12.5x" is rejected whole, not read as 12.5, and 300000 passes SliderMax unclamped.
  const Case cases[] = {{"007", 7},          {"1.", 1},        {"1.5", 1.5},      {"-", 1.5},
                        {"120~10", 1.5},     {"", 1.5},        {"300000", 300000}, {" 8000 ", 8000},
                        {"12.5x", 8000}};
  for (const Case& c : cases) {
    m.TextChanged(c.text);
    EXPECT_EQ(m.Text, c.text);
    EXPECT_EQ(m.SliderValue, c.slider) << c.text;
  }
}

TEST(InputBoxModel, ThumbMovesWriteTheShortestText) {
  InputBoxModel m;
  // 0.1 has no exact binary form, yet must print without trailing digits.
  for (auto [value, text] : {std::pair{20.0, "20"}, std::pair{12.5, "12.5"}, std::pair{0.1, "0.1"},
                             std::pair{-3.0, "-3"}}) {
    m.ThumbMoved(value);
    EXPECT_EQ(m.Text, text);
    EXPECT_EQ(m.SliderValue, value);
  }
}

TEST(InputBoxModel, OnlyOkSetsOkClicked) {
  InputBoxModel m;
  m.CancelBtnClick();
  EXPECT_FALSE(m.OkClicked);
  m.OkBtnClick();
  m.CancelBtnClick();  // never reset by the box
  EXPECT_TRUE(m.OkClicked);
}

}  // namespace
