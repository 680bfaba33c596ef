// Maximize and simple compress or expand through the frame on real documents over the real store.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/MaximizeCommand.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "support/Listening.h"

namespace {

using namespace editor::effects;
using Vec = std::vector<int16_t>;

// Runs the maximize command on documents made by FileOf and checks the samples read back, the undo
// entry, the messages and the progress marks. A test sets up the document and, where needed, the
// selection or the typed answer, calls MaximizeCommand with a mode number and then reads the
// channels. Mode 0 takes its target from the question fake; the other modes used here bring a
// fixed one. Expected samples follow one rule: the factor is target times full scale over the
// channel's own peak, and the product is rounded and clipped.
class MaximizeCommandTest : public qvtest::EffectsTest {};

TEST_F(MaximizeCommandTest, EachChannelReachesItsTargetByItsOwnPeak) {
  struct Case {
    int32_t mode;
    Vec left, right, outLeft, outRight;
    int32_t bits;
    const char* undo;
  };
  // Full scale is 32767 for 16 bits: at 50 % a peak of 20000 gives the factor 0.819175, so -10000
  // becomes -8191.75 and rounds to -8192. At 200 % the factor is 3.2767, so 20000 clips and 1
  // becomes 3. For 8 bits full scale is 127: peak 50 gives 2.54 and -20 becomes -51. A silent
  // channel has no peak to divide by and must stay zero.
  const Case cases[] = {
      {3, {16384, -16384, 0}, {}, {32767, -32767, 0}, {}, 16, "Maximize"},
      {3, {-32768, 100}, {}, {-32767, 100}, {}, 16, "Maximize"},
      {3, {0, 0, 0}, {}, {0, 0, 0}, {}, 16, "Maximize"},
      {16, {20000, -10000}, {}, {16384, -8192}, {}, 16, "Simple Compress 50%"},
      {11, {20000, 1}, {}, {32767, 3}, {}, 16, "Simple Expand 200%"},
      {3, {10000, -5000}, {20000, 10000}, {32767, -16384}, {32767, 16384}, 16, "Maximize"},
      {3, {50, -20}, {}, {127, -51}, {}, 8, "Maximize"},
      {21, {1000, 250}, {}, {32767, 8192}, {}, 16, "Simple Compress/Expand 100%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.undo);
    FileOf(c.left, c.right, c.bits);
    MaximizeCommand(c.mode);
    EXPECT_EQ(Read(1), c.outLeft);
    if (!c.right.empty()) {
      EXPECT_EQ(Read(2), c.outRight);
    }
    // The name is read before the undo, while the list number still points at the step just made.
    EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, c.undo);
    Doc().Undo();  // one step
    EXPECT_EQ(Doc().UnDoListNo(), 0);
    EXPECT_EQ(Read(1), c.left);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(MaximizeCommandTest, OneChannelsBarIsHalfwayAfterThePeakPass) {
  FileOf({100, 200, 300}, {1, 2, 3});
  // Only the right channel is selected, so the left must come back untouched. The right's peak of
  // 3 gives the factor 10922.33, and 2 becomes 21844.67, rounded to 21845.
  Select(1, 3, 2);
  MaximizeCommand(3);
  EXPECT_EQ(Read(1), (Vec{100, 200, 300}));
  EXPECT_EQ(Read(2), (Vec{10922, 21845, 32767}));
  const auto& marks = progress.bar.progress;
  bool sawHalf = false;
  // 0.5 has an exact float value, so comparing with == is sound here.
  for (const auto& m : marks) sawHalf = sawHalf || m.value == 0.5f;
  EXPECT_TRUE(sawHalf);
  EXPECT_FLOAT_EQ(marks.back().value, 1.0f);
  EXPECT_FALSE(progress.bar.visible);
}

TEST_F(MaximizeCommandTest, ATypedRampIsRememberedAndRangeErrorsChangeNothing) {
  FileOf(Vec(10, 1000));
  question.fake->answers = {std::string("120~10")};
  MaximizeCommand(0);
  ASSERT_EQ(question.fake->asked.size(), 1u);
  EXPECT_EQ(question.fake->asked[0].caption, "Change Volume");
  EXPECT_EQ(question.fake->asked[0].prompt,
            "Enter new volume as percentage of maximum Volume.\r\n"
            "You can enter two values (Start and End values) using ~ to seperate, (i.e.: 120~10)");
  EXPECT_EQ(question.fake->asked[0].text, "100");
  // Peak 1000: factors 1.2 and 0.1 of full scale over the peak, the ramp divided by L.
  const double ratio = 1000.0 / 32767.0;
  const auto f0 = static_cast<float>(1.2f / ratio), f1 = static_cast<float>(0.1f / ratio);
  const Vec out = Read(1);
  EXPECT_EQ(out.front(), 32767);  // 1.2 × full clips
  // The ramp is divided by the length 10, not by 9, so the last sample stops one step short of the
  // end value: 39.32 falls to 6.881, not to 3.277, and 1000 becomes 6881.
  EXPECT_EQ(out.back(), static_cast<int16_t>(std::nearbyint((f0 + (static_cast<double>(f1) - f0) / 10 * 9) * 1000)));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Simple Compress/Expand");
  EXPECT_EQ(LastEntries().MaximizeText, "120~10");
  // The text typed for maximizing is remembered apart from VolumeText, which must stay empty.
  EXPECT_EQ(LastEntries().VolumeText, "");

  const int32_t steps = Doc().UnDoListNo();
  // The two answers serve the two calls below in turn. 2001 is just over the limit and x~3 is no
  // number; they fail under different titles, and neither may add an undo step or replace the
  // remembered text.
  question.fake->answers = {std::string("2001"), std::string("x~3")};
  ui.messages.Allow();
  MaximizeCommand(0);
  EXPECT_EQ(question.fake->asked.back().text, "120~10");
  EXPECT_EQ(ui.messages.shown.back().text, "Invalid Entry\nEnter values between 0 to 2000");
  EXPECT_EQ(ui.messages.shown.back().title, "Adjust Volume Failed");
  ui.messages.Allow();
  MaximizeCommand(0);
  EXPECT_EQ(ui.messages.shown.back().title, platform::ui::ProgramTitle());
  EXPECT_EQ(Doc().UnDoListNo(), steps);
  EXPECT_EQ(LastEntries().MaximizeText, "120~10");
}

TEST_F(MaximizeCommandTest, OverThreeBlocksTheResultIsThePerSampleRule) {
  // Two full blocks and 777 samples of a third, so both block borders lie inside the selection.
  const int32_t n = 2 * 524288 + 777;
  Vec left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    left[static_cast<size_t>(i)] = static_cast<int16_t>((int64_t{i} * 7919) % 24000 - 12000);
    right[static_cast<size_t>(i)] = static_cast<int16_t>(i % 3000);
  }
  // The other left samples stay within -12000 to 11999, so this one alone sets the peak. The first
  // block comes out right only if the peak is searched over the whole selection before any sample
  // is scaled.
  left[static_cast<size_t>(n - 15)] = -15000;  // the left peak sits in the last block
  FileOf(left, right);
  Select(10, n - 10);
  MaximizeCommand(14);
  // Positions count from 1 and the selection includes both ends, so 10 and n - 10 are scaled while
  // 9 and n - 9 are not. The factor is narrowed to float before the multiplication because that
  // can change a rounded result.
  const auto expect = [&](const Vec& in, int32_t peak, int32_t i) -> int16_t {
    const int16_t s = in[static_cast<size_t>(i - 1)];
    if (i < 10 || i > n - 10) return s;
    const auto f = static_cast<float>(0.85f / (peak / 32767.0));
    return static_cast<int16_t>(std::clamp(std::nearbyint(static_cast<double>(f) * s), -32768.0, 32767.0));
  };
  const Vec outL = Read(1), outR = Read(2);
  for (int32_t i = 1; i <= n; ++i) {
    ASSERT_EQ(outL[static_cast<size_t>(i - 1)], expect(left, 15000, i)) << i;
    ASSERT_EQ(outR[static_cast<size_t>(i - 1)], expect(right, 2999, i)) << i;
  }
  Doc().Undo();
  EXPECT_EQ(Read(1), left);
}

TEST_F(MaximizeCommandTest, TheMenuItemsReachTheCommand) {
  BindEffectCommands();
  FileOf({1000, -250});
  editor::core::RunAction("Volume_Maximize_Mnu");
  EXPECT_EQ(Read(1), (Vec{32767, -8192}));
  FileOf({20000, -10000});
  // The number in parentheses reaches the command as its mode, giving the same result as mode 16
  // in the table above.
  editor::core::RunAction("Volume_SimpComp_Mnu(16)");
  EXPECT_EQ(Read(1), (Vec{16384, -8192}));
}

// A quiet stereo tone brought to full scale, saved to <build>/listen/ for a person to hear.
TEST_F(MaximizeCommandTest, AQuietToneIsMaximizedForListening) {
  // The peaks differ, about 1500 and 800, but each channel is scaled by its own, so both end at
  // full scale and the level difference between them is lost.
  Vec l(2 * 44100), r(2 * 44100);
  for (size_t i = 0; i < l.size(); ++i) {
    const double t = static_cast<double>(i) / 44100;
    l[i] = static_cast<int16_t>(std::lround(1500 * std::sin(2 * M_PI * 440 * t)));
    r[i] = static_cast<int16_t>(std::lround(800 * std::sin(2 * M_PI * 554.37 * t)));
  }
  FileOf(l, r);
  editor::files::OpenSaveClass saver;
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("maximize-in")));
  MaximizeCommand(3);
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("maximize")));
}

}  // namespace
