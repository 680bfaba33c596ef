#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/effects/CommandTable.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace editor::store {
class FileMemoClass;
}

namespace editor::core {
class ProgressDisplay;
}

namespace editor::effects {

// The values of one run of a command through the frame. Positions count from 1; WorkChn is 0
// both channels, 1 left (the only channel of a mono file), 2 right.
struct FrameRun {
  explicit FrameRun(const CommandRow& row) : Row(row) {}
  const CommandRow& Row;
  std::string OperationName;  // the row's; a command may make it more exact before the write
  std::string UndoName;       // the row's first undo name, else the operation name
  int32_t MonkNo = 0;
  editor::store::FileMemoClass* Doc = nullptr;
  int32_t SelStart = 0, SelEnd = 0, WorkChn = 0;
  int64_t N = 0;  // SelEnd − SelStart + 1
  // The collected channels; the one WorkChn does not select stays empty.
  std::unique_ptr<editor::store::BlkCarrBuffClass> Left, Right;
  editor::core::ProgressDisplay* Progress = nullptr;  // shown from the computation on

  bool LeftSelected() const { return WorkChn == 0 || WorkChn == 1; }
  bool RightSelected() const { return WorkChn == 0 || WorkChn == 2; }
  // The part of the bar one channel's pass owns: 1 for one channel, 0.5 each for two.
  float Share() const { return WorkChn == 0 ? 0.5f : 1.0f; }
};

// What a command supplies to the frame besides its table row. Steps left empty are skipped.
struct EffectSteps {
  // The command's dialog before the disk check, for commands whose estimate depends on the
  // answers. False ends the command with nothing changed.
  std::function<bool(FrameRun&)> AskFirst;
  // The length the row's disk estimate counts from; the selection length n when empty.
  std::function<int64_t(const FrameRun&)> ExtraLength;
  // The command's own dialog and checks, after the collection. False ends the command with nothing
  // changed (the step has shown any message of its own).
  std::function<bool(FrameRun&)> Ask;
  // After Ask, before the computation: the command sets its rule up from the run (length, bits).
  std::function<void(FrameRun&)> Prepare;
  // A read-only pass over the collected channels once the bar shows (a peak, a level). It owns the
  // first half of the bar (run.Progress), the in-place pass the second half.
  std::function<void(FrameRun&)> Measure;
  // The sample rule in place: Count samples at Run, Run[0] being sample Index0 (0-based) of the
  // selection of Channel (1 left, 2 right).
  std::function<void(int16_t* run, int32_t count, int64_t index0, int32_t channel)> InPlace;
  // The in-place rule streams one channel at a time (a rule with one state shared by the channels):
  // the whole left channel, then the whole right one. Otherwise both go side by side.
  bool ChannelsInTurn = false;
  // The computation when it makes new buffers: puts the results of the selected channels in
  // place of Left and Right (the progress bar is shown at 0).
  std::function<void(FrameRun&)> Compute;
};

// Runs a command of the current slot through the frame: (1) nothing without a current file;
// (2) the row's operation name; (3) ConfirmSelection with the row's need — cancelled ends
// silently; (4) the disk check for the row's extra bytes — refused ends silently; (5) collect the
// selection; (6) the command's Ask; (7) hourglass and the progress bar from 0; (8) each selected
// channel, left first, through InPlace; (9) one WaveDataReplace at SelStart, the last of its undo
// group; (10) hide the bar, RefreshView, normal pointer. A run-time error while ErrorTrapOn is on
// ends the command through the row's error path (its message box, nothing more written); a row
// without a trap passes it on. True when the document was written.
bool RunEffect(const CommandRow& row, const EffectSteps& steps);

// The mouse pointer while a command copies, collects or computes, and back to normal.
void Hourglass();
void NormalPointer();

// The current slot's document and view, as the commands reach them; null without a current file.
editor::store::FileMemoClass* CurrentDocument();
void RefreshCurrentView();

// Shows a run-time error of Row's command the way its error path does: the pointer back to
// normal, then the description under the row's title for OperationName. Rethrows when the row has
// no trap or ErrorTrapOn is off.
void ShowCommandError(const CommandRow& row, const std::string& operationName);

// Samples From..To of Buffer (To cut to its length), block by block, through Rule(run, first
// position, count); each block is made resident and private first.
void RunsOver(editor::store::BlkCarrBuffClass& buffer, int32_t from, int32_t to,
              const std::function<void(int16_t*, int32_t, int32_t)>& rule);
// Samples 1..Limit of Buffer (all when Limit is beyond its length), block by block, through
// Rule(run, first position, count): each block is made resident and private first. Progress goes
// from Base to Base + Share over the pass, reported at most once per block and at least every
// 100000 samples' block boundary, never per sample.
void ForEachWritableRun(editor::store::BlkCarrBuffClass& buffer, int32_t limit, editor::core::ProgressDisplay* progress,
                        float base, float share, const std::function<void(int16_t*, int32_t, int32_t)>& rule);

}  // namespace editor::effects
