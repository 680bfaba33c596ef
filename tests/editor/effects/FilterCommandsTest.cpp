// The equalize, band pass, echo, sine, modulate and noise commands on real documents, with their
// dialogs scripted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/EntFrqModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/FilterCommands.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/error/ProjectError.h"
#include "fakes/ScriptedPresenter.h"

namespace {

using namespace editor::effects;
using Vec = std::vector<int16_t>;

// Binds the commands under their action names, so tests can start them either directly or through
// RunAction. Each scripted presenter answers one showing of its dialog with one step from its
// queue; with no step left the dialog counts as cancelled, which the tests use on purpose.
class FilterCommandsTest : public qvtest::EffectsTest {
 protected:
  FilterCommandsTest() { BindEffectCommands(); }
  ~FilterCommandsTest() override { editor::core::ClearActions(); }
  qvtest::ScriptedPresenter<editor::equalizer::EqualizerModel> equalizer;
  qvtest::ScriptedPresenter<editor::equalizer::BandPassModel> bandPass;
  qvtest::ScriptedPresenter<editor::effectdialogs::EchoModel> echo;
  qvtest::ScriptedPresenter<editor::effectdialogs::EntFrqModel> frequency;

  // The texts go in by field index: first delay, next delay, repeats, volume, variation and hiFi.
  // Six are needed, since the loop reads that many. The list is captured by value because the step
  // runs later, when the command shows its dialog.
  void EchoAnswers(std::vector<std::string> texts) {
    echo.fake->steps.push_back([texts](editor::effectdialogs::EchoModel& m) {
      for (int i = 0; i < 6; ++i) m.SetText(i, texts[static_cast<size_t>(i)]);
      m.Ok();
    });
  }
  // Queues one answer. Calling it several times scripts successive showings of the same dialog.
  void Frequencies(const std::string& a, const std::string& b, int32_t two) {
    frequency.fake->steps.push_back([=](editor::effectdialogs::EntFrqModel& m) {
      m.SetUseTwo(two);
      m.SetFirstText(a);
      m.SetSecondText(b);
      m.Ok();
    });
  }
};

TEST_F(FilterCommandsTest, EqualizeAndBandPassAreOneStepAndCancelChangesNothing) {
  const Vec in{0, 1000, 0, 1000, 0, 1000, 0, 1000};
  // The same numbers as EqualizeTwoBands: the low band muted and the high one weighted by 1.00177,
  // so ±500 becomes ±501.
  const Vec out{-501, 501, -501, 501, -501, 501, -501, 0};
  FileOf(in);
  EqualizeCommand(0);  // cancelled
  EXPECT_EQ(Read(1), in);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  EXPECT_EQ(editor::equalizer::SharedBandGainCurve().BandCount, 0);

  equalizer.fake->steps.push_back([](editor::equalizer::EqualizerModel& m) {
    m.SetBandCount(2);
    m.Gains = {-80, 7};  // clamped to −50
    m.Ok();
  });
  ASSERT_TRUE(editor::core::RunAction("EqualizeCommand(0)"));
  EXPECT_EQ(Read(1), out);
  // The first edit takes the undo list from 0 to 2, and the name of the step is found in the last
  // entry.
  ASSERT_EQ(Doc().UnDoListNo(), 2);
  EXPECT_EQ(Doc().UndoEntry(2).UndoName, "Equalize");
  Doc().Undo();
  EXPECT_EQ(Read(1), in);

  bandPass.fake->steps.push_back([](editor::equalizer::BandPassModel& m) {
    m.SetBandCount(2);
    // Passing only the upper band must give the samples that gains −50 and 7 gave above, so a
    // passed band gets the weight of 7 and a blocked one that of −50.
    m.Passed = {false, true};
    m.Ok();
  });
  EqualizeCommand(1);
  EXPECT_EQ(Read(1), out);
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Band Pass Filter");
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(FilterCommandsTest, EchoAddsToTheDryAudioAndGrowsTheFile) {
  FileOf({1000, 2000, 3000, 4000});
  // A rate of 8 turns the delays of 0.25 and 0.125 s into 2 and 3 samples, small enough to work
  // out by hand.
  Doc().WavFmtFreq = 8;
  EchoAnswers({"0.25", "0.125", "2", "50", "0", "100"});
  EchoCommand();
  // The command adds the dry audio to the echo: 3000 + 500 = 3500 and 4000 + 1250 = 5250. The tail
  // of three samples makes the file grow from 4 to 7.
  EXPECT_EQ(Read(1), (Vec{1000, 2000, 3500, 5250, 2000, 2750, 1000}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Echo");
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{1000, 2000, 3000, 4000}));
  // The entries are kept in the settings although the edit itself has been undone.
  EXPECT_EQ(Ini("Effects", "Echo"), "0.25,0.125,2,50,0,100");
  // Cancelled: nothing.
  EchoCommand();
  EXPECT_EQ(Read(1), (Vec{1000, 2000, 3000, 4000}));
}

TEST_F(FilterCommandsTest, StereoEchoWithVariationKeepsTheChannelsEqualAndUndoesExactly) {
  const Vec left{1000, -2000, 3000, 4000, 500, 0, 0, 0}, right{300, 300, -300, 300, 100, 0, 0, 0};
  FileOf(left, right);
  Doc().WavFmtFreq = 16;
  // Full variation makes the plan depend on random draws. Both channels must start from the same
  // seed, or their delays would differ and the echoes would end at different lengths.
  ui.random.values = {0.9f, 0.7f, 0.1f, 0.3f, 0.8f, 0.95f};
  EchoAnswers({"0.125", "0.25", "4", "60", "100", "100"});
  // The selection ends before the file does, so the echo also runs over audio that follows it, and
  // Undo has to restore that as well.
  Select(1, 5);
  EchoCommand();
  EXPECT_EQ(Doc().LeftLength(), Doc().RightLength());
  EXPECT_GT(Doc().LeftLength(), 8);
  ASSERT_GE(ui.random.seeds.size(), 2u);
  EXPECT_EQ(ui.random.seeds[0], ui.random.seeds[1]);
  Doc().Undo();
  EXPECT_EQ(Read(1), left);
  EXPECT_EQ(Read(2), right);
}

TEST_F(FilterCommandsTest, UnequalCarriersOfBothChannelsAreRefused) {
  FileOf(Vec(20, 5), Vec(20, 6));
  editor::store::BlkCarrBuffClass a, b;
  a.ReDimSize(10);
  b.ReDimSize(12);
  // Accepted, this insert would leave channels of 30 and 32 samples. The exception has to come
  // before anything is changed, which the lengths and the empty undo list confirm.
  EXPECT_THROW(Doc().WaveDataInsert(3, 0, &a, &b, "Insert", true), qv::ProjectError);
  EXPECT_EQ(Doc().LeftLength(), 20);
  EXPECT_EQ(Doc().RightLength(), 20);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST_F(FilterCommandsTest, AnEchoPastTheLargestLengthEndsInItsErrorBox) {
  FileOf(Vec(100, 5));
  // The last of the 100 repeats comes after 100 × 100 = 10,000 seconds. At 300000 samples a second
  // that is 3,000,000,000 samples, more than a 32-bit signed length can hold.
  Doc().WavFmtFreq = 300000;
  EchoAnswers({"100", "100", "100", "80", "0", "100"});
  ui.messages.Allow();
  EchoCommand();
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Echo Error");
  EXPECT_EQ(Doc().LeftLength(), 100);
  EXPECT_EQ(Doc().UnDoListNo(), 0);
}

TEST_F(FilterCommandsTest, SineOffersTheRememberedEntriesAndAsksAgainOutsideTheRange) {
  FileOf(Vec(9, 100));
  Doc().WavFmtFreq = 8000;
  // The first two answers each contain a frequency that is refused, 1 and 20001, so the dialog
  // must come back. The third is accepted with a space inside the number.
  Frequencies("1", "1000", 1);
  Frequencies("200", "20001", 1);
  Frequencies("1 000", "", 0);
  editor::core::RunAction("Generate_Sine_Mnu");
  ASSERT_EQ(frequency.fake->shown.size(), 3u);
  // The fixture's reset of the remembered entries makes 200 and 1000 the starting offer here,
  // whichever tests ran before.
  EXPECT_EQ(frequency.fake->shown[0].EnterFrqTxt[1], "200");
  EXPECT_EQ(frequency.fake->shown[0].EnterFrqTxt[2], "1000");
  EXPECT_EQ(frequency.fake->shown[0].UseTwoChk, 1);
  EXPECT_EQ(frequency.fake->shown[0].HelpContextID, 650);
  EXPECT_EQ(frequency.fake->shown[1].EnterFrqTxt[1], "1");  // the typed texts come back
  EXPECT_EQ(Read(1), (Vec{0, 16219, 22937, 16219, 0, -16219, -22937, -16219, 0}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Sine");
  EXPECT_EQ(LastEntries().SineFreq1Text, "1 000");
  // With a single frequency the second field was left empty, and the first text is remembered for
  // both.
  EXPECT_EQ(LastEntries().SineFreq2Text, "1 000");
  EXPECT_EQ(LastEntries().SineUseTwo, 0);
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(FilterCommandsTest, ModulateMultipliesTheSelectedChannel) {
  FileOf({1000, 1000, 1000, 1000}, {1000, 1000, 1000, 1000});
  Doc().WavFmtFreq = 8000;
  Select(1, 4, 2);
  Frequencies("2000", "", 0);
  ModulateCommand();
  EXPECT_EQ(Read(1), (Vec{1000, 1000, 1000, 1000}));
  // 2000 Hz at 8000 samples a second multiplies by 0, 1, 0 and −1. Only channel 2 is selected, so
  // the left must stay as it was.
  EXPECT_EQ(Read(2), (Vec{0, 1000, 0, -1000}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Modulate");
  EXPECT_EQ(frequency.fake->shown[0].HelpContextID, 560);
}

TEST_F(FilterCommandsTest, NoiseIsTheSameInBothChannelsAndSaysSo) {
  FileOf(Vec(200, 0), Vec(200, 0));
  ui.random.values = {0.9f, 0.99f, 0.0f, 0.3f, 0.99f, 0.99f, 0.99f, 0.7f, 0.2f, 0.6f};
  ui.messages.Allow();
  editor::core::RunAction("Generate_Noise_Mnu");
  const Vec l = Read(1), r = Read(2);
  EXPECT_EQ(l, r);
  // Starting from 0 holds the first sample to the step limit too.
  int32_t previous = 0;
  for (int16_t v : l) {
    EXPECT_LE(std::abs(v), 9830);
    EXPECT_LE(std::abs(v - previous), 9830);
    previous = v;
  }
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Noise Generated");
  EXPECT_EQ(ui.messages.shown[0].text,
            "Noise Generated with all frequencies.\r\nUse Equalizer effect on it, to choose as needed.");
  // The command also leaves an eight-band curve in the shared equalizer state, falling from 50 to
  // −38, which the test reads back after the message that points to the equalizer.
  const auto& curve = editor::equalizer::SharedBandGainCurve();
  EXPECT_EQ(std::vector<int32_t>(curve.Gains.begin() + 1, curve.Gains.end()),
            (std::vector<int32_t>{50, 38, 25, 12, 0, -12, -25, -38}));
}

}  // namespace
