/*
 * Runs the effect frame with three steps: Ask fills entry from the dialog, Prepare builds a
 * compressor from it for each selected channel, and InPlace changes the samples a block at a time.
 * The steps share entry and channels, locals captured by reference, so they can't be used after
 * DynamicCompressCommand returns, and Prepare must come before InPlace.
 */
#include "editor/effects/DynamicCompressCommand.h"

#include <cmath>
#include <optional>
#include <string>

#include "editor/core/base/Numbers.h"
#include "editor/effectdialogs/DynCompModel.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/algorithms/DynCompress.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effects {

namespace {

struct DynEntry {
  float Duration = 0;
  int32_t Target = 0, CutOff = 0;
};

int32_t RoundedPercent(const std::string& text) {
  return static_cast<int32_t>(std::nearbyint(editor::core::LeadingNumber(text).value));
}

// The first refused value's message, or empty.
std::string EntryFault(const DynEntry& e) {
  if (e.Duration < 0.1f || e.Duration > 4.0f)
    return "Invalid sampling duration\r\nEntered sampling duration is " + editor::core::SingleToText(e.Duration);
  if (e.Target < 10 || e.Target > 200)
    return "Invalid target volume\r\nEntered target volume is " + std::to_string(e.Target) +
           "%\r\n(10 to 200 is allowed)";
  if (e.CutOff < 0 || e.CutOff > 10)
    return "Invalid cut off volume\r\nEntered cut off volume is " + std::to_string(e.CutOff) +
           "%\r\n(0 to 10 is allowed)";
  return "";
}

std::optional<DynEntry> AskEntry() {
  effectdialogs::DynCompModel model;
  model.Load();
  for (;;) {
    // Cleared on each round, since a refused entry leaves it true and closing the next dialog
    // would then count as OK.
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) {
      NormalPointer();
      return std::nullopt;
    }
    const DynEntry e{static_cast<float>(editor::core::LeadingNumber(model.SampDurTxt).value),
                     RoundedPercent(model.TargetVolTxt), RoundedPercent(model.CutOffVolTxt)};
    const std::string fault = EntryFault(e);
    if (fault.empty()) {
      model.Unload();
      return e;
    }
    platform::ui::MsgBox(fault, platform::ui::MsgButtons::Ok);
  }
}

}  // namespace

void DynamicCompressCommand() {
  DynEntry entry;
  std::optional<DynCompressor> channels[2];
  EffectSteps steps;
  steps.Ask = [&](FrameRun&) {
    auto e = AskEntry();
    if (e) entry = *e;
    return e.has_value();
  };
  steps.Prepare = [&](FrameRun& run) {
    for (int32_t c : {1, 2}) {
      if (!(c == 1 ? run.LeftSelected() : run.RightSelected())) continue;
      auto& buffer = c == 1 ? *run.Left : *run.Right;
      const auto levels = DynLevels::For(run.Doc->WavFmtFreq, run.Doc->WavFmtBits, entry.Duration, entry.Target,
                                         entry.CutOff, buffer.WaveINos);
      // The reader keeps buffer by reference, so the channel's buffer must outlive its compressor.
      channels[c - 1].emplace(levels, buffer.WaveINos, [&buffer](int64_t pos, int16_t* dest, int32_t count) {
        buffer.QuickBuffGet(static_cast<int32_t>(pos), dest, count);
      });
    }
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t index0, int32_t channel) {
    // Dereferenced without a test, so the channel must be one that Prepare filled; channels 1 and
    // 2 map to entries 0 and 1.
    channels[channel - 1]->Apply(samples, count, index0);
  };
  RunEffect(FindCommand("DynamicCompressCommand"), steps);
}

}  // namespace editor::effects
