// The older tune editor's step frame rules and the older selector's grid and order file.
#include <gtest/gtest.h>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Std1.h"
#include "composer/tuneeditors/OlderTunes.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "support/TempDir.h"

namespace {

namespace te = composer::tuneeditors;
namespace eng = composer::engine;

TEST(OlderTuneRules, BarValuesSnapNearTheirEndsAndTheMiddle) {
  // The cases fit (353 - y) * 200 / 60: y 300 gives 176.7, so 177. At 322 the 103.3 snaps to 100,
  // at 352 the 3.3 snaps to 0, and 292 is capped at 200.
  const std::pair<double, int32_t> cases[] = {{294, 200}, {322, 100}, {352, 0}, {300, 177}, {292, 200}, {330, 77}};
  for (auto [y, v] : cases) EXPECT_EQ(te::OlderBarValue(y), v) << y;
  // One segment stands for ten, with halves going to the even number: 15 is 1.5 and gives 2, 25 is
  // 2.5 and also gives 2. Results stay within 0 to 20.
  const std::pair<int32_t, int32_t> segments[] = {{100, 10}, {5, 0}, {15, 2}, {25, 2}, {200, 20}, {250, 20}, {-10, 0}};
  for (auto [value, n] : segments) EXPECT_EQ(te::BarSegments(value), n) << value;
  // The second argument is the column's left edge. Offsets 2 to 11 are the volume bar and 20 to 29
  // the duration bar.
  EXPECT_EQ(te::OlderBarZoneAt(9, 8), te::LevelZone::None);
  EXPECT_EQ(te::OlderBarZoneAt(10, 8), te::LevelZone::Volume);
  EXPECT_EQ(te::OlderBarZoneAt(19, 8), te::LevelZone::Volume);
  EXPECT_EQ(te::OlderBarZoneAt(20, 8), te::LevelZone::None);
  EXPECT_EQ(te::OlderBarZoneAt(28, 8), te::LevelZone::Duration);
  EXPECT_EQ(te::OlderBarZoneAt(37, 8), te::LevelZone::Duration);
  EXPECT_EQ(te::OlderBarZoneAt(38, 8), te::LevelZone::None);
}

TEST(OlderTuneRules, ZonesHaveExclusiveBoundsAndPitchesAreMarkedOnTheirKeyboard) {
  // These are mostly the borders themselves, which belong to neither neighbour: 213 lies between
  // the upper and lower keys and gives None.
  for (double y : {24.0, 39.0, 79.0, 111.0, 141.0, 213.0, 285.0, 291.0, 353.0, 50.0})
    EXPECT_EQ(te::OlderZoneAt(y), te::OlderZone::None) << y;
  EXPECT_EQ(te::OlderZoneAt(30), te::OlderZone::Steps);
  EXPECT_EQ(te::OlderZoneAt(100), te::OlderZone::Instrument);
  EXPECT_EQ(te::OlderZoneAt(142), te::OlderZone::UpperKeys);
  EXPECT_EQ(te::OlderZoneAt(284), te::OlderZone::LowerKeys);
  EXPECT_EQ(te::OlderZoneAt(352), te::OlderZone::Bars);
  struct Case {
    int32_t pitch;
    bool upper;
    int32_t key, x, y;
  };
  // Pitches 0 to 11 are upper keys 1 to 12, and -12 to -1 are lower keys 1 to 12, so -6 is lower
  // key 7. Pitches beyond either end are held at the last key: 20 marks key 12, -30 key 1.
  const Case cases[] = {{20, true, 12, 21, 1}, {11, true, 12, 21, 1}, {0, true, 1, 21, 64}, {1, true, 2, 9, 60},
                        {-1, false, 12, 21, 1}, {-12, false, 1, 21, 64}, {-30, false, 1, 21, 64}, {-6, false, 7, 9, 30}};
  for (const Case& c : cases) {
    const te::KeyMark m = te::OlderKeyMark(c.pitch);
    EXPECT_EQ(m.upper, c.upper) << c.pitch;
    EXPECT_EQ(m.key, c.key) << c.pitch;
    EXPECT_EQ(m.x, c.x) << c.pitch;
    EXPECT_EQ(m.y, c.y) << c.pitch;
  }
  // The key map's grey 20k gives key k; red separators and points outside give none.
  EXPECT_EQ(te::KeyOfMapColour(20), 1);
  EXPECT_EQ(te::KeyOfMapColour(240), 12);
  EXPECT_EQ(te::KeyOfMapColour(130), 6);  // 6.5 to the even 6
  EXPECT_EQ(te::KeyOfMapColour(0), 0);
  // 255 / 20 is 12.75 and would round to 13, past the twelfth key.
  EXPECT_EQ(te::KeyOfMapColour(255), 0);
  EXPECT_EQ(te::KeyOfMapColour(-1), 0);
}

class OlderTuneOrder : public qvtest::EngineTest {};

TEST_F(OlderTuneOrder, GridHasTwelveColumnsAndTheOrderFileIsRewrittenWhole) {
  // Cells are 40 pixels apart from 5, so column 12 starts at 5 + 11 * 40 = 445. The second
  // argument is the top visible row: with row 2 on top, tune 13 moves up to 5.
  EXPECT_EQ(te::OlderTuneCell(1, 1).left, 5);
  EXPECT_EQ(te::OlderTuneCell(12, 1).left, 445);
  EXPECT_EQ(te::OlderTuneCell(13, 1).left, 5);
  EXPECT_EQ(te::OlderTuneCell(13, 1).top, 45);
  EXPECT_EQ(te::OlderTuneCell(13, 2).top, 5);
  const std::string folder = qvtest::MakeTempSubdir("Tunes") + "/";
  te::SaveTuneOrder(folder, {"Gone", "Kept", "Other"});
  // Leaving out Gone must remove its entry, not merely renumber the others. The default "none"
  // below tells a missing entry from a stored one.
  te::RewriteTuneOrder(folder, {"Other", "Kept"});
  const std::string ini = te::TuneOrderFile(folder);
  EXPECT_EQ(eng::GetIniFileValue("SortOrder", "Gone", "none", ini), "none");
  EXPECT_EQ(eng::GetIniFileValue("SortOrder", "Other", "none", ini), "1");
  EXPECT_EQ(eng::GetIniFileValue("SortOrder", "Kept", "none", ini), "2");
}

}  // namespace
