// The colour rules of the tool pictures' looks, pixel by pixel.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "editor/tabmenu/ToolLooks.h"

namespace {

using editor::tabmenu::LookColour;
using editor::tabmenu::ToolLook;

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

TEST(ToolLooks, EachLookFollowsItsRoundingAndCap) {
  struct Case {
    ToolLook look;
    uint32_t from, to;
  };
  const std::vector<Case> cases = {
      // 11.5 rounds to 12, 34.5 to 34 (halves to even)
      {ToolLook::HiLight, Rgb(10, 200, 30), Rgb(12, 240, 34)},
      {ToolLook::HiLight, Rgb(222, 213, 230), Rgb(255, 255, 255)},
      {ToolLook::HiLight, Rgb(221, 0, 0), Rgb(254, 0, 0)},
      {ToolLook::HiLight, Rgb(149, 149, 149), Rgb(171, 179, 171)},
      {ToolLook::HiLight, Rgb(255, 255, 255), Rgb(255, 255, 255)},
      // 25.5 rounds to 26
      {ToolLook::Dim, Rgb(10, 30, 150), Rgb(8, 26, 120)},
      {ToolLook::Dim, Rgb(192, 192, 192), Rgb(154, 163, 154)},
      {ToolLook::Dim, Rgb(149, 149, 149), Rgb(119, 127, 119)},
      {ToolLook::Dim, Rgb(0, 0, 0), Rgb(0, 0, 0)},
      // mean 85, top 255, grey 170
      {ToolLook::Gray, Rgb(255, 0, 0), Rgb(170, 170, 170)},
      {ToolLook::Gray, Rgb(0, 0, 0), Rgb(0, 0, 0)},
      {ToolLook::Gray, Rgb(149, 149, 149), Rgb(149, 149, 149)},
      // mean 33, top 100: 66.5 rounds to 66 (halves to even); mean 34, top 101: 67.5 to 68
      {ToolLook::Gray, Rgb(100, 0, 0), Rgb(66, 66, 66)},
      {ToolLook::Gray, Rgb(0, 0, 101), Rgb(68, 68, 68)},
      {ToolLook::Normal, Rgb(1, 2, 3), Rgb(1, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.from << " look " << static_cast<int>(c.look));
    EXPECT_EQ(LookColour(c.from, c.look), c.to);
  }
}

TEST(ToolLooks, AWholeRowIsRecomputedFromItsSourceSoLooksNeverCompound) {
  const std::vector<uint32_t> stored = {Rgb(149, 149, 149), Rgb(10, 200, 30), 0x00112233u};
  std::vector<uint32_t> shown(stored.size());
  for (int i = 0; i < 3; ++i) editor::tabmenu::LookRow(stored.data(), shown.data(), 3, ToolLook::HiLight);
  EXPECT_EQ(shown[0], Rgb(171, 179, 171));
  EXPECT_EQ(shown[1], Rgb(12, 240, 34));
  // The alpha byte is kept as it is.
  EXPECT_EQ(shown[2] >> 24, 0u);
}

}  // namespace
