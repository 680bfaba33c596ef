// Reverb, silence, transform and mix results written to <build>/listen/ with their inputs, for a
// person to hear: each command runs through its menu binding on a short stereo fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/effectdialogs/ChnMixModel.h"
#include "editor/effectdialogs/DelSilenModel.h"
#include "editor/effectdialogs/InstSilenModel.h"
#include "editor/effectdialogs/ReverbModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/ScriptedPresenter.h"
#include "support/Listening.h"

namespace {

using Vec = std::vector<int16_t>;
using namespace editor::effectdialogs;
constexpr int32_t kRate = 44100;

// Tone bursts: Count bursts of Freq Hz, each On seconds long with Off seconds of quiet after it,
// each starting with a pluck that decays.
Vec Bursts(double freq, int count, double on, double off) {
  Vec out;
  for (int b = 0; b < count; ++b) {
    for (int32_t i = 0; i < static_cast<int32_t>(on * kRate); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // Time restarts with each burst, so each begins at zero phase and full strength. After 0.4 s
      // the level has decayed from 14000 to about 14000 × e^−1.6, or 2800.
      out.push_back(static_cast<int16_t>(std::lround(14000 * std::exp(-4 * t) * std::sin(2 * M_PI * freq * t))));
    }
    out.insert(out.end(), static_cast<size_t>(off * kRate), 0);
  }
  return out;
}

Vec Tone(double freq, double seconds, double level = 9000) {
  Vec out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(level * std::sin(2 * M_PI * freq * static_cast<double>(i) / kRate)));
  return out;
}

class SpaceListeningTest : public qvtest::EffectsTest {
 protected:
  SpaceListeningTest() { editor::effects::BindEffectCommands(); }
  ~SpaceListeningTest() override { editor::core::ClearActions(); }

  // Writes the fixture as <name>-in.wav, runs Item on the selection Sel (whole file when 0) and
  // writes the result as <name>.wav.
  void Listen(const char* name, const Vec& left, const Vec& right, const char* item, int32_t from = 0,
              int32_t to = 0) {
    FileOf(left, right);
    // The samples are generated at kRate, so the document must carry the same rate for the written
    // files to have the intended pitch and length.
    Doc().WavFmtFreq = kRate;
    if (from > 0) Select(from, to);
    ASSERT_TRUE(editor::files::OpenSaveClass().FileWriteWave(Doc(), qvtest::ListeningPath(std::string(name) + "-in")));
    // The step count is taken before the command runs; a command that ended without recording a
    // step would leave it unchanged and fail the check below.
    const int32_t steps = Doc().UnDoListNo();
    ASSERT_TRUE(editor::core::RunAction(item));
    EXPECT_GT(Doc().UnDoListNo(), steps) << name;
    ASSERT_TRUE(editor::files::OpenSaveClass().FileWriteWave(Doc(), qvtest::ListeningPath(name)));
  }

  qvtest::ScriptedPresenter<ReverbModel> reverb;
  qvtest::ScriptedPresenter<DelSilenModel> silence;
  qvtest::ScriptedPresenter<InstSilenModel> insert;
  qvtest::ScriptedPresenter<ChnMixModel> mix;
  qvtest::ScriptedPresenter<editor::editwindow::EntDurModel> distance;
};

TEST_F(SpaceListeningTest, EachAudibleCommandIsWrittenWithItsInput) {
  // The channels differ in pitch, so a listener can tell left from right in the results.
  const Vec plucks = Bursts(330, 4, 0.4, 0.35), plucksR = Bursts(415, 4, 0.4, 0.35);
  reverb.fake->steps = {[](ReverbModel& m) {
    m.DurTxt = "0.8";
    m.DensTxt = "60";
    m.Ok();
  }};
  Listen("reverb", plucks, plucksR, "Reverb_Mnu");

  const Vec gaps = Bursts(440, 3, 0.5, 1.2), gapsR = Bursts(550, 3, 0.5, 1.2);
  silence.fake->steps = {[](DelSilenModel& m) {
    // Load fills in the dialog's values first, so only the balance is changed: the 1.2 s gaps
    // should shrink to 0.2 s.
    m.Load();
    m.BalDurTxt = "0.2";
    m.Ok();
  }};
  Listen("delete-silence", gaps, gapsR, "DeleteSilence_Mnu");
  EXPECT_LT(Read(1).size(), gaps.size());

  insert.fake->steps = {[](InstSilenModel& m) {
    // These are sample counts: 22,050 is half a second and 44,100 a full second at kRate.
    m.SetEnterSmp("22050");
    m.RepeatChk = 1;
    m.SetRepeatSmp("44100");
    m.RepeatTimesTxt = "2";
    m.Ok();
  }};
  Listen("insert-silence", Bursts(440, 3, 0.6, 0.1), Bursts(550, 3, 0.6, 0.1), "Generate_InstSilen_Mnu", 1, 1);

  const Vec low = Tone(220, 2), high = Tone(660, 2, 5000);
  Listen("reverse", plucks, plucksR, "Wave_Reverse_Mnu");
  distance.fake->steps = {[](editor::editwindow::EntDurModel& m) {
    // 33,075 samples are 0.75 s, the length of one burst with its rest. The selection below covers
    // the same length, so the first pluck moves by a whole beat.
    m.SetEnterSmpTxt("33075");
    m.Ok();
  }};
  Listen("move-forward", plucks, plucksR, "Wave_MoveFoBk_Mnu", 1, 33075);
  Listen("interchange", low, high, "Interchange_Mnu");
  mix.fake->steps = {[](ChnMixModel& m) {
    // Row 2 is the average and goes to both channels, so they must end up identical, as the last
    // check confirms.
    m.LeftSrc = m.RightSrc = 2;
    m.Ok();
  }};
  Listen("channel-mix-average", low, high, "ChannelMixMnu");
  EXPECT_EQ(Read(1), Read(2));
}

}  // namespace
