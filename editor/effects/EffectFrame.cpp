#include "editor/effects/EffectFrame.h"

#include <algorithm>
#include <exception>

#include "editor/core/SelConfModel.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Progress.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::effects {

using editor::store::BlkCarrBuffClass;

namespace {

// The description of the error being handled.
std::string CurrentDescription() {
  try {
    throw;
  } catch (const qv::ProjectError& e) {
    return e.Description();
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

void Hourglass() { platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait); }
void NormalPointer() { platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default); }

editor::store::FileMemoClass* CurrentDocument() {
  auto* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return slot && !slot->SlotFree ? slot->FileMemo.get() : nullptr;
}

void RefreshCurrentView() {
  auto* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  if (slot && slot->WavBox) slot->WavBox->RefreshView();
}

void ShowCommandError(const CommandRow& row, const std::string& operationName) {
  if (!row.HasTrap() || !editor::core::ErrorTrapOn) throw;
  const std::string description = CurrentDescription();
  NormalPointer();
  platform::ui::MsgBox(description, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                       row.TitleFor(operationName));
}

namespace {

constexpr int32_t kProgressInterval = 100000;

// Where a pass that has done Done samples of Buffer stops next: the end of the block holding the
// next sample or the next multiple of the progress interval, whichever comes first. The block is
// made resident and private on the way.
int32_t NextStop(BlkCarrBuffClass& buffer, int32_t done) {
  int32_t first = 0, count = 0;
  const int32_t interval = (done / kProgressInterval + 1) * kProgressInterval;
  if (!buffer.WritableRun(done + 1, first, count)) return std::min(done + 1, interval);
  return static_cast<int32_t>(std::min<int64_t>(int64_t{first} + count - 1, interval));
}

}  // namespace

void RunsOver(BlkCarrBuffClass& buffer, int32_t from, int32_t to,
              const std::function<void(int16_t*, int32_t, int32_t)>& rule) {
  to = std::min(to, buffer.WaveINos);
  for (int32_t pos = from; pos <= to;) {
    int32_t first = 0, count = 0;
    int16_t* run = buffer.WritableRun(pos, first, count);
    if (!run) {
      ++pos;
      continue;
    }
    const int32_t skip = pos - first;
    const int32_t take = std::min(count - skip, to - pos + 1);
    rule(run + skip, pos, take);
    pos += take;
  }
}

void ForEachWritableRun(BlkCarrBuffClass& buffer, int32_t limit, editor::core::ProgressDisplay* progress, float base,
                        float share, const std::function<void(int16_t*, int32_t, int32_t)>& rule) {
  const int32_t length = std::min(limit, buffer.WaveINos);
  for (int32_t done = 0; done < length;) {
    const int32_t upTo = std::min(NextStop(buffer, done), length);
    RunsOver(buffer, done + 1, upTo, rule);
    done = upTo;
    if (progress) progress->Set(base + share * static_cast<float>(done) / static_cast<float>(length));
  }
  if (progress) progress->Set(base + share);
}

namespace {

// Step 8 for an in-place rule. Both channels go block by block side by side, so a block that
// reads a stereo source file in place loads with its partner from one read, and each pair is
// written while both halves are resident; the bar runs over both at once. One channel goes alone.
void ComputeInPlace(FrameRun& run, const EffectSteps& steps, editor::core::ProgressDisplay& progress, float base,
                    float share) {
  auto rule = [&](int32_t channel) {
    return [&, channel](int16_t* samples, int32_t first, int32_t count) {
      steps.InPlace(samples, count, int64_t{first} - 1, channel);
    };
  };
  if (!run.LeftSelected() || !run.RightSelected()) {
    BlkCarrBuffClass& buffer = run.LeftSelected() ? *run.Left : *run.Right;
    ForEachWritableRun(buffer, buffer.WaveINos, &progress, base, share, rule(run.LeftSelected() ? 1 : 2));
    return;
  }
  if (steps.ChannelsInTurn) {
    ForEachWritableRun(*run.Left, run.Left->WaveINos, &progress, base, share / 2, rule(1));
    ForEachWritableRun(*run.Right, run.Right->WaveINos, &progress, base + share / 2, share / 2, rule(2));
    return;
  }
  BlkCarrBuffClass& left = *run.Left;
  BlkCarrBuffClass& right = *run.Right;
  const int32_t length = std::max(left.WaveINos, right.WaveINos);
  const auto leftRule = rule(1), rightRule = rule(2);
  for (int32_t done = 0; done < length;) {
    // The next stretch ends with the left block that holds it (or the right one when the left
    // channel ends first), or at the next progress report.
    // The right block is stamped first: the left one's load brings it along when the two read
    // one stereo source, and it must not be the first to go under the memory budget.
    if (done < left.WaveINos && done < right.WaveINos) right.TouchAt(done + 1);
    const int32_t upTo = NextStop(done < left.WaveINos ? left : right, done);
    RunsOver(left, done + 1, upTo, leftRule);
    RunsOver(right, done + 1, upTo, rightRule);
    done = upTo;
    progress.Set(base + share * static_cast<float>(done) / static_cast<float>(length));
  }
}

}  // namespace

bool RunEffect(const CommandRow& row, const EffectSteps& steps) {
  auto* doc = CurrentDocument();
  if (!doc) return false;
  FrameRun run(row);
  run.OperationName = row.OperationName;
  run.UndoName = row.UndoNames.empty() ? row.OperationName : row.UndoNames.front();
  run.MonkNo = editor::core::CurrentMonkNo;
  run.Doc = doc;
  try {
    if (!editor::core::ConfirmSelection(run.SelStart, run.SelEnd, run.WorkChn, row.Need, run.OperationName))
      return false;
    run.N = int64_t{run.SelEnd} - run.SelStart + 1;
    if (steps.AskFirst && !steps.AskFirst(run)) return false;
    const int64_t length = steps.ExtraLength ? steps.ExtraLength(run) : run.N;
    const int64_t extra = ExtraBytes(row, length, run.WorkChn);
    if (row.Basis != ExtraBasis::None && !editor::store::Store().CheckDiskSpaceForBlocks(extra)) return false;
    doc->WaveCollectData(run.SelStart, run.SelEnd, run.WorkChn, run.Left, run.Right);
    if (steps.Ask && !steps.Ask(run)) return false;
    if (steps.Prepare) steps.Prepare(run);

    Hourglass();
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    run.Progress = &progress;
    if (steps.Measure) steps.Measure(run);
    if (steps.InPlace) ComputeInPlace(run, steps, progress, steps.Measure ? 0.5f : 0.0f, steps.Measure ? 0.5f : 1.0f);
    if (steps.Compute) steps.Compute(run);
    // A swap write that failed behind the computation stops the command before the document
    // changes.
    editor::store::Store().WaitForSwapWrites();
    doc->WaveDataReplace(run.SelStart, run.WorkChn, run.Left.get(), run.Right.get(), run.UndoName, true);
    progress.Hide();
    RefreshCurrentView();
    NormalPointer();
    return true;
  } catch (...) {
    ShowCommandError(row, run.OperationName);
    return false;
  }
}

}  // namespace editor::effects
