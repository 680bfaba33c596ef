// Pitch shift over the fake service library (a program of its own: the library a process opens
// first stays): the block logic of PitchShiftBuffer and the command through its menu item.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/algorithms/PitchShift.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/ScriptedPresenter.h"
#include "fakes/service5/FakeService5.h"

namespace {

using editor::effectdialogs::EntPitchShiftModel;
using editor::effects::PitchShiftBuffer;
using qvtest::FakeService5;
using Vec = std::vector<int16_t>;

// Tests the cutting into blocks, the scaling and the dialogs of pitch shift and time stretch
// against a fake service library that normally returns each block unchanged. The constructor puts
// the fake into the program folder and binds the actions; the destructor clears them. Shift drives
// PitchShiftBuffer directly, while the other tests script a dialog and run the menu action.
// FakeService5 counts calls and keeps the last factor in static state, so a test calls Reset
// before it counts again.
class PitchShiftTest : public qvtest::EffectsTest {
 protected:
  PitchShiftTest() {
    qvtest::InstallFakeService5(ui.system.programFolder);
    editor::effects::BindEffectCommands();
  }
  ~PitchShiftTest() override { editor::core::ClearActions(); }

  // The buffer over In in runs of RunLength.
  static Vec Shift(const Vec& in, int32_t bits, int32_t runLength = 1000) {
    // The output starts as a copy of the input, so a buffer that wrote nothing would look like a
    // service that returns its blocks. The call counts and the refused blocks in the tests tell
    // the two apart.
    Vec out = in;
    PitchShiftBuffer shifter(static_cast<int64_t>(in.size()), bits, 1.0f, 44100,
                             [&in](int64_t pos, int16_t* dest, int32_t count) {
                               // Positions given to the reader count from 1, but the offset passed
                               // to Apply below counts from 0.
                               for (int32_t k = 0; k < count; ++k) dest[k] = in[static_cast<size_t>(pos - 1 + k)];
                             });
    for (size_t at = 0; at < out.size(); at += static_cast<size_t>(runLength)) {
      const auto count = static_cast<int32_t>(std::min(out.size() - at, static_cast<size_t>(runLength)));
      shifter.Apply(out.data() + at, count, static_cast<int64_t>(at));
    }
    return out;
  }
  static Vec Ramp(size_t n) {
    Vec v(n);
    // The values run from -15000 to 14999 and repeat only after 30000 samples, so a misplaced
    // block shows up in shorter inputs.
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<int16_t>(i % 30000 - 15000);
    return v;
  }
  qvtest::ScriptedPresenter<EntPitchShiftModel> dialog;
};

TEST_F(PitchShiftTest, BlocksGoThroughTheServiceAfterOnePrimingCall) {
  const Vec in = Ramp(8193);
  EXPECT_EQ(Shift(in, 16), in);  // the fake gives each block back
  // One priming call, one full block of 8192 and one more for the single sample left over.
  EXPECT_EQ(FakeService5::BlockCalls(), 3);
  FakeService5::Reset();
  EXPECT_EQ(Shift({5, 6}, 16), (Vec{5, 6}));
  EXPECT_EQ(Shift({5}, 16), (Vec{5}));
  // One or two samples come back without any call to the service; the three-sample inputs of the
  // next test do reach it.
  EXPECT_EQ(FakeService5::BlockCalls(), 0);
}

TEST_F(PitchShiftTest, EightBitSamplesAreScaledBothWays) {
  EXPECT_EQ(Shift({-128, 0, 127, 5}, 8), (Vec{-128, 0, 127, 5}));
  // From here the fake answers with a constant instead of the block, so the unchanged round trip
  // has to be checked first. The 16-bit extremes must land on 127 and -128 and not wrap around.
  FakeService5::SetValue(true, 32767);
  EXPECT_EQ(Shift({1, 2, 3}, 8), (Vec{127, 127, 127}));
  FakeService5::SetValue(true, -32768);
  EXPECT_EQ(Shift({1, 2, 3}, 8), (Vec{-128, -128, -128}));
}

TEST_F(PitchShiftTest, ARefusedBlockLeavesTheRestSilent) {
  const Vec in = Ramp(3 * 8192);
  FakeService5::RefuseBlocksFrom(3);  // priming, the first block, then refused
  // Runs of 777 do not divide 8192, so one run holds the end of the good block and the start of
  // the refused one. The samples after the border must be overwritten with zeros, because the
  // output began as a copy of the input.
  const Vec out = Shift(in, 16, 777);
  EXPECT_EQ(Vec(out.begin(), out.begin() + 8192), Vec(in.begin(), in.begin() + 8192));
  EXPECT_EQ(Vec(out.begin() + 8192, out.end()), Vec(2 * 8192, 0));
  // The refused call is the third and last: the service is not asked again for the remaining
  // block.
  EXPECT_EQ(FakeService5::BlockCalls(), 3);
  FakeService5::Reset();
  FakeService5::RefuseBlocksFrom(1);  // a refused priming call: all silent
  EXPECT_EQ(Shift(in, 16), Vec(in.size(), 0));
}

TEST_F(PitchShiftTest, KeysAndPercentagesGiveTheFactor) {
  struct Case {
    int32_t type, row, side;
    const char* percent;
    float factor;
  };
  // Row 0 stands for one key, so row 11 is 12 keys, a factor of 2, or 0.5 with side 1, which is
  // down. Row 6 is 7 keys: 2 to the power 7/12 is 1.4983. For type 1 the factor is the percentage
  // over 100.
  const Case cases[] = {{0, 11, 0, "", 2.0f}, {0, 11, 1, "", 0.5f}, {0, 6, 0, "", 1.4983071f},
                        {1, 0, 0, "50", 0.5f}, {1, 0, 0, "200", 2.0f}};
  for (const auto& c : cases) {
    FileOf(Ramp(100), Ramp(100));
    dialog.fake->steps = {[&c](EntPitchShiftModel& m) {
      m.ShiftTypeOpn = c.type;
      m.KeyNosCmb = c.row;
      m.KeySideCmb = c.side;
      m.EnterPerValTxt = c.percent;
      m.Ok();
    }};
    ASSERT_TRUE(editor::core::RunAction("EffectPitchMnu"));
    EXPECT_FLOAT_EQ(FakeService5::LastBlockFactor(), c.factor);
    EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Pitch Shift");
    // The fake changes no samples, so the effect of the choices is visible only in the factor it
    // received.
    EXPECT_EQ(Read(1), Ramp(100));
    Doc().Undo();
    EXPECT_EQ(Doc().UnDoListNo(), 0);
  }
  // The last accepted choices are offered again.
  EXPECT_EQ(dialog.fake->shown.back().ShiftTypeOpn, 1);
  // The fake records the model as it was offered, before the step fills it in. The fifth opening
  // therefore shows the 50 accepted in the fourth case, not the 200 entered afterwards.
  EXPECT_EQ(dialog.fake->shown.back().EnterPerValTxt, "50");
}

TEST_F(PitchShiftTest, APercentageOutside50To200AsksAgainAndCancelChangesNothing) {
  FileOf(Ramp(100));
  auto percent = [](const char* p) {
    return [p](EntPitchShiftModel& m) {
      m.ShiftTypeOpn = 1;
      m.EnterPerValTxt = p;
      m.Ok();
    };
  };
  // Both values miss the limits by a tenth. There are two steps for three openings, and the third,
  // having no step, ends as a cancel.
  dialog.fake->steps = {percent("49.9"), percent("200.1")};
  ui.messages.Allow();
  ui.messages.Allow();
  ASSERT_TRUE(editor::core::RunAction("EffectPitchMnu"));  // then cancelled
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text, "Invalid Entry\r\nEnter between 50 to 200%");
  EXPECT_EQ(dialog.fake->shown.size(), 3u);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

// Adds the scripted time-stretch dialog to the fake service and the bound actions of the base
// fixture.
class TimeStretchTest : public PitchShiftTest {
 protected:
  qvtest::ScriptedPresenter<editor::effectdialogs::EntTimeStretchModel> stretch;
};

TEST_F(TimeStretchTest, ByTimeTheWholeSecondsShownAreTheNewDuration) {
  // At 1000 Hz this is 2.4 seconds, shown as 2, and accepting the shown time really shortens the
  // audio to 2000 samples. The limits are half and double the length, 1.2 and 4.8 seconds, shown
  // as 1 and 5.
  FileOf(Ramp(2400), Ramp(2400));
  Doc().WavFmtFreq = 1000;
  stretch.fake->steps = {[](editor::effectdialogs::EntTimeStretchModel& m) {
    m.MoveAudioChk = 1;  // ticked by the user: it is clear at every opening
    m.Ok();
  }};
  ASSERT_TRUE(editor::core::RunAction("EffectTimeStretchMnu"));
  const auto& shown = stretch.fake->shown.at(0);
  EXPECT_EQ(shown.MoveAudioChk, 0);
  EXPECT_EQ(shown.CurTimeValLbl, "0:00:02");
  EXPECT_EQ(shown.EnterTimeValTxt, "0:00:02");
  EXPECT_EQ(shown.TimeLimitLbl, "(0:00:01 ~ 0:00:05)");
  EXPECT_EQ(Doc().LeftLength(), 2000);
  EXPECT_EQ(Doc().RightLength(), 2000);
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Pitch Shift");
  // Squeezing 2400 samples into 2000 raises the pitch by 1.2, and the service gets the inverse,
  // 0.8333, to bring it back.
  EXPECT_NEAR(FakeService5::LastBlockFactor(), 2000.0f / 2400.0f, 1e-6);
  Doc().Undo();
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  EXPECT_EQ(Read(1), Ramp(2400));
}

TEST_F(TimeStretchTest, ByPercentageAndRefusedEntries) {
  FileOf(Ramp(10000));
  Doc().WavFmtFreq = 1000;
  auto answer = [](int32_t type, const char* time, const char* percent, int32_t move) {
    return [=](editor::effectdialogs::EntTimeStretchModel& m) {
      m.StretchTypeOpn = type;
      // A null time leaves the text the dialog offered.
      if (time) m.EnterTimeValTxt = time;
      m.EnterPerValTxt = percent;
      m.MoveAudioChk = move;
      m.Ok();
    };
  };
  // One run of the command uses all three answers: 4 seconds is under half of the 10-second file
  // and 201 is over the limit, so the dialog opens again after each, and the third answer is
  // accepted.
  stretch.fake->steps = {answer(0, "0:00:04", "150", 1), answer(1, nullptr, "201", 1), answer(1, nullptr, "150", 1)};
  ui.messages.Allow();
  ui.messages.Allow();
  ASSERT_TRUE(editor::core::RunAction("EffectTimeStretchMnu"));
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text, "Invalid Entry\r\nEnter between 0:00:05 to 0:00:20");
  EXPECT_EQ(ui.messages.shown[1].text, "Invalid Entry\r\nEnter between 50 to 200%");
  // 150 % of 10000 samples comes out one short of 15000.
  EXPECT_EQ(Doc().LeftLength(), 14999);
  // The choices are offered again; not moving keeps the file's length past the selection.
  FileOf(Ramp(10000));
  Doc().WavFmtFreq = 1000;
  Select(1, 5000);
  // Only the check box is set, so the type and the 150 % come from the previous accepted run. The
  // 5000 selected samples would grow to about 7500, yet the file must keep its 10000.
  stretch.fake->steps = {[](editor::effectdialogs::EntTimeStretchModel& m) {
    m.MoveAudioChk = 0;
    m.Ok();
  }};
  ASSERT_TRUE(editor::core::RunAction("EffectTimeStretchMnu"));
  EXPECT_EQ(stretch.fake->shown.back().StretchTypeOpn, 1);
  EXPECT_EQ(Doc().LeftLength(), 10000);
}

// Both channels of a stereo file are stretched as each would be alone (the fake service gives the
// resampled blocks back as they are): a sine on the left and a ramp on the right against mono
// files of each.
TEST_F(TimeStretchTest, EachChannelOfAStereoFileIsStretchedAsAlone) {
  Vec left(30000);
  for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int16_t>(std::lround(12000 * std::sin(0.013 * static_cast<double>(i))));
  const Vec right = Ramp(30000);
  const auto stretchBy150 = [this] {
    // Steps are added, not replaced, because the lambda runs three times and each opening of the
    // dialog takes the next one.
    stretch.fake->steps.push_back([](editor::effectdialogs::EntTimeStretchModel& m) {
      m.StretchTypeOpn = 1;
      m.EnterPerValTxt = "150";
      m.MoveAudioChk = 1;
      m.Ok();
    });
    ASSERT_TRUE(editor::core::RunAction("EffectTimeStretchMnu"));
  };
  FileOf(left, right);
  stretchBy150();
  // Both channels are copied out now, since the loop below replaces the document.
  const Vec both[] = {Read(1), Read(2)};
  ASSERT_EQ(both[0].size(), 44999u);
  for (int c = 0; c < 2; ++c) {
    FileOf(c == 0 ? left : right);
    stretchBy150();
    // Anything carried over from the left channel into the right would make the stereo result
    // differ from the mono one.
    EXPECT_EQ(both[c], Read(1)) << "channel " << c + 1;
  }
}

}  // namespace
