// What the pitch-shift and time-stretch command tests share: the pitch service beside the test's
// program and the effect commands bound, and the time-stretch dialog answered with 150 %.
#pragma once

#include <filesystem>

#include "EffectsFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"
#include "editor/effects/EffectCommands.h"
#include "fakes/ScriptedPresenter.h"

namespace qvtest {

class PitchServiceTest : public EffectsTest {
 protected:
  PitchServiceTest() {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(QV_BIN_DIR) / "QuilvatoneService5.so", fs::path(ui.system.programFolder) / "QuilvatoneService5.so",
                  fs::copy_options::overwrite_existing);
    editor::effects::BindEffectCommands();
  }
  ~PitchServiceTest() override { editor::core::ClearActions(); }

  // The time-stretch dialog's answer: stretch by percentage to 150 %, moving the audio after it.
  static void AnswerStretchTo150(ScriptedPresenter<editor::effectdialogs::EntTimeStretchModel>& stretch) {
    stretch.fake->steps = {[](editor::effectdialogs::EntTimeStretchModel& m) {
      m.StretchTypeOpn = 1;
      m.EnterPerValTxt = "150";
      m.MoveAudioChk = 1;
      m.Ok();
    }};
  }
};

}  // namespace qvtest
