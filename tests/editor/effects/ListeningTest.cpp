// Each filter-bank, echo and tone command run end to end through its binding on a chord opened by
// the real WAV loader; the result and its input go to <build folder>/listen/ for a person to hear.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/EntFrqModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/ModalPresenter.h"
#include "support/Listening.h"

namespace {

constexpr int32_t kRate = qvtest::kChordRate;

// Every test goes through Run, which loads a fresh chord into a new slot, so no command hears the
// result of an earlier one. The destructor takes down the dialog answers, which are installed for
// the whole program and would otherwise reach later tests.
class ListeningTest : public qvtest::EffectsTest {
 protected:
  ListeningTest() { editor::effects::BindEffectCommands(); }
  ~ListeningTest() override {
    editor::core::ClearActions();
    platform::ui::ModalPresenters<editor::equalizer::EqualizerModel>::Install(nullptr);
    platform::ui::ModalPresenters<editor::equalizer::BandPassModel>::Install(nullptr);
    platform::ui::ModalPresenters<editor::effectdialogs::EchoModel>::Install(nullptr);
    platform::ui::ModalPresenters<editor::effectdialogs::EntFrqModel>::Install(nullptr);
  }

  // Opens the chord, selects From..To seconds (whole file when To is 0), runs Item and writes
  // <name>-in.wav and <name>.wav.
  void Run(const std::string& name, const std::string& item, double from = 0, double to = 0) {
    const std::string wav = Path("chord.wav");
    // A failing ASSERT in this helper leaves only Run; the calling test goes on to its next
    // statement.
    ASSERT_TRUE(qvtest::WriteChordWav(wav));
    const int32_t no = NewSlot();
    auto& doc = *Slot(no).FileMemo;
    ASSERT_TRUE(editor::files::OpenSaveClass().FileLoadWave(doc, wav));
    editor::core::CurrentMonkNo = no;
    current = no;
    const int32_t length = doc.LeftLength();
    ASSERT_EQ(length, qvtest::kChordFrames);
    // Positions start at 1 and both ends are included, so seconds 1 to 2 become kRate + 1 to 2 ×
    // kRate, exactly one second of samples.
    Select(to > 0 ? static_cast<int32_t>(from * kRate) + 1 : 1, to > 0 ? static_cast<int32_t>(to * kRate) : length);
    // Has to be written before the command runs, because the command edits this same document.
    ASSERT_TRUE(editor::files::OpenSaveClass().FileWriteWave(doc, qvtest::ListeningPath(name + "-in")));
    const int32_t steps = doc.UnDoListNo();
    ASSERT_TRUE(editor::core::RunAction(item));
    // A command that was cancelled or did nothing would leave the list as it was and write a file
    // equal to its input.
    EXPECT_GT(doc.UnDoListNo(), steps) << name;
    ASSERT_TRUE(editor::files::OpenSaveClass().FileWriteWave(doc, qvtest::ListeningPath(name)));
  }
};

TEST_F(ListeningTest, EqualizeAndBandPass) {
  platform::ui::AnswerModal<editor::equalizer::EqualizerModel>([](auto& m) {
    m.Gains = {50, 38, 25, 12, 0, -12, -25, -38};
    m.Ok();
  });
  Run("equalize-8-bands", "Equalize_Mnu(0)");
  platform::ui::AnswerModal<editor::equalizer::BandPassModel>([](auto& m) {
    m.SetBandCount(8);
    // Lets through the third and fourth of eight bands, whose edges are 140 and 384.
    m.Passed = {false, false, true, true, false, false, false, false};
    m.Ok();
  });
  Run("band-pass-3-4-of-8", "Equalize_Mnu(1)");
}

TEST_F(ListeningTest, Echo) {
  platform::ui::AnswerModal<editor::effectdialogs::EchoModel>([](auto& m) { m.Ok(); });
  Run("echo", "Echo_Mnu");
  platform::ui::AnswerModal<editor::effectdialogs::EchoModel>([](auto& m) {
    // Field 5 is the hiFi text; the other entries keep what the dialog offers.
    m.SetText(5, "50");
    m.Ok();
  });
  Run("echo-hifi-50", "Echo_Mnu");
}

TEST_F(ListeningTest, ToneAndNoise) {
  // The one answer serves both the sine and the modulate run and accepts the frequencies offered.
  platform::ui::AnswerModal<editor::effectdialogs::EntFrqModel>([](auto& m) { m.Ok(); });
  Run("sine-200-1000", "Generate_Sine_Mnu", 1.0, 2.0);
  Run("modulate-200-1000", "Modulate_Mnu");
  // The noise command ends with a message box, which has to be allowed before it runs.
  ui.messages.Allow();
  Run("noise", "Generate_Noise_Mnu", 1.0, 2.0);
}

}  // namespace
