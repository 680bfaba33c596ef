// Each audible format and stretch command through its binding on a 3 s chord with clicks; the
// input and the result are written to <build>/listen/ for a person to hear.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "../effects/EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/editing/EditingCommands.h"
#include "editor/effectdialogs/CompMonoModel.h"
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/effectdialogs/LapModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"
#include "support/Listening.h"

namespace {

using editor::effectdialogs::CompMonoModel;
using editor::effectdialogs::EntStrchModel;
// Stands in for a modal dialog: Show runs the stored callback on the model and returns, so the
// callback must fill in the fields and call Ok itself, as a user would.
template <class Model>
class Answer final : public platform::ui::ModalPresenter<Model> {
 public:
  explicit Answer(std::function<void(Model&)> f) : f_(std::move(f)) {}
  void Show(Model& m) override { f_(m); }

 private:
  std::function<void(Model&)> f_;
};

class FormatListeningTest : public qvtest::EffectsTest {
 protected:
  // Hear runs commands by action name, so both sets of bindings are made before any test body
  // starts.
  FormatListeningTest() {
    editor::editing::BindEditingCommands();
    editor::effects::BindEffectCommands();
  }
  // Opens the chord through the WAV loader, writes it as <name>-in.wav, runs Action and writes
  // <name>.wav.
  void Hear(const std::string& name, const std::string& action, int32_t selFrom = 0, int32_t selTo = 0) {
    // A failed ASSERT in here returns from Hear only, so the caller still goes on to put its
    // presenter back.
    const std::string wav = Path("chord.wav");
    ASSERT_TRUE(qvtest::WriteChordWav(wav));
    const int32_t no = NewSlot();
    editor::files::OpenSaveClass saver;
    ASSERT_TRUE(saver.FileLoadWave(*Slot(no).FileMemo, wav));
    editor::core::CurrentMonkNo = no;
    current = no;
    ASSERT_EQ(Doc().LeftLength(), qvtest::kChordFrames);
    // Zero is the default and means that no selection is made before the action runs.
    if (selFrom) Select(selFrom, selTo);
    // The input is written first because the action changes this same document.
    ASSERT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath(name + "-in")));
    ASSERT_TRUE(editor::core::RunAction(action));
    // An undo entry shows that the command did change the document, beyond being found and run.
    ASSERT_GT(Doc().UnDoListNo(), 0) << name;
    ASSERT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath(name)));
  }
};

TEST_F(FormatListeningTest, FormatCommands) {
  ui.messages.Answer(platform::ui::MsgAnswer::Yes);
  Hear("bits-8", "Format_Bit_Menu(0)");
  // Install hands back the presenter it replaces, which is kept so that it can be restored after
  // the command.
  auto previous = platform::ui::ModalPresenters<CompMonoModel>::Install(
      std::make_unique<Answer<CompMonoModel>>([](CompMonoModel& m) {
        m.MonoOpn = 2;
        m.Ok();
      }));
  Hear("mono-merge", "Format_Channel_Mono_Menu");
  platform::ui::ModalPresenters<CompMonoModel>::Install(std::move(previous));
  ui.messages.Answer(platform::ui::MsgAnswer::Yes);
  Hear("rate-11025", "Format_FrQ_Menu(0)");
}

TEST_F(FormatListeningTest, Stretches) {
  // The two texts are the start and end values: equal ones give a constant stretch, different ones
  // a ramp.
  auto enter = [](const char* s, const char* e) {
    return std::make_unique<Answer<EntStrchModel>>([=](EntStrchModel& m) {
      m.SetUseTwo(true);
      m.EnterValTxt[1] = s;
      m.EnterValTxt[2] = e;
      m.MoveAudioChk = 1;
      m.Ok();
    });
  };
  auto previous = platform::ui::ModalPresenters<EntStrchModel>::Install(enter("150", "150"));
  Hear("stretch-150", "EffectStretchShrink", 44101, 88200);
  // The return value is dropped on purpose: it is the first Answer, while previous still holds the
  // presenter from before the test.
  platform::ui::ModalPresenters<EntStrchModel>::Install(enter("50", "200"));
  Hear("stretch-ramp-50-200", "EffectStretchShrink", 44101, 88200);
  platform::ui::ModalPresenters<EntStrchModel>::Install(std::move(previous));
}

TEST_F(FormatListeningTest, Laps) {
  using editor::effectdialogs::LapModel;
  // Each pass installs and restores its own presenter and writes under its own name, so the two
  // results can be compared.
  for (int32_t trans : {0, 1}) {
    auto previous = platform::ui::ModalPresenters<LapModel>::Install(
        std::make_unique<Answer<LapModel>>([trans](LapModel& m) {
          m.SelcOpn = 0;
          m.TransOpn = trans;
          m.Ok();
        }));
    Hear(trans == 0 ? "lap-smooth" : "lap-simple", "Edit_Lap_Mnu", 44101, 88200);
    platform::ui::ModalPresenters<LapModel>::Install(std::move(previous));
  }
}

}  // namespace
