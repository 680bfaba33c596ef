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

void ForEachWritableRun(BlkCarrBuffClass& buffer, int32_t limit, editor::core::ProgressDisplay* progress, float base,
                        float share, const std::function<void(int16_t*, int32_t, int32_t)>& rule) {
  const int32_t length = std::min(limit, buffer.WaveINos);
  int64_t nextReport = 100000;
  for (int32_t pos = 1; pos <= length;) {
    int32_t first = 0, count = 0;
    int16_t* run = buffer.WritableRun(pos, first, count);
    if (!run) {  // no block holds pos: nothing to write there
      ++pos;
      continue;
    }
    const int32_t skip = pos - first;
    const int32_t take = static_cast<int32_t>(std::min<int64_t>(count - skip, int64_t{length} - pos + 1));
    rule(run + skip, pos, take);
    pos += take;
    if (progress && pos - 1 >= nextReport) {
      progress->Set(base + share * static_cast<float>(pos - 1) / static_cast<float>(length));
      nextReport = (static_cast<int64_t>(pos - 1) / 100000 + 1) * 100000;
    }
  }
  if (progress) progress->Set(base + share);
}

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
    const int64_t length = steps.ExtraLength ? steps.ExtraLength(run) : run.N;
    const int64_t extra = ExtraBytes(row, length, run.WorkChn);
    if (row.Basis != ExtraBasis::None && !editor::store::Store().CheckDiskSpaceForBlocks(extra)) return false;
    doc->WaveCollectData(run.SelStart, run.SelEnd, run.WorkChn, run.Left, run.Right);
    if (steps.Ask && !steps.Ask(run)) return false;
    if (steps.Prepare) steps.Prepare(run);

    Hourglass();
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    run.Progress = &progress;
    float base = 0;
    if (steps.InPlace) {
      for (int32_t channel = 1; channel <= 2; ++channel) {
        if ((channel == 1 && !run.LeftSelected()) || (channel == 2 && !run.RightSelected())) continue;
        BlkCarrBuffClass& buffer = channel == 1 ? *run.Left : *run.Right;
        const int32_t selStart = 1;
        ForEachWritableRun(buffer, buffer.WaveINos, &progress, base, run.Share(),
                           [&](int16_t* samples, int32_t first, int32_t count) {
                             steps.InPlace(samples, count, int64_t{first} - selStart, channel);
                           });
        base += run.Share();
      }
    }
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
