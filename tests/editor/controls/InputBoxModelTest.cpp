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

TEST(InputBoxModel, TypedTextStaysAsTypedAndANumberMovesTheSlider) {
  InputBoxModel m;
  m.SliderMin = 1000;
  m.SliderMax = 200000;
  m.SliderValue = 44100;
  struct Case {
    const char* typed;
    int32_t slider;
  };
  const Case cases[] = {{"007000", 7000}, {"300000", 200000}, {"12.5e3", 12500}, {"1~2", 12500},
                        {"", 12500},      {" +8000 ", 8000},   {"10", 1000},      {"inf", 1000}};
  for (const Case& c : cases) {
    m.TextEdited(c.typed);
    EXPECT_EQ(m.Text, c.typed);
    EXPECT_EQ(m.SliderValue, c.slider) << c.typed;
  }
  m.SliderMoved(150000);
  EXPECT_EQ(m.Text, "150000");
  EXPECT_EQ(m.SliderValue, 150000);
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
