// Reverb, delete silence and channel mix through their menu bindings, with their dialogs answered
// by scripted presenters, on real documents over the real block store.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/ChnMixModel.h"
#include "editor/effectdialogs/DelSilenModel.h"
#include "editor/effectdialogs/ReverbModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/algorithms/ChannelMix.h"
#include "editor/effects/algorithms/Reverb.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "fakes/ScriptedPresenter.h"

namespace {

using Vec = std::vector<int16_t>;
using namespace editor::effectdialogs;

class SpaceCommandsTest : public qvtest::EffectsTest {
 protected:
  // The actions live outside the fixture, so the destructor clears what is bound here before
  // another test sets up its own.
  SpaceCommandsTest() { editor::effects::BindEffectCommands(); }
  ~SpaceCommandsTest() override { editor::core::ClearActions(); }
  // A failed ASSERT here returns from Run only; the calling test goes on to its own checks.
  void Run(const char* item) { ASSERT_TRUE(editor::core::RunAction(item)); }
  std::string LastUndo() { return Doc().UndoEntry(Doc().UnDoListNo()).UndoName; }
  // Low rates turn durations into a handful of samples that can be written out by hand: at 10 Hz,
  // 0.3 s is three samples.
  void SetRate(int32_t rate) { Doc().WavFmtFreq = rate; }

  // Each presenter records the dialog as it was offered in shown and then applies the next entry
  // of steps. Once steps is used up, a further showing counts as Cancel, which several tests rely
  // on.
  qvtest::ScriptedPresenter<ReverbModel> reverb;
  qvtest::ScriptedPresenter<DelSilenModel> silence;
  qvtest::ScriptedPresenter<ChnMixModel> mix;
};

auto ReverbOk(const char* dur, const char* dens) {
  return [=](ReverbModel& m) {
    m.DurTxt = dur;
    m.DensTxt = dens;
    m.Ok();
  };
}

TEST_F(SpaceCommandsTest, ReverbAddsTapsOfEachChannelAndStoresTheTexts) {
  FileOf({1000, 0, 0, 0, 0, 0, 0, 0}, {1000, 0, 0, 0, 0, 0, 0, 0});
  SetRate(400);
  // At 400 Hz, 0.02 s is 8 samples and the taps lie 2 apart, so each channel takes four draws: the
  // zeros go to the left, the halves to the right. A draw of 0 puts taps at 1, 3, 5, 7 and a draw
  // of 0.5 one sample later.
  ui.random.values = {0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f};
  reverb.fake->steps = {ReverbOk("0.02", "100")};
  Run("Reverb_Mnu");
  ASSERT_EQ(reverb.fake->shown.size(), 1u);
  EXPECT_EQ(reverb.fake->shown[0].DurTxt, "0.3");  // the defaults offered
  EXPECT_EQ(reverb.fake->shown[0].DensTxt, "30");
  // The echoes equal 100 × cos(k × π / 8) for k = 1 to 4: 92, 71, 38 and 0. Index 2 stays 0
  // although index 1 holds 92, so echoes are made from the input and are not fed back.
  EXPECT_EQ(Read(1), (Vec{1000, 92, 0, 71, 0, 38, 0, 0}));
  EXPECT_EQ(Read(2), (Vec{1000, 0, 92, 0, 71, 0, 38, 0}));
  // The generator is seeded anew for each channel, hence two calls for one stereo run.
  EXPECT_EQ(ui.random.randomizeCalls, 2);
  EXPECT_EQ(LastUndo(), "Reverb");
  EXPECT_EQ(Ini("Effects", "Reverb"), "0.02,100");
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(SpaceCommandsTest, ReverbWithoutTapsStillRecordsAStepAndBadValuesBringTheDialogBack) {
  const Vec in{500, -500, 500, 9};
  FileOf(in);
  ui.messages.Allow();
  ui.messages.Allow();
  // The first answer fails on duration and the second on density, each costing one allowed
  // message. The third sits on both lower limits and is accepted, but leaves no tap.
  reverb.fake->steps = {ReverbOk("0.004", "30"), ReverbOk("0.3", "101"), ReverbOk("0.005", "1")};
  Run("Reverb_Mnu");
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  // The message prints the parsed number as .004, while the dialog shown again keeps the typed
  // 0.004.
  EXPECT_EQ(ui.messages.shown[0].text, "Invalid duration\nEntered duration is .004\n(0.005 to 2.0 is allowed)");
  EXPECT_EQ(ui.messages.shown[0].title, platform::ui::ProgramTitle());
  EXPECT_EQ(ui.messages.shown[1].text, "Invalid density\nEntered density is 101%\n(1 to 100 is allowed)");
  ASSERT_EQ(reverb.fake->shown.size(), 3u);
  EXPECT_EQ(reverb.fake->shown[1].DurTxt, "0.004");  // shown again with the typed texts
  EXPECT_EQ(Read(1), in);
  EXPECT_EQ(LastUndo(), "Reverb");

  // Cancel: nothing changes, nothing is stored.
  const int32_t steps = Doc().UnDoListNo();
  // The three scripted answers are used up, so this showing is the cancelled one.
  Run("Reverb_Mnu");
  EXPECT_EQ(Doc().UnDoListNo(), steps);
  EXPECT_EQ(Ini("Effects", "Reverb"), "0.005,1");
}

TEST_F(SpaceCommandsTest, DensitiesRoundHalvesToEven) {
  // At 2000 Hz the spacing is nearest(10 / c): 30 % gives 33, 32 % gives 31; with r = 0 the first
  // tap lies one sample short of the spacing.
  for (const auto& [typed, spacing] : {std::pair{"30.5", 33}, std::pair{"31.5", 31}}) {
    // Rounding halves up would turn 30.5 into 31 % and a spacing of 32, which the first pair rules
    // out. Cutting off the fraction would do the same to 31.5, which the second rules out.
    SCOPED_TRACE(typed);
    // Sixty samples end before the second tap, which would fall at index 61 or later, so one echo
    // at most can appear.
    Vec in(60, 0);
    in[0] = 1000;
    FileOf(in);
    SetRate(2000);
    ui.random.values = {0.0f, 0.0f, 0.0f};
    reverb.fake->steps = {ReverbOk("0.05", typed)};
    Run("Reverb_Mnu");
    const Vec out = Read(1);
    for (int i = 1; i < spacing - 1; ++i) ASSERT_EQ(out[static_cast<size_t>(i)], 0) << i;
    EXPECT_EQ(out[static_cast<size_t>(spacing - 1)], 87);  // 0.1 × sin(π / 3) of 1000
  }
  // The typed text is stored, not the rounded 32.
  EXPECT_EQ(Ini("Effects", "Reverb"), "0.05,31.5");
  // Silence stays silent.
  FileOf(Vec(20, 0));
  reverb.fake->steps = {ReverbOk("0.3", "30")};
  Run("Reverb_Mnu");
  EXPECT_EQ(Read(1), Vec(20, 0));
}

TEST_F(SpaceCommandsTest, EachChannelKeepsItsReverbHistoryAcrossBlocks) {
  // Both channels span three store blocks; the frame hands them over block by block side by side.
  const int32_t n = 2 * 524288 + 20000;
  Vec left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    // Short bursts with long quiet between them leave echoes standing alone, while the right
    // channel is busy throughout, so history mixed up between the channels would show.
    left[static_cast<size_t>(i)] = static_cast<int16_t>(i % 997 < 40 ? 9000 : 0);
    right[static_cast<size_t>(i)] = static_cast<int16_t>((i * 37) % 20011 - 10000);
  }
  FileOf(left, right);
  reverb.fake->steps = {ReverbOk("0.3", "30")};
  Run("Reverb_Mnu");  // every draw 0.5: the same taps for both channels
  // The taps are built with the values the command gets: the document's 44,100 Hz, the typed
  // duration and density, and the constant draw.
  const auto taps = editor::effects::MakeReverbTaps(44100, 0.3f, 30, [] { return 0.5f; });
  for (int32_t c : {1, 2}) {
    Vec expected = c == 1 ? left : right;
    // A new ReverbBuffer for each channel starts with empty history and takes the channel in one
    // call. The command works block by block, so history lost at an edge would show in the samples
    // just after it, within the next 0.3 s or 13,230 samples.
    editor::effects::ReverbBuffer whole(taps, editor::effects::SampleLimits::ForBits(16));
    whole.Process(expected.data(), expected.data(), n);
    const Vec out = Read(c);
    ASSERT_EQ(out.size(), expected.size());
    for (int32_t i = 0; i < n; ++i) ASSERT_EQ(out[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << c << " at " << i;
  }
  EXPECT_EQ(ui.random.randomizeCalls, 2);
}

TEST_F(SpaceCommandsTest, ComputedMixesOfBothChannelsOverSeveralBlocks) {
  const int32_t n = 2 * 524288 + 3001;
  Vec left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    // The channels have different periods and reach about 20,000 and 25,000, so their sums and
    // differences run past the 16-bit limits and the clipping is compared too.
    left[static_cast<size_t>(i)] = static_cast<int16_t>(i % 40011 - 20000);
    right[static_cast<size_t>(i)] = static_cast<int16_t>((i * 13) % 50021 - 25000);
  }
  const auto limits = editor::effects::SampleLimits::ForBits(16);
  struct Case {
    // The codes are 0 left, 1 right, 2 average, 3 left + right, 4 left − right, 5 right − left and
    // 6 silence.
    int32_t codeL, codeR;
  };
  // Average and Left - Right; Left + Right with the old left moved over; silence and Right - Left.
  for (const Case c : {Case{2, 4}, Case{3, 0}, Case{6, 5}}) {
    SCOPED_TRACE(std::to_string(c.codeL) + "," + std::to_string(c.codeR));
    FileOf(left, right);
    mix.fake->steps = {[c](ChnMixModel& m) {
      m.LeftSrc = c.codeL;
      m.RightSrc = c.codeR;
      m.Ok();
    }};
    Run("ChannelMixMnu");
    for (int32_t ch : {1, 2}) {
      const int32_t code = ch == 1 ? c.codeL : c.codeR;
      const Vec out = Read(ch);
      ASSERT_EQ(out.size(), left.size());
      for (size_t i = 0; i < out.size(); ++i) {
        int16_t expected = 0;
        if (code == 0) expected = left[i];
        if (code == 1) expected = right[i];
        // Codes 2 to 5 are computed one sample at a time, so block edges play no part in the
        // expected values. Code 6 keeps the initial 0. Both inputs are the old channels, so a
        // command that read an already replaced left channel would fail for code 0 on the right.
        if (code >= 2 && code <= 5)
          editor::effects::MixRun(static_cast<editor::effects::MixSource>(code), &left[i], &right[i], &expected, 1,
                                  limits);
        ASSERT_EQ(out[i], expected) << ch << " at " << i;
      }
    }
    EXPECT_EQ(LastUndo(), "Interchange Left-Right");
  }
}

auto SilenceOk(const char* vol, const char* dur, int32_t style, const char* bal, const char* per = "30",
               const char* min = "0", const char* max = "100") {
  // Style 1 cuts a silence to the fixed balance duration. Style 2 keeps a percentage of it,
  // bounded by the minimum and maximum, so the defaulted texts matter only there.
  return [=](DelSilenModel& m) {
    m.VolTxt = vol;
    m.DurTxt = dur;
    m.SilenDelStyl = style;
    m.BalDurTxt = bal;
    m.BalPerTxt = per;
    m.BalMinDurTxt = min;
    m.BalMaxDurTxt = max;
    m.Ok();
  };
}

// Long loud stretches over several store blocks with short bursts between the silences: the
// result holds every loud sample in order with each silence cut to its balance, in both channels,
// and one undo brings the whole file back.
TEST_F(SpaceCommandsTest, DeleteSilenceKeepsLongAndShortStretchesOverSeveralBlocks) {
  // Magnitudes run from 1000 to 20,999, so no sample made here is quiet at the 1 % threshold, and
  // the alternating sign makes a dropped or doubled sample visible.
  auto loud = [](int32_t n, int32_t seed) {
    Vec v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
      v[static_cast<size_t>(i)] = static_cast<int16_t>((i % 2 ? -1 : 1) * (1000 + (i * 7 + seed) % 20000));
    return v;
  };
  // Each pair is a loud stretch and the number of quiet samples after it; the final 0 lets the
  // file end on sound.
  const std::vector<std::pair<Vec, int32_t>> parts = {
      {loud(600000, 1), 100000}, {loud(1000, 2), 10000}, {loud(1000, 3), 10000}, {loud(500000, 4), 0}};
  Vec in, expected;
  for (const auto& [sound, quiet] : parts) {
    in.insert(in.end(), sound.begin(), sound.end());
    in.insert(in.end(), static_cast<size_t>(quiet), 0);
    expected.insert(expected.end(), sound.begin(), sound.end());
    if (quiet) expected.insert(expected.end(), 8820, 0);  // 0.2 s at 44.1 kHz
  }
  Vec right(in.size());
  // The negated copy is quiet exactly where the left is, so both channels are cut at the same
  // places. No value is −32768, so negation cannot overflow.
  for (size_t i = 0; i < in.size(); ++i) right[i] = static_cast<int16_t>(-in[i]);
  Vec expectedRight(expected.size());
  for (size_t i = 0; i < expected.size(); ++i) expectedRight[i] = static_cast<int16_t>(-expected[i]);
  FileOf(in, right);
  // The threshold of 0.1 s is 4410 samples, so the silences of 100,000 and 10,000 samples all
  // qualify and each shrinks to 8820.
  silence.fake->steps = {SilenceOk("1", "0.1", 1, "0.2")};
  Run("DeleteSilence_Mnu");
  EXPECT_EQ(Read(1), expected);
  EXPECT_EQ(Read(2), expectedRight);
  EXPECT_EQ(LastUndo(), "Delete Silence");
  Doc().Undo();
  EXPECT_EQ(Read(1), in);
  EXPECT_EQ(Read(2), right);
}

TEST_F(SpaceCommandsTest, DeleteSilenceShortensQuietStretchesInOneStep) {
  FileOf({5000, 0, 0, 0, 0, 0, 5000, 0, 0, 5000});
  SetRate(10);
  // At 10 Hz the threshold is three samples and the balance two. The run of five zeros is cut to
  // two, while the run of two is too short to count and stays.
  silence.fake->steps = {SilenceOk("10", "0.3", 1, "0.2")};
  Run("DeleteSilence_Mnu");
  ASSERT_EQ(silence.fake->shown.size(), 1u);
  EXPECT_EQ(silence.fake->shown[0].VolTxt, "1.00");  // the defaults offered
  EXPECT_EQ(silence.fake->shown[0].DurTxt, "0.10");
  EXPECT_EQ(silence.fake->shown[0].BalMaxDurTxt, "100.00");
  EXPECT_EQ(Read(1), (Vec{5000, 0, 0, 5000, 0, 0, 5000}));
  EXPECT_EQ(LastUndo(), "Delete Silence");
  EXPECT_EQ(Ini("General", "SilenceVol"), "10");
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{5000, 0, 0, 0, 0, 0, 5000, 0, 0, 5000}));

  FileOf({5000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5000});
  SetRate(10);
  // Style 2 keeps 30 % of the ten quiet samples, which is three: one from the front of the run and
  // two from its end. The numbered samples show which ones were removed.
  silence.fake->steps = {SilenceOk("1", "0.3", 2, "0", "30", "0", "100")};
  Run("DeleteSilence_Mnu");
  EXPECT_EQ(Read(1), (Vec{5000, 1, 9, 10, 5000}));

  FileOf(Vec(6, 0));
  SetRate(10);
  silence.fake->steps = {SilenceOk("10", "0.3", 1, "0")};
  Run("DeleteSilence_Mnu");
  EXPECT_EQ(Read(1), (Vec{0}));  // all quiet: one silent sample

  const Vec whole{5000, 0, 0, 0, 0, 0, 5000};
  FileOf(whole);
  SetRate(10);
  // With a volume threshold of 0 not even a zero sample counts as quiet, so the data stay whole,
  // yet the command still records its step.
  silence.fake->steps = {SilenceOk("0", "0.3", 1, "0")};
  Run("DeleteSilence_Mnu");
  EXPECT_EQ(Read(1), whole);
  EXPECT_EQ(LastUndo(), "Delete Silence");
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(SpaceCommandsTest, DeleteSilenceTakesBothChannelsInStep) {
  const Vec left{5000, 0, 0, 0, 0, 0, 5000};
  // A moment is quiet only when both channels are. The 900 on the right splits the left's five
  // zeros into two runs of two, below the threshold of three, so nothing is cut.
  FileOf(left, {0, 0, 0, 900, 0, 0, 0});
  SetRate(10);
  silence.fake->steps = {SilenceOk("1", "0.3", 1, "0")};
  Run("DeleteSilence_Mnu");
  EXPECT_EQ(Read(1), left);
  EXPECT_EQ(Read(2), (Vec{0, 0, 0, 900, 0, 0, 0}));

  // The 1 and 2 on the right lie beside loud left samples and survive; the five moments between
  // them go from both channels.
  FileOf(left, {1, 0, 0, 0, 0, 0, 2});
  SetRate(10);
  silence.fake->steps = {SilenceOk("1", "0.3", 1, "0")};
  Run("DeleteSilence_Mnu");
  EXPECT_EQ(Read(1), (Vec{5000, 5000}));
  EXPECT_EQ(Read(2), (Vec{1, 2}));
}

TEST_F(SpaceCommandsTest, DeleteSilenceRefusesEachBadEntryAndAsksAfresh) {
  // Each entry breaks one limit and leaves the other texts valid, so the message names the value
  // under test. The last shows that equal minimum and maximum are refused too.
  const std::pair<std::function<void(DelSilenModel&)>, const char*> cases[] = {
      {SilenceOk("101", "0.1", 1, "1"), "Volume threshold percentage should be between 0 and 100"},
      {SilenceOk("1", "0.004", 1, "1"), "Duration threshold should be between 0.005 and 100 seconds"},
      {SilenceOk("1", "0.1", 1, "-1"), "Balance duration can not be less then zero"},
      {SilenceOk("1", "0.1", 1, "101"), "Balance duration can not be more then 100 seconds"},
      {SilenceOk("1", "0.1", 2, "1", "-1"), "Balance duration % can not be less then 0%"},
      {SilenceOk("1", "0.1", 2, "1", "101"), "Balance duration % can not be more then 100%"},
      {SilenceOk("1", "0.1", 2, "1", "30", "-1"), "Balance Min. duration can not be less then zero"},
      {SilenceOk("1", "0.1", 2, "1", "30", "101"), "Balance Min. duration can not be more then 100 seconds"},
      {SilenceOk("1", "0.1", 2, "1", "30", "0", "0.02"), "Balance Max. duration can not be less then zero"},
      {SilenceOk("1", "0.1", 2, "1", "30", "0", "101"), "Balance Max. duration can not be more then 100 seconds"},
      {SilenceOk("1", "0.1", 2, "1", "30", "5", "5"),
       "Balance Min. duration can not be more then (or equal to) Max. duration"},
  };
  const Vec in{5000, 0, 0, 5000};
  FileOf(in);
  for (const auto& [answer, text] : cases) {
    SCOPED_TRACE(text);
    ui.messages.Allow();
    silence.fake->steps = {answer};  // then cancelled
    Run("DeleteSilence_Mnu");
    ASSERT_FALSE(ui.messages.shown.empty());
    // Messages pile up over the loop because all cases share one fixture, so the newest is the one
    // to check.
    EXPECT_EQ(ui.messages.shown.back().text, text);
    EXPECT_EQ(ui.messages.shown.back().title, "Invalid entry");
    EXPECT_EQ(Read(1), in);
    EXPECT_EQ(Doc().UnDoListNo(), 0);
  }
}

TEST_F(SpaceCommandsTest, ARefusedDeleteSilenceEntryIsStoredAndTheFreshDialogLoadsItsFallback) {
  const Vec in{5000, 0, 0, 5000};
  FileOf(in);
  ui.messages.Allow();
  // The entry is stored before it is checked: the refused 150 reaches the settings along with the
  // valid texts.
  silence.fake->steps = {SilenceOk("150", "0.2", 2, "1", "40")};  // then cancelled
  Run("DeleteSilence_Mnu");
  ASSERT_EQ(silence.fake->shown.size(), 2u);
  EXPECT_EQ(silence.fake->shown[0].VolTxt, "1.00");
  EXPECT_EQ(Ini("General", "SilenceVol"), "150");
  // The setting holds the number as .2, and the next dialog formats it as 0.20.
  EXPECT_EQ(Ini("General", "SilenceDur"), ".2");
  EXPECT_EQ(Ini("General", "SilenDelSty"), "2");
  const DelSilenModel& again = silence.fake->shown[1];
  // The stored 150 is out of range, so loading falls back to 1.00 for this field alone; duration,
  // percentage and style come back as entered.
  EXPECT_EQ(again.VolTxt, "1.00");
  EXPECT_EQ(again.DurTxt, "0.20");
  EXPECT_EQ(again.BalPerTxt, "40.00");
  EXPECT_EQ(again.SilenDelStyl, 2);
  EXPECT_EQ(Ini("General", "SilenceVol"), "150");  // the second showing was cancelled
  EXPECT_EQ(Read(1), in);
}

auto MixOk(int32_t left, int32_t right) {
  return [=](ChnMixModel& m) {
    m.LeftSrc = left;
    m.RightSrc = right;
    m.Ok();
  };
}

TEST_F(SpaceCommandsTest, ChannelMixRebuildsBothChannelsAndRemembersTheChoices) {
  struct Case {
    int32_t left, right;
    Vec l, r, outL, outR;
    int32_t bits;
  };
  // Averages round halves to even: 1000.5 gives 1000 and 1001.5 gives 1002. Sums and differences
  // clip to the bit depth, so 30000 + 10000 gives 32767 and in 8 bits 100 + 100 gives 127. In the
  // last row the right channel gets the old left, not the new sum.
  const Case cases[] = {
      {2, 2, {1000, 1001}, {1001, 1002}, {1000, 1002}, {1000, 1002}, 16},
      {3, 4, {30000, -30000}, {10000, 10000}, {32767, -20000}, {20000, -32768}, 16},
      {1, 0, {1, 2}, {3, 4}, {3, 4}, {1, 2}, 16},
      {6, 5, {1, 2}, {3, 5}, {0, 0}, {2, 3}, 16},
      {3, 0, {100, 1}, {100, 1}, {127, 2}, {100, 1}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.right));
    FileOf(c.l, c.r, c.bits);
    mix.fake->steps = {MixOk(c.left, c.right)};
    Run("ChannelMixMnu");
    EXPECT_EQ(Read(1), c.outL);
    EXPECT_EQ(Read(2), c.outR);
    EXPECT_EQ(LastUndo(), "Interchange Left-Right");
    EXPECT_EQ(Ini("ChannelMix", "LeftSrc"), std::to_string(c.left));
    EXPECT_EQ(Ini("ChannelMix", "RightSrc"), std::to_string(c.right));
    // The first dialog offers row 2. Later ones offer the previous case's choice, whose index is
    // the number of showings minus two because the current showing is already counted.
    EXPECT_EQ(mix.fake->shown.back().LeftSrc, mix.fake->shown.size() == 1 ? 2 : cases[mix.fake->shown.size() - 2].left);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(SpaceCommandsTest, ChannelMixReadsStoredRowsRoundedHalvesToEven) {
  // Numbers outside 0 to 6 fall back to row 2, whereas text that is no number reads as 0. The pair
  // 2.5 and 3.5 tells rounding to even apart from rounding up or cutting off.
  const std::pair<const char*, int32_t> cases[] = {{"6", 6}, {"0", 0}, {"7", 2},   {"-1", 2},
                                                   {"abc", 0}, {"2.5", 2}, {"3.5", 4}};
  FileOf({1, 2}, {3, 4});
  for (const auto& [stored, row] : cases) {
    editor::core::SetIniValue("ChannelMix", "LeftSrc", stored);
    editor::core::SetIniValue("ChannelMix", "RightSrc", stored);
    Run("ChannelMixMnu");  // cancelled
    ASSERT_FALSE(mix.fake->shown.empty());
    EXPECT_EQ(mix.fake->shown.back().LeftSrc, row) << stored;
    EXPECT_EQ(mix.fake->shown.back().RightSrc, row) << stored;
  }
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST_F(SpaceCommandsTest, ChannelMixOffersAverageForBadStoredValuesAndRefusesMonoOrOneChannel) {
  editor::core::SetIniValue("ChannelMix", "LeftSrc", "9");
  editor::core::SetIniValue("ChannelMix", "RightSrc", "-1");
  FileOf({1, 2}, {3, 4});
  Run("ChannelMixMnu");  // cancelled
  ASSERT_EQ(mix.fake->shown.size(), 1u);
  EXPECT_EQ(mix.fake->shown[0].LeftSrc, 2);
  EXPECT_EQ(mix.fake->shown[0].RightSrc, 2);
  EXPECT_EQ(Ini("ChannelMix", "LeftSrc"), "9");  // Cancel writes nothing
  EXPECT_EQ(Doc().UnDoListNo(), 0);

  FileOf({1, 2});
  ui.messages.Allow();
  Run("ChannelMixMnu");
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "This function works only in Stereo");

  FileOf({1, 2}, {3, 4});
  // The third argument limits the selection to channel 2, so the file is stereo but only one
  // channel is selected.
  Select(1, 2, 2);
  ui.messages.Allow();
  Run("ChannelMixMnu");
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[1].text, "This function works only if you select both channels");
  EXPECT_EQ(Read(2), (Vec{3, 4}));
  // Still one showing: both refusals come before the dialog opens.
  EXPECT_EQ(mix.fake->shown.size(), 1u);
}

}  // namespace
