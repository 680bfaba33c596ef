// Dynamic compress or expand through its menu item, its dialog scripted.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/DynCompModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/ScriptedPresenter.h"
#include "support/Listening.h"

namespace {

using editor::effectdialogs::DynCompModel;
using Vec = std::vector<int16_t>;

// Builds one scripted showing of the dialog: it types the three texts and presses OK, which either
// accepts them or reports the first problem. The lambda copies only the pointers, so the arguments
// must outlive it, as string literals do.
std::function<void(DynCompModel&)> Answer(const char* d, const char* p, const char* q) {
  return [=](DynCompModel& m) {
    m.SampDurTxt = d;
    m.TargetVolTxt = p;
    m.CutOffVolTxt = q;
    m.Ok();
  };
}

class DynamicCompressCommandTest : public qvtest::EffectsTest {
 protected:
  DynamicCompressCommandTest() { editor::effects::BindEffectCommands(); }
  ~DynamicCompressCommandTest() override { editor::core::ClearActions(); }
  void Run() { ASSERT_TRUE(editor::core::RunAction("Volume_DynComp_Mnu")); }
  // Plays one entry of steps per showing and records in shown what the dialog held when it opened.
  // A showing without a step is cancelled.
  qvtest::ScriptedPresenter<DynCompModel> dialog;
};

TEST_F(DynamicCompressCommandTest, TheDialogStartsFromTheSettingsAndKeepsTheAcceptedTexts) {
  DynCompModel m;
  m.Load();
  EXPECT_EQ(m.SampDurTxt + "," + m.TargetVolTxt + "," + m.CutOffVolTxt, "0.3,100,3");
  // Each stored field is judged by itself: the duration 5 is out of range and falls back to 0.3,
  // while 150 is kept.
  editor::core::SetIniValue("Effects", "DynamicCE", "5,150,x");
  m.Load();
  EXPECT_EQ(m.SampDurTxt + "," + m.TargetVolTxt + "," + m.CutOffVolTxt, "0.3,150,0");  // "x" reads 0

  FileOf({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000});
  // At 50 samples a second, 0.1 s gives a window of 5 samples, short enough to check by hand.
  Doc().WavFmtFreq = 50;
  dialog.fake->steps = {Answer("0.1", "100", "3")};
  Run();
  // The target level is 12288. The first two samples share the window 1000 to 5000 with mean 3000,
  // a gain of 4.096, so 1000 becomes 4096. The third uses 2000 to 6000, mean 4000: 3000 × 3.072 =
  // 9216.
  EXPECT_EQ(Read(1), (Vec{4096, 8192, 9216, 9830, 10240, 12288, 14336, 16384}));
  EXPECT_EQ(Doc().UndoEntry(Doc().UnDoListNo()).UndoName, "Dynamic Compress/Expand");
  EXPECT_EQ(editor::core::GetIniValue("Effects", "DynamicCE", ""), "0.1,100,3");
  // The dialog opened with the stored 150, before the scripted answer replaced it with 100.
  EXPECT_EQ(dialog.fake->shown.at(0).TargetVolTxt, "150");
  Doc().Undo();
  EXPECT_EQ(Read(1), (Vec{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}));
}

TEST_F(DynamicCompressCommandTest, RefusedValuesBringTheDialogBackWithWhatWasTyped) {
  FileOf({100, -200, 300, -100, 50, 20000, -20000, 100});
  Doc().WavFmtFreq = 50;
  // Six refused answers, then one that passes. The percentages lie just outside their limits: 201
  // and 9 around 10 to 200, -1 and 11 around 0 to 10.
  dialog.fake->steps = {Answer("5", "100", "3"), Answer(".05", "100", "3"), Answer("0.1", "201", "3"),
                        Answer("0.1", "9", "3"), Answer("0.1", "100", "-1"), Answer("0.1", "100", "11"),
                        Answer("0.1", "100", "3")};
  // One acknowledgement is queued for each refusal message.
  for (int i = 0; i < 6; ++i) ui.messages.Allow();
  Run();
  const char* messages[] = {
      "Invalid sampling duration\r\nEntered sampling duration is 5",
      "Invalid sampling duration\r\nEntered sampling duration is .05",
      "Invalid target volume\r\nEntered target volume is 201%\r\n(10 to 200 is allowed)",
      "Invalid target volume\r\nEntered target volume is 9%\r\n(10 to 200 is allowed)",
      "Invalid cut off volume\r\nEntered cut off volume is -1%\r\n(0 to 10 is allowed)",
      "Invalid cut off volume\r\nEntered cut off volume is 11%\r\n(0 to 10 is allowed)",
  };
  ASSERT_EQ(ui.messages.shown.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ui.messages.shown[i].text, messages[i]);
    EXPECT_EQ(ui.messages.shown[i].title, platform::ui::ProgramTitle());
  }
  // Six refusals and one acceptance make seven showings of the dialog in a single run of the
  // command.
  ASSERT_EQ(dialog.fake->shown.size(), 7u);
  EXPECT_EQ(dialog.fake->shown[1].SampDurTxt, "5");  // shown again as the user left it
  // The first two samples stay as they are because their window's mean, 150, is under the cut off
  // level of 369. The third window takes in 20000 and its mean is 4130, so 300 × 12288 / 4130
  // rounds to 893.
  EXPECT_EQ(Read(1), (Vec{100, -200, 893, -152, 76, 30529, -30529, 153}));
}

TEST_F(DynamicCompressCommandTest, CancelChangesNothingAndATargetOf10Point4ReadsAs10) {
  // On a constant signal the mean is 1000 whatever the window's length, so each output sample
  // equals the target level itself.
  FileOf(Vec(100, 1000));
  Run();  // the default presenter answers cancel
  EXPECT_EQ(Doc().UnDoListNo(), 0);
  // "none" is the fallback passed in, so getting it back shows that cancelling wrote no setting.
  EXPECT_EQ(editor::core::GetIniValue("Effects", "DynamicCE", "none"), "none");
  dialog.fake->steps = {Answer("0.3", "10.4", "0")};
  Run();
  EXPECT_EQ(Read(1), Vec(100, 1229));  // T = nearest(0.1 × 32767 / 2 × 0.75) = 1229
}

// A tone alternating loud and quiet, evened out, for listening.
TEST_F(DynamicCompressCommandTest, AToneAlternatingLoudAndQuietIsEvenedOutForListening) {
  Vec l(4 * 44100), r(4 * 44100);
  for (size_t i = 0; i < l.size(); ++i) {
    const double t = static_cast<double>(i) / 44100;
    // The level switches every 22050 samples, half a second: 2500 first, then 24000. Both channels
    // switch together and differ only in pitch.
    const double level = (i / 22050) % 2 ? 24000 : 2500;
    l[i] = static_cast<int16_t>(std::lround(level * std::sin(2 * M_PI * 330 * t)));
    r[i] = static_cast<int16_t>(std::lround(level * std::sin(2 * M_PI * 440 * t)));
  }
  FileOf(l, r);
  editor::files::OpenSaveClass saver;
  // Saved before the command runs, because the command changes this same document. The test checks
  // that both files are written, not what the samples are.
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("dynamic-compress-in")));
  dialog.fake->steps = {Answer("0.3", "100", "3")};
  Run();
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("dynamic-compress")));
}

}  // namespace
