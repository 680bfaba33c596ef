/*
 * Four commands that describe their work as steps and leave the walk over the selection to
 * RunEffect. Ask can end the command, Prepare sees the collected channels before any samples are
 * handed out, and InPlace rewrites one run at a time. What the steps share lives in locals of the
 * command captured by reference, so RunEffect has to be done with them before the command returns.
 * The sample limits depend on the document's bit depth and are therefore set inside a step.
 */
#include "editor/effects/TransformCommands.h"

#include <algorithm>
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
  // The slider stays at 0 when the offered text does not begin with a number.
  if (first.consumed > 0) slider.Value = first.value;
  const auto answer = controls::AskText("Move UP Down",
                                        "Enter Height percentage to move up or down.\n(-100 to 100)", offered, slider);
  // Cancelling and an empty answer both end the command without a message.
  if (!answer || answer->empty()) return std::nullopt;
  const float p = static_cast<float>(editor::core::LeadingNumber(*answer).value);
  // The number is read from the start of the text, so the whole text is checked as well: "50x"
  // would otherwise pass as 50. Zero is refused because it would move nothing.
  if (!editor::core::IsWholeNumber(*answer) || p < -100 || p > 100 || p == 0) {
    platform::ui::MsgBox("Invalid Entry", platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Move Up/Down Failed");
    return std::nullopt;
  }
  // Stored only after the checks, so a refused entry does not replace the last good one.
  last.MoveUpDownText = *answer;
  return p;
}

}  // namespace

void InvertCommand() {
  // Empty until Prepare fills it; InPlace dereferences it and relies on that order.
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
      // A missing or empty channel is left as it is, and its source stays null.
      if (!collected || collected->WaveINos < 1) return;
      // The source has to survive untouched: reversing within a single carrier would, past the
      // middle, read samples that had already been overwritten.
      source = std::move(collected);
      collected = std::make_unique<BlkCarrBuffClass>(source->Store());
      collected->ReDimSize(source->WaveINos);
    };
    if (run.LeftSelected()) fresh(run.Left, sourceL);
    if (run.RightSelected()) fresh(run.Right, sourceR);
  };
  // The frame hands both channels over stretch by stretch, left first: the left run's mirrored
  // stretch is read for both channels at once (a stereo source file in one read) and the right
  // channel's reversed samples wait for its runs over the same positions.
  std::vector<int16_t> scratch, scratchR, mirroredR;
  int64_t mirroredFrom = 0;
  // Gives the first sample, counted from 1, of the source stretch that mirrors a run. In a channel
  // of 1000, the run at index 0 with 100 samples gives 1000 - 0 - 100 + 1 = 901, so 901..1000 are
  // read and turned round.
  auto mirrored = [](BlkCarrBuffClass& source, int64_t index0, int32_t count) {
    return static_cast<int32_t>(int64_t{source.WaveINos} - index0 - count + 1);
  };
  steps.InPlace = [&](int16_t* samples, int32_t count, int64_t index0, int32_t channel) {
    // With different lengths the same run would mirror to different places in the two channels, so
    // one shared read would not do.
    const bool paired = sourceL && sourceR && sourceL->WaveINos == sourceR->WaveINos;
    // Served from the kept samples only if the run lies wholly inside them. After a left run over
    // 200..299, a right run of 50 from 250 is copied from offset 50. Any other right run falls
    // through to a read of its own.
    if (channel == 2 && paired && index0 >= mirroredFrom &&
        index0 + count <= mirroredFrom + static_cast<int64_t>(mirroredR.size())) {
      const auto at = mirroredR.begin() + (index0 - mirroredFrom);
      std::copy(at, at + count, samples);
      return;
    }
    BlkCarrBuffClass& source = channel == 1 ? *sourceL : *sourceR;
    const int32_t from = mirrored(source, index0, count);
    scratch.assign(static_cast<size_t>(count), 0);
    if (channel == 1 && paired) {
      scratchR.assign(static_cast<size_t>(count), 0);
      sourceL->QuickBuffGetStereo(*sourceR, from, scratch.data(), scratchR.data(), count);
      mirroredR.resize(static_cast<size_t>(count));
      ReverseRun(scratchR.data(), mirroredR.data(), count);
      // Marks where the kept right samples begin; it has to change together with mirroredR.
      mirroredFrom = index0;
    } else {
      source.QuickBuffGet(from, scratch.data(), count);
    }
    ReverseRun(scratch.data(), samples, count);
  };
  RunEffect(FindCommand("ReverseCommand"), steps);
}

void MoveUpDownCommand() {
  int32_t offset = 0;
  // A starting value only: Ask replaces it with the limits of the document's bit depth before any
  // run is processed.
  SampleLimits limits = SampleLimits::ForBits(16);
  EffectSteps steps;
  steps.Ask = [&](FrameRun& run) {
    const auto percent = AskMovePercent();
    if (!percent) return false;
    // The name depends on the sign of the answer, so it can only be set here, for the operation
    // and the undo step alike.
    run.OperationName = *percent >= 0 ? "Move Up" : "Move Down";
    run.UndoName = run.OperationName;
    limits = LimitsOf(run);
    // The percentage is taken of the highest sample value, so 50 raises the wave by about half of
    // full scale. OffsetRun needs the limits again to clip the result.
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
    // WorkChn 0 stands for both channels. Exchanging them makes sense only when both were
    // collected.
    if (run.WorkChn != 0) {
      NormalPointer();
      platform::ui::MsgBox("This function works only if you select both channels");
      return false;
    }
    return true;
  };
  // Exchanging the two pointers is the whole effect. No InPlace step is set, and Ask has already
  // made sure that both channels are there.
  steps.Prepare = [](FrameRun& run) { std::swap(run.Left, run.Right); };
  RunEffect(FindCommand("InterchangeCommand"), steps);
}

}  // namespace editor::effects
