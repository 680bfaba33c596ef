/*
 * Adds time to the current document or moves audio within it: one command inserts silence once or
 * at repeated positions, the other rewrites the selected audio elsewhere and silences its old
 * place. Both confirm the selection, settle their numbers, check disk space and length, and only
 * then edit, so a cancelled or refused command leaves the audio as it was. Positions are summed in
 * 64 bits and narrowed for the store calls. Where several edits form one undo step, the last
 * argument is true on the final call alone, so that call has to come last.
 */
#include "editor/effects/TimeCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "editor/core/SelConfModel.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/TimeText.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/effectdialogs/InstSilenModel.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

// The store calls take positions and counts as int32_t, which sets the longest channel at
// 2147483647 samples. It is held as int64_t so that sums compared with it are made in 64 bits.
constexpr int64_t kLongestChannel = std::numeric_limits<int32_t>::max();

// The result stays a double so that a huge entry can be limited before it is cast to an integer.
// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, and 0.5 gives 0,
// which the callers treat as no length at all.
double Rounded(const std::string& text) { return std::nearbyint(editor::core::LeadingNumber(text).value); }

// Length and Interval are in samples. Interval and Times are filled in only when Repeat is set.
struct SilencePlan {
  int64_t Length = 0;
  bool Repeat = false;
  int64_t Interval = 0;
  int64_t Times = 0;
};

// The dialog of a point insert until its values pass; false when cancelled.
bool AskSilence(editor::store::FileMemoClass& doc, SilencePlan& plan) {
  auto& last = LastEntries();
  const int32_t rate = doc.WavFmtFreq;
  effectdialogs::InstSilenModel model;
  model.Rate = rate;
  model.ShowLength(doc.WavWaveINos);
  model.FillSilence(last.SilenceLengthOffered(rate));
  model.FillRepeat(last.RepeatIntervalOffered(rate));
  model.RepeatTimesTxt = std::to_string(last.RepeatTimesOffered());
  model.RepeatChk = last.RepeatOn ? 1 : 0;
  for (;;) {
    // The same model is shown again after a refusal, keeping what was typed. Without this reset,
    // the OK of the refused round would still stand when the user then cancels.
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) return false;
    const double length = Rounded(model.EnterSmpTxt);
    if (length <= 0) {
      platform::ui::MsgBox("Silence Duration is invalid");
      continue;
    }
    // The limit keeps the cast within int64_t. 1e12 is still far above kLongestChannel, so a
    // limited length remains too long for a file.
    plan.Length = static_cast<int64_t>(std::min(length, 1e12));
    plan.Repeat = model.RepeatChk == 1;
    // Remembered before the repeat numbers are checked, so the tick survives a refusal followed by
    // a cancel. The numbers themselves are remembered only once the whole entry has passed.
    last.RepeatOn = plan.Repeat;
    if (plan.Repeat) {
      const double interval = Rounded(model.RepeatSmpTxt), times = Rounded(model.RepeatTimesTxt);
      if (times <= 0) {
        platform::ui::MsgBox("Number of repeats is invalid");
        continue;
      }
      if (interval <= 0) {
        platform::ui::MsgBox("Repeat interval duration is invalid");
        continue;
      }
      plan.Interval = static_cast<int64_t>(std::min(interval, 1e12));
      plan.Times = static_cast<int64_t>(std::min(times, 1e12));
    }
    // The remembered values are 32 bits wide, so larger ones are stored as the longest channel
    // instead of wrapping round.
    last.SilenceLength = static_cast<int32_t>(std::min<int64_t>(plan.Length, kLongestChannel));
    if (plan.Repeat) {
      last.RepeatInterval = static_cast<int32_t>(std::min<int64_t>(plan.Interval, kLongestChannel));
      last.RepeatTimes = static_cast<int32_t>(std::min<int64_t>(plan.Times, kLongestChannel));
    }
    return true;
  }
}

// The farthest repeat k with S + k × interval still at or before the last sample L, at most the
// count: positions beyond L are never visited, however large the typed count.
int64_t FirstRepeat(int64_t times, int64_t start, int64_t interval, int64_t fileLength) {
  // The guard also keeps a zero interval out of the division. For 10 repeats from 100 at intervals
  // of 300 in a file of 1000 samples, (1000 - 100) / 300 is 3, so the farthest repeat lies at 1000
  // and the other seven are dropped.
  if (interval <= 0 || times <= 0 || fileLength < start) return 0;
  return std::min(times, (fileLength - start) / interval);
}

}  // namespace

void InsertSilenceCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  const CommandRow& row = FindCommand("InsertSilenceCommand");
  int32_t selStart = 0, selEnd = 0, workChn = 0;
  try {
    if (!editor::core::ConfirmSelection(selStart, selEnd, workChn, row.Need, row.OperationName)) return;
    SilencePlan plan;
    // Equal ends mean a point, so the length has to be asked for. Otherwise both ends belong to
    // the range, and 100..199 gives 100 samples of silence.
    if (selEnd == selStart) {
      if (!AskSilence(*doc, plan)) return;
    } else {
      plan.Length = int64_t{selEnd} - selStart + 1;
    }
    if (!editor::store::Store().CheckDiskSpaceForBlocks(ExtraBytes(row, plan.Length, workChn))) return;
    // Positions from the farthest to the nearest, in 64 bits; those beyond the last sample are
    // never visited.
    const int64_t fileLength = doc->WavWaveINos;
    // Zero without repeats: the loop below then does nothing and only the insert at selStart
    // remains.
    const int64_t first = plan.Repeat ? FirstRepeat(plan.Times, selStart, plan.Interval, fileLength) : 0;
    const int64_t inserts = first + 1;
    // Every insert lengthens the channel by the full length: 4 inserts of 500 samples turn 1000
    // into 3000.
    if (fileLength + inserts * plan.Length > kLongestChannel)
      throw qv::ProjectError("The silence would make the file longer than the longest a file can be", 6);
    auto silence = [&] {
      auto b = std::make_unique<BlkCarrBuffClass>();
      b->ReDimSize(static_cast<int32_t>(plan.Length));
      return b;
    };
    std::unique_ptr<BlkCarrBuffClass> left, right;
    // A channel outside the selection keeps a null carrier. The same carriers serve all the
    // inserts below and stay owned here.
    if (workChn == 0 || workChn == 1) left = silence();
    if (workChn == 0 || workChn == 2) right = silence();
    // An insert shifts everything after it, so going backwards keeps the nearer positions valid.
    // From 100 with interval 300 and first = 3, the inserts go to 1000, 700 and 400, and the one
    // at 100 follows after the loop.
    for (int64_t k = first; k >= 1; --k) {
      const int64_t at = selStart + k * plan.Interval;
      doc->WaveDataInsert(static_cast<int32_t>(at), workChn, left.get(), right.get(), "Insert Silence", false);
    }
    doc->WaveDataInsert(selStart, workChn, left.get(), right.get(), "Insert Silence", true);
    RefreshCurrentView();
  } catch (...) {
    ShowCommandError(row, row.OperationName);
  }
}

void MoveForwardBackCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  const CommandRow& row = FindCommand("MoveForwardBackCommand");
  std::string operation = row.OperationName;
  int32_t selStart = 0, selEnd = 0, workChn = 0;
  try {
    if (!editor::core::ConfirmSelection(selStart, selEnd, workChn, row.Need, row.OperationName)) return;
    const int64_t n = int64_t{selEnd} - selStart + 1;
    const int32_t rate = doc->WavFmtFreq;
    auto& last = LastEntries();
    editor::editwindow::EntDurModel model;
    model.Caption = " Enter distance to move";
    model.PromptLbl = "(+ to move right, - to move left)";
    model.Rate = rate;
    model.CurSizeDurLbl = editor::core::SecondsToTimeText(rate > 0 ? double(doc->WavWaveINos) / rate : 0.0);
    model.CurSizeSmpLbl = std::to_string(doc->WavWaveINos);
    model.EnterBoth(editor::core::SecondsToTimeText(rate > 0 ? double(last.MoveDistance) / rate : 0.0),
                    std::to_string(last.MoveDistance));
    model.OkClicked = false;
    platform::ui::ShowModal(model);
    if (!model.OkClicked) return;
    // Limiting to the 32-bit range on both sides makes the cast and the remembered distance fit.
    // Only the samples field is read here, not the time text.
    const double typed = std::clamp(Rounded(model.EnterSmpTxt()), -double(kLongestChannel), double(kLongestChannel));
    const int64_t distance = static_cast<int64_t>(typed);
    // Remembered even when the target is refused below, so the next dialog offers the same
    // distance again.
    last.MoveDistance = static_cast<int32_t>(distance);
    if (distance == 0) return;
    // The target in 64 bits: only its start has to lie inside the file.
    const int64_t target = selStart + distance;
    // Samples count from 1. With the selection at 100, a distance of -99 reaches sample 1 and is
    // accepted, while -100 gives 0 and is refused. The end of the moved audio may pass the end of
    // the file.
    if (target < 1 || target > doc->WavWaveINos) {
      platform::ui::MsgBox("Unable to move beyond the current wave size.\nAdd space by inserting silence and try again.",
                           platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, "Failed to move");
      return;
    }
    if (!editor::store::Store().CheckDiskSpaceForBlocks(ExtraBytes(row, n, workChn))) return;
    if (target + n - 1 > kLongestChannel)
      throw qv::ProjectError("The moved audio would make the file longer than the longest a file can be", 6);
    Hourglass();
    std::unique_ptr<BlkCarrBuffClass> left, right;
    // The audio has to be collected before its old place is overwritten with silence.
    doc->WaveCollectData(selStart, selEnd, workChn, left, right);
    operation = distance < 0 ? "Move Back" : "Move Forward";
    // Makes a silent carrier as long as the given one and in the same store. A missing or empty
    // channel gives null, so it stays out of the replacement.
    auto silence = [](const std::unique_ptr<BlkCarrBuffClass>& like) {
      std::unique_ptr<BlkCarrBuffClass> b;
      if (like && like->WaveINos > 0) {
        b = std::make_unique<BlkCarrBuffClass>(like->Store());
        b->ReDimSize(like->WaveINos);
      }
      return b;
    };
    auto quietL = silence(left), quietR = silence(right);
    // Silence goes first because the two places may overlap. Moving 100..199 by 50 silences
    // 100..199 and then writes 150..249, leaving 100..149 silent; the other order would wipe out
    // half of the moved audio.
    doc->WaveDataReplace(selStart, workChn, quietL.get(), quietR.get(), operation, false);
    doc->WaveDataReplace(static_cast<int32_t>(target), workChn, left.get(), right.get(), operation, true);
    NormalPointer();
    RefreshCurrentView();
  } catch (...) {
    ShowCommandError(row, row.OperationName);
  }
}

}  // namespace editor::effects
