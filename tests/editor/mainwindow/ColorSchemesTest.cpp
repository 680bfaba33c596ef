// The colour schemes: parsing the texts, choosing, reading back and recolouring the sample picture.
#include <gtest/gtest.h>

#include "editor/mainwindow/ColorSchemes.h"

namespace {

using editor::mainwindow::ColorScheme;
using editor::mainwindow::ColorSchemeModel;
using editor::mainwindow::ParseColorScheme;

TEST(ColorSchemes, ParsingFillsMissingEntriesWithBlackAndOutOfRangeOnesWithTheDefault) {
  const ColorScheme few = ParseColorScheme("1,2,3");
  EXPECT_EQ(few[0], 1);
  EXPECT_EQ(few[2], 3);
  for (size_t k = 3; k < 16; ++k) EXPECT_EQ(few[k], 0) << k;
  // The valid range is 0 to 16777215. The first two entries lie just outside it and take the
  // default of their own position, while "abc" and the empty part read as 0 and 16777215 is kept.
  const ColorScheme odd = ParseColorScheme("-1,16777216,abc,2.5,3.5,,16777215,0,1,2,3,4,5,6,7,8,99");
  // Sixteen values of -1 bring out the default of every position, so the test need not repeat
  // them.
  const ColorScheme defaults = ParseColorScheme("-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
  EXPECT_EQ(odd[0], defaults[0]);
  EXPECT_EQ(odd[1], defaults[1]);
  EXPECT_NE(defaults[0], -1);
  EXPECT_EQ(odd[2], 0);
  EXPECT_EQ(odd[3], 2);  // halves to even
  EXPECT_EQ(odd[4], 4);
  EXPECT_EQ(odd[5], 0);
  EXPECT_EQ(odd[6], 16777215);
  EXPECT_EQ(odd[15], 8);  // the seventeenth part is dropped
}

TEST(ColorSchemes, TheChooserReturnsSchemeOneUnlessAPictureIsClicked) {
  ColorSchemeModel m;
  EXPECT_EQ(m.Caption(), " Color Scheme (choose one to use)");
  m.FirstTime = true;
  EXPECT_EQ(m.Caption(), "Quilvatone Audio Editor - Please choose a color scheme to use");
  m.Ok();
  ColorScheme chosen{};
  m.GetColorSchemeChosn(chosen);
  EXPECT_TRUE(m.OkClicked);
  EXPECT_EQ(chosen, ParseColorScheme(editor::mainwindow::ColorSchemeTable()[1]));
  m.Choose(7);
  // The click is ignored and scheme 7 stays chosen, as the first colour below shows.
  m.Choose(10);  // no such picture
  m.GetColorSchemeChosn(chosen);
  EXPECT_EQ(chosen[0], 16711680);
  m.Cancel();
  EXPECT_FALSE(m.OkClicked);

  // The number is passed by reference and corrected: 12 and -1 come back as 0, together with the
  // colours of scheme 0.
  for (int32_t asked : {12, -1, 0}) {
    int32_t no = asked;
    m.GetColorSchemeByNo(no, chosen);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(chosen, ParseColorScheme(editor::mainwindow::ColorSchemeTable()[0]));
  }
  int32_t nine = 9;
  m.GetColorSchemeByNo(nine, chosen);
  EXPECT_EQ(nine, 9);
  EXPECT_EQ(chosen[0], 16777215);
  // Nine preview ticks, then none.
  for (int32_t i = 1; i <= 9; ++i) EXPECT_EQ(m.NextPreview(), i);
  EXPECT_EQ(m.NextPreview(), 0);
}

TEST(ColorSchemes, PreviewsRecolourReferencePixelsAndLeaveOthersGrey) {
  ColorSchemeModel m;
  const ColorScheme& ref = m.Schemes[0];
  const ColorScheme& five = m.Schemes[5];
  using editor::mainwindow::ColorToPixel;
  // Two pixels carry reference colours, from entries 0 and 11, and are exchanged for the same
  // entries of scheme five. The third matches no entry and turns grey.
  platform::image::Pixels master{3, 1, {ColorToPixel(ref[0]), ColorToPixel(ref[11]), 0xFF123456u}};
  const auto out = editor::mainwindow::PaintSchemePicture(master, ref, five);
  EXPECT_EQ(out.argb[0], ColorToPixel(five[0]));
  EXPECT_EQ(out.argb[1], ColorToPixel(five[11]));
  EXPECT_EQ(out.argb[2], 0xFF808080u);
  // Red sits in the low byte of a colour: 255 is pure red.
  EXPECT_EQ(ColorToPixel(255), 0xFFFF0000u);
  // Blue is the low byte of a pixel but the high byte of a colour: 255 * 65536 = 16711680.
  EXPECT_EQ(editor::mainwindow::PixelToColor(0xFF0000FFu), 16711680);
}

}  // namespace
