// The step editor's geometry, key map, level band, duration bar and play cursor, and the step
// commands on a tune's steps.
#include <gtest/gtest.h>

#include "composer/tuneeditors/StepEditor.h"

namespace {

using namespace composer::tuneeditors;
namespace eng = composer::engine;

TEST(StepEditorRules, ColumnsBandsAndKeys) {
  EXPECT_EQ(StepAtX(8 + 1, 8, 16), 1);
  EXPECT_EQ(StepAtX(8 + 0, 8, 16), 0);    // the column's left edge
  EXPECT_EQ(StepAtX(8 + 30, 8, 16), 0);   // its last five pixels
  EXPECT_EQ(StepAtX(8 + 36, 8, 16), 2);
  EXPECT_EQ(StepAtX(8 + 35 * 16 + 1, 8, 16), 0);
  EXPECT_EQ(StepBandAt(30), StepBand::OnOff);
  EXPECT_EQ(StepBandAt(90), StepBand::Picture);
  EXPECT_EQ(StepBandAt(90, false), StepBand::None);
  EXPECT_EQ(StepBandAt(213), StepBand::None);
  EXPECT_EQ(StepBandAt(214), StepBand::LowerKeys);
  EXPECT_EQ(StepBandAt(295), StepBand::Level);
  struct Row {
    int32_t u, v, key;
  };
  for (const Row& r : {Row{10, 3, 12}, Row{25, 7, 12}, Row{10, 7, 11}, Row{19, 7, 0}, Row{29, 3, 0}, Row{0, 3, 0},
                       Row{10, 15, 10}, Row{10, 42, 0}, Row{10, 70, 1}, Row{25, 65, 1}, Row{10, 65, 2}, Row{10, 72, 0},
                       Row{10, 45, 5}, Row{25, 49, 5}, Row{10, 50, 4}})
    EXPECT_EQ(KeyAt(r.u, r.v), r.key) << r.u << "," << r.v;
  EXPECT_EQ(KeyPitch(12, true), 11);
  EXPECT_EQ(KeyPitch(1, false), -12);
}

TEST(StepEditorRules, TheLevelBandTheDurationBarAndChangeAll) {
  const int32_t expected[] = {200, 200, 171, 143, 114, 86, 57, 29};
  for (int y = 292; y <= 299; ++y) EXPECT_EQ(LevelValue(y), expected[y - 292]) << y;
  EXPECT_EQ(LevelZoneAt(8 + 2, 8), LevelZone::Volume);
  EXPECT_EQ(LevelZoneAt(8 + 28, 8), LevelZone::Duration);
  EXPECT_EQ(LevelZoneAt(8 + 10, 8), LevelZone::None);
  // 200 %: cap, 40 pixels, handle: 46 pixels in all.
  const DurationBar longBar = DurationBarOf(8, 0, 200);
  EXPECT_EQ(longBar.handleLeft + 3 - longBar.left, 46);
  EXPECT_EQ(DurationBarOf(8, 20, 100).top, 1 + 141);    // B row of the upper block
  EXPECT_EQ(DurationBarOf(8, -30, 100).top, 64 + 213);  // C row of the lower block
  EXPECT_EQ(DurationBarOf(8, 0, 0).handleLeft, 8 + 3 + 3);
  EXPECT_EQ(DurationBarOf(8, 0, 5).handleLeft, 8 + 3 + 3);  // one middle pixel: the handle covers it
  EXPECT_EQ(ChangeAllLeft(16, 8), 576);
}

TEST(StepEditorRules, TheCursorFollowsThePlayPositionLessTheLeadIn) {
  EXPECT_EQ(CursorStep(40000, 0, 44100, 320, 16), 5);
  EXPECT_EQ(CursorStep(41344, 0, 44100, 320, 16), 6);
  EXPECT_EQ(CursorStep(73075, 33075, 44100, 320, 16), 5);
  EXPECT_EQ(CursorStep(10, 33075, 44100, 320, 16), 1);
  EXPECT_EQ(CursorStep(44100 * 60, 0, 44100, 320, 8), 8);
}

// A tune of N steps whose step i has pitch i (steps On as given).
eng::TuneRec Tune(int32_t n, std::initializer_list<int32_t> on = {}) {
  eng::TuneRec t;
  t.StepCount = n;
  t.Steps.resize(size_t(n) + 1);
  for (int32_t i = 1; i <= n; ++i) t.Steps[size_t(i)].Pitch = i;
  for (int32_t i : on) t.Steps[size_t(i)].On = 1;
  t.TuneWaveValid = true;
  return t;
}
std::vector<int32_t> Pitches(const eng::TuneRec& t) {
  std::vector<int32_t> p;
  for (int32_t i = 1; i <= t.StepCount; ++i) p.push_back(t.Steps[size_t(i)].Pitch);
  return p;
}

TEST(StepCommands, RotateMoveInsertAndDelete) {
  eng::TuneRec t = Tune(16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(RunStepCommand(t, 0, 0), StepCommandResult::Done);
  EXPECT_EQ(Pitches(t), Pitches(Tune(16)));
  EXPECT_FALSE(t.TuneWaveValid);
  RunStepCommand(t, 1, 0);
  EXPECT_EQ(Pitches(t)[0], 16);
  // Step right from the last goes to 1 when 1 is off; onto an on step nothing changes.
  t = Tune(16, {16});
  EXPECT_EQ(RunStepCommand(t, 4, 16), StepCommandResult::Done);
  EXPECT_EQ(t.Steps[1].Pitch, 16);
  EXPECT_EQ(t.Steps[1].On, 1);
  EXPECT_EQ(t.Steps[16].On, 0);
  t = Tune(16, {1, 2});
  t.TuneWaveValid = true;
  EXPECT_EQ(RunStepCommand(t, 3, 2), StepCommandResult::TargetOn);
  EXPECT_TRUE(t.TuneWaveValid);
  // Insert on 5 with 16 off: 6..16 are the old 5..15 and 5 an off copy of the old 5.
  t = Tune(16, {5});
  EXPECT_EQ(RunStepCommand(t, 6, 5), StepCommandResult::Done);
  EXPECT_EQ(Pitches(t), (std::vector<int32_t>{1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(t.Steps[5].On, 0);
  EXPECT_EQ(t.Steps[6].On, 1);
  t = Tune(16, {16});
  EXPECT_EQ(RunStepCommand(t, 6, 5), StepCommandResult::LastOn);
  // Delete 5: 5..15 are the old 6..16 and 16 an off copy of the old 16.
  t = Tune(16, {16});
  EXPECT_EQ(RunStepCommand(t, 7, 5), StepCommandResult::Done);
  EXPECT_EQ(Pitches(t), (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16}));
  EXPECT_EQ(t.Steps[15].On, 1);
  EXPECT_EQ(t.Steps[16].On, 0);
}

TEST(StepCommands, StepCountsRepeatTheFirstStepsAndAnswersAreRead) {
  eng::TuneRec t = Tune(16);
  ResizeSteps(t, 40);
  const auto p = Pitches(t);
  EXPECT_EQ(p[16], 1);
  EXPECT_EQ(p[31], 16);
  EXPECT_EQ(p[32], 1);
  EXPECT_EQ(p[39], 8);
  ResizeSteps(t, 16);
  EXPECT_EQ(Pitches(t), Pitches(Tune(16)));
  eng::TuneRec none;
  ResizeSteps(none, 8);
  EXPECT_EQ(none.StepCount, 8);
  EXPECT_EQ(none.Steps[8].On, 0);
  EXPECT_EQ(none.Steps[8].Volume, 0);
  EXPECT_EQ(StepCountAnswer("12.5"), 12);
  EXPECT_EQ(StepCountAnswer("3 apples"), 3);
  EXPECT_EQ(StepCountAnswer("65"), std::nullopt);
  EXPECT_EQ(StepCountAnswer("1"), std::nullopt);
  EXPECT_EQ(StepCountAnswer(""), std::nullopt);
}

}  // namespace
