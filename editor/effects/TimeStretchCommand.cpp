/*
 * Changes how long the selection lasts while keeping its pitch, in two passes. Resampling to the
 * new length alters the pitch along with the duration, and a pitch shift by the same ratio then
 * brings it back. One number, the new length over the old, drives both passes and the disk space
 * estimate. The results are built in carriers of their own and reach the document only through
 * StretchWriteBack at the end, so an error during the computation leaves the audio unchanged.
 */
#include "editor/effects/TimeStretchCommand.h"

#include <cmath>
#include <memory>
#include <optional>

#include "editor/core/SelConfModel.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/TimeText.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/StretchCommand.h"
#include "editor/effects/algorithms/PitchShift.h"
#include "editor/effects/algorithms/Resample.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effects {

namespace {

using editor::store::BlkCarrBuffClass;

// Ratio is the new length divided by the old: 1.5 makes the selection half as long again.
struct StretchEntry {
  float Ratio = 1;
  bool MoveAudio = true;
};

// Repeats the dialog until the ratio is in range and returns nothing when it is cancelled. The
// duration is a divisor here, so it must be above zero.
std::optional<StretchEntry> AskRatio(float duration) {
  effectdialogs::EntTimeStretchModel model;
  model.Load();
  const std::string low = editor::core::SecondsToTimeText(duration / 2);
  const std::string high = editor::core::SecondsToTimeText(duration * 2);
  model.CurTimeValLbl = editor::core::SecondsToTimeText(duration);
  model.EnterTimeValTxt = model.CurTimeValLbl;
  model.TimeLimitLbl = "(" + low + " ~ " + high + ")";
  for (;;) {
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) return std::nullopt;
    float ratio = 0;
    std::string refusal;
    if (model.StretchTypeOpn == 0) {
      // A selection of 10 seconds with 15 typed gives 1.5, the same ratio as 150 in the percentage
      // field.
      ratio = editor::core::TimeTextToSeconds(model.EnterTimeValTxt) / duration;
      refusal = "Enter between " + low + " to " + high;
    } else {
      ratio = static_cast<float>(editor::core::LeadingNumber(model.EnterPerValTxt).value) / 100;
      refusal = "Enter between 50 to 200%";
    }
    // Both kinds of entry are checked as a ratio, limits included. Written as a test for
    // acceptance, it also refuses a value that is not a number.
    if (ratio >= 0.5f && ratio <= 2.0f) {
      // Reached only for an accepted entry; cancelling returns without it.
      model.Unload();
      return StretchEntry{ratio, model.MoveAudioChk == 1};
    }
    platform::ui::MsgBox("Invalid Entry\r\n" + refusal, platform::ui::MsgButtons::Ok);
  }
}

// The pitch of Buffer multiplied by Factor in place, the bar going on by Share.
void ShiftInPlace(BlkCarrBuffClass& buffer, int32_t bits, float factor, int32_t rate,
                  editor::core::ProgressDisplay& progress, float share) {
  // The shifter fetches its input through this callback from the very buffer whose runs it
  // rewrites, so the buffer has to outlive it.
  PitchShiftBuffer shifter(buffer.WaveINos, bits, factor, rate, [&buffer](int64_t pos, int16_t* dest, int32_t count) {
    buffer.QuickBuffGet(static_cast<int32_t>(pos), dest, count);
  });
  // Runs count their first sample from 1 and Apply takes a position from 0, hence the subtraction.
  // The bar continues from where the previous pass left it.
  ForEachWritableRun(buffer, buffer.WaveINos, &progress, progress.Current(), share,
                     [&](int16_t* run, int32_t first, int32_t count) { shifter.Apply(run, count, int64_t{first} - 1); });
}

}  // namespace

void TimeStretchCommand() {
  const CommandRow& row = FindCommand("TimeStretchCommand");
  auto* doc = CurrentDocument();
  if (!doc) return;
  const std::string operation = row.OperationName;
  try {
    int32_t selStart = 0, selEnd = 0, workChn = 0;
    if (!editor::core::ConfirmSelection(selStart, selEnd, workChn, row.Need, operation)) return;
    const int32_t n = selEnd - selStart + 1;
    const int32_t rate = doc->WavFmtFreq, bits = doc->WavFmtBits;
    const float duration = static_cast<float>(n) / static_cast<float>(rate);
    const auto entry = AskRatio(duration);
    if (!entry) return;
    // Computed in double because a float cannot hold every sample count above 2^24. It serves only
    // the space check; the resampler settles the real output length.
    const int64_t estimate = static_cast<int64_t>(std::nearbyint(static_cast<double>(entry->Ratio) * n));
    if (!editor::store::Store().CheckDiskSpaceForBlocks(ExtraBytes(row, estimate, workChn))) return;

    Hourglass();
    std::unique_ptr<BlkCarrBuffClass> left, right, outLeft, outRight;
    doc->WaveCollectData(selStart, selEnd, workChn, left, right);
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    const bool both = workChn == 0;
    // The same percentage is passed as start and end value, which keeps the stretch constant over
    // the selection.
    const double percent = static_cast<double>(entry->Ratio) * 100;
    // Both channels from one pass over the source (each resampled as alone).
    if (both) ResamplePair(*left, *right, bits, percent, percent, outLeft, outRight, 0.15f, &progress);
    else if (workChn == 1) ResampleBuffer(*left, bits, percent, percent, outLeft, 0.3f, &progress);
    else ResampleBuffer(*right, bits, percent, percent, outRight, 0.3f, &progress);
    // Stretching to twice the length halves the pitch, so the factor that restores it is the ratio
    // itself. The shares fill the bar either way: 0.3 + 0.7 for one channel, twice 0.15 + 0.35 for
    // two.
    if (outLeft) ShiftInPlace(*outLeft, bits, entry->Ratio, rate, progress, both ? 0.35f : 0.7f);
    if (outRight) ShiftInPlace(*outRight, bits, entry->Ratio, rate, progress, both ? 0.35f : 0.7f);
    // n is the old length, which the write-back needs to know how much audio the outputs stand
    // for.
    StretchWriteBack(*doc, selStart, n, workChn, outLeft.get(), outRight.get(), entry->MoveAudio, operation);
    NormalPointer();
    RefreshCurrentView();
    progress.Hide();
  } catch (...) {
    ShowCommandError(row, operation);
  }
}

}  // namespace editor::effects
