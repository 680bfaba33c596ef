/*
 * Shifts the pitch of the selected channels by a factor asked for in a dialog. Ask stores the
 * factor, Prepare builds a PitchShiftBuffer with it for each selected channel, and InPlace passes
 * the blocks through that buffer, so the three have to run in this order.
 */
#include "editor/effects/PitchShiftCommand.h"

#include <cmath>
#include <optional>

#include "editor/core/base/Numbers.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/algorithms/PitchShift.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effects {

namespace {

std::optional<float> AskFactor() {
  effectdialogs::EntPitchShiftModel model;
  model.Load();
  for (;;) {
    // Cleared in each round; otherwise closing the dialog after a refused entry would still count
    // as the earlier OK.
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) return std::nullopt;
    if (model.ShiftTypeOpn == 0) {
      // Twelve keys make an octave: 12 down gives 2^-1 = 0.5, 7 up gives about 1.498.
      const int32_t keys = model.KeySideCmb == 1 ? -model.Keys() : model.Keys();
      model.Unload();
      return static_cast<float>(std::pow(2.0, keys / 12.0));
    }
    const auto p = static_cast<float>(editor::core::LeadingNumber(model.EnterPerValTxt).value);
    // Both limits are allowed; 150 becomes the factor 1.5.
    if (p >= 50 && p <= 200) {
      model.Unload();
      return p / 100;
    }
    platform::ui::MsgBox("Invalid Entry\r\nEnter between 50 to 200%", platform::ui::MsgButtons::Ok);
  }
}

}  // namespace

void PitchShiftCommand() {
  float factor = 1;
  std::optional<PitchShiftBuffer> channels[2];
  EffectSteps steps;
  steps.Ask = [&](FrameRun&) {
    const auto f = AskFactor();
    if (f) factor = *f;
    return f.has_value();
  };
  steps.Prepare = [&](FrameRun& run) {
    for (int32_t c : {1, 2}) {
      if (!(c == 1 ? run.LeftSelected() : run.RightSelected())) continue;
      auto& buffer = c == 1 ? *run.Left : *run.Right;
      // The reader refers to the carrier itself, not to the loop's local name for it, so it stays
      // valid after Prepare returns for as long as the carrier lives.
      channels[c - 1].emplace(buffer.WaveINos, run.Doc->WavFmtBits, factor, run.Doc->WavFmtFreq,
                              [&buffer](int64_t pos, int16_t* dest, int32_t count) {
                                buffer.QuickBuffGet(static_cast<int32_t>(pos), dest, count);
                              });
    }
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t index0, int32_t channel) {
    channels[channel - 1]->Apply(samples, count, index0);
  };
  // The service's pitch stream is one for the process: each channel goes through it whole.
  steps.ChannelsInTurn = true;
  RunEffect(FindCommand("PitchShiftCommand"), steps);
}

}  // namespace editor::effects
