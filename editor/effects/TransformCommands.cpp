#include "editor/effects/TransformCommands.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/controls/TextQuestion.h"
#include "editor/core/base/Numbers.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/algorithms/SampleTransforms.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

SampleLimits LimitsOf(const FrameRun& run) { return SampleLimits::ForBits(run.Doc->WavFmtBits); }

// The move's question; the accepted percentage, or nothing when the command is to end.
std::optional<float> AskMovePercent() {
  auto& last = LastEntries();
  const std::string offered = last.MoveUpDownTextOffered();
  controls::QuestionSlider slider{-100, 100, 0};
  const auto first = editor::core::LeadingNumber(offered);
  if (first.consumed > 0) slider.Value = first.value;
  const auto answer = controls::AskText("Move UP Down",
                                        "Enter Height percentage to move up or down.\n(-100 to 100)", offered, slider);
  if (!answer || answer->empty()) return std::nullopt;
  const float p = static_cast<float>(editor::core::LeadingNumber(*answer).value);
  if (!editor::core::IsWholeNumber(*answer) || p < -100 || p > 100 || p == 0) {
    platform::ui::MsgBox("Invalid Entry", platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Move Up/Down Failed");
    return std::nullopt;
  }
  last.MoveUpDownText = *answer;
  return p;
}

}  // namespace

void InvertCommand() {
  std::optional<SampleLimits> limits;
  EffectSteps steps;
  steps.Prepare = [&](FrameRun& run) { limits = LimitsOf(run); };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t, int32_t) { InvertRun(samples, count, *limits); };
  RunEffect(FindCommand("InvertCommand"), steps);
}

void ReverseCommand() {
  // The collected channels stay as the source; the frame fills fresh silent carriers of the same
  // length, run by run, from the mirrored positions.
  std::unique_ptr<BlkCarrBuffClass> sourceL, sourceR;
  EffectSteps steps;
  steps.Prepare = [&](FrameRun& run) {
    auto fresh = [](std::unique_ptr<BlkCarrBuffClass>& collected, std::unique_ptr<BlkCarrBuffClass>& source) {
      if (!collected || collected->WaveINos < 1) return;
      source = std::move(collected);
      collected = std::make_unique<BlkCarrBuffClass>(source->Store());
      collected->ReDimSize(source->WaveINos);
    };
    if (run.LeftSelected()) fresh(run.Left, sourceL);
    if (run.RightSelected()) fresh(run.Right, sourceR);
  };
  std::vector<int16_t> scratch;
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t index0, int32_t channel) {
    BlkCarrBuffClass& source = channel == 1 ? *sourceL : *sourceR;
    const int64_t from = int64_t{source.WaveINos} - index0 - count + 1;
    scratch.assign(static_cast<size_t>(count), 0);
    source.QuickBuffGet(static_cast<int32_t>(from), scratch.data(), count);
    ReverseRun(scratch.data(), samples, count);
  };
  RunEffect(FindCommand("ReverseCommand"), steps);
}

void MoveUpDownCommand() {
  int32_t offset = 0;
  SampleLimits limits = SampleLimits::ForBits(16);
  EffectSteps steps;
  steps.Ask = [&](FrameRun& run) {
    const auto percent = AskMovePercent();
    if (!percent) return false;
    run.OperationName = *percent >= 0 ? "Move Up" : "Move Down";
    run.UndoName = run.OperationName;
    limits = LimitsOf(run);
    offset = MoveOffset(*percent, limits.Max);
    return true;
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t, int32_t) {
    OffsetRun(samples, count, offset, limits);
  };
  RunEffect(FindCommand("MoveUpDownCommand"), steps);
}

void InterchangeCommand() {
  EffectSteps steps;
  steps.Ask = [](FrameRun& run) {
    if (run.Doc->WavFmtChannel != 2) {
      NormalPointer();
      return false;
    }
    if (run.WorkChn != 0) {
      NormalPointer();
      platform::ui::MsgBox("This function works only if you select both channels");
      return false;
    }
    return true;
  };
  steps.Prepare = [](FrameRun& run) { std::swap(run.Left, run.Right); };
  RunEffect(FindCommand("InterchangeCommand"), steps);
}

}  // namespace editor::effects
