/*
 * Changes a colour, the draw style and the ruler hint, resets the shared tables and checks that
 * the defaults are back, both in the tables and through DefaultColor.
 */
#include <gtest/gtest.h>

#include "editor/core/base/DisplayTables.h"

namespace {

using namespace editor::core;

TEST(DisplayTables, WithoutASettingsFileTheTablesHoldTheirDefaults) {
  DisplayColors[4].Color = 1;
  WaveFormDrawStyle = 5;
  RulerHintOn = false;
  ResetDisplayTables();
  EXPECT_EQ(DisplayColors[4].Name, "Normal Background");
  EXPECT_EQ(DisplayColors[4].Identifier, 4);
  const std::pair<int32_t, int32_t> colours[] = {{1, 65535},    {2, 8388863},   {4, 7890000},  {5, 8230500},
                                                  {13, 8388608}, {14, 16443367}, {16, 12632256}};
  for (auto [entry, colour] : colours) {
    EXPECT_EQ(DisplayColors[static_cast<size_t>(entry)].Color, colour) << entry;
    EXPECT_EQ(DefaultColor(entry), colour) << entry;
  }
  // Entries run from 1 to 16; a number on either side gets 255 instead of a read outside the
  // table.
  EXPECT_EQ(DefaultColor(0), 255);
  EXPECT_EQ(DefaultColor(17), 255);
  EXPECT_EQ(WaveFormDrawStyle, 3);
  EXPECT_TRUE(RulerHintOn);
  EXPECT_FALSE(RulerUsed);
  EXPECT_EQ(RulerStepTable.front(), 5400.0f);
  EXPECT_EQ(RulerStepTable[18], 8.0f);
  EXPECT_EQ(RulerStepTable[RulerStepLast], 0.01f);
  // The steps must fall strictly, with no two alike, from 5400 down to 0.01.
  for (size_t i = 1; i < RulerStepTable.size(); ++i) EXPECT_LT(RulerStepTable[i], RulerStepTable[i - 1]);
}

}  // namespace
