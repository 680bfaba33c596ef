/*
 * Moves audio between the current document, the clipboard and new slots, or removes part of it.
 * Except for pasting into a new file, a command fetches the current document, has Confirm fill a
 * Range, and hands start, channel code and sample count to the document's Wave calls. Positions
 * count from 1. The last argument of those calls is true on the call that ends the command, so
 * several calls under one name form one undo step.
 */
#include "editor/editing/EditCommands.h"

#include <memory>

#include "editor/core/Guides.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/Clipboard.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/effects/EffectFrame.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace editor::editing {

using editor::effects::CurrentDocument;
using editor::effects::FindCommand;
using editor::effects::RefreshCurrentView;
using editor::store::BlkCarrBuffClass;
using Buffer = std::unique_ptr<BlkCarrBuffClass>;

namespace {

using editor::effects::Hourglass;
using editor::effects::NormalPointer;

// Both ends are inclusive: 101 to 300 is 200 samples. Code 0 means both channels, 1 the left, 2
// the right.
struct Range {
  int32_t start = 0, end = 0, code = 0;
  int32_t Length() const { return end - start + 1; }
};

// ConfirmSelection fills the three fields; on false the commands return before touching anything.
bool Confirm(Range& r, int32_t need, const std::string& operation) {
  return editor::core::ConfirmSelection(r.start, r.end, r.code, need, operation);
}

// Makes a new slot of the format, makes it current and shown with its mouse modes reset; the file
// tabs are left to the caller. Its number.
int32_t OpenNewWindow(int32_t rate, int32_t bits, int32_t channels, int32_t length) {
  int32_t no = 0;
  editor::core::NewFileSlot(no, rate, bits, channels, length);
  editor::core::CurrentMonkNo = no;
  auto& slot = *editor::core::FindMonkSlot(no);
  slot.MouseSubMode = 0;
  slot.MouseMode = 0;
  if (slot.WavBox) slot.WavBox->MakeVisible();
  // This rebuilds the folding tabs; the strip entry comes from the caller's RenameFileTab or
  // AddFileTab.
  editor::mainwindow::RebuildFileFoldTabs();
  return no;
}

// The local buffers own the collected samples and free them on return. False leaves the document
// unchanged, and the caller decides what to tell the user.
bool CopyRange(const Range& r, editor::store::FileMemoClass& doc) {
  Buffer left, right;
  doc.WaveCollectData(r.start, r.end, r.code, left, right);
  return editor::core::CopyToClipboard(r.code, doc.WavFmtBits, doc.WavFmtFreq, left.get(), right.get());
}

}  // namespace

void CopyCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  Range r;
  if (!Confirm(r, 2, "Copy")) return;
  Hourglass();
  const bool copied = CopyRange(r, *doc);
  NormalPointer();
  if (!copied) platform::ui::MsgBox("Copying failed");
  platform::ui::Randomize();
  if (platform::ui::Rnd() < 0.2f)
    editor::core::ShowUserGuide(
        "If you want to copy part of the file to a new file use \"Save Selected\" command (under File menu / Tool "
        "button)");
}

void CopyToNewCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  // Looked up outside the try block because the handler needs the row too.
  const auto& row = FindCommand("CopyToNewCommand");
  try {
    Range r;
    if (!Confirm(r, 2, row.OperationName)) return;
    Hourglass();
    Buffer left, right;
    doc->WaveCollectData(r.start, r.end, r.code, left, right);
    // The format is read before OpenNewWindow makes another slot current; doc is not used after
    // that.
    const int32_t bits = doc->WavFmtBits, rate = doc->WavFmtFreq;
    // Two channels need a stereo source with both selected; one channel of a stereo file gives a
    // mono file.
    const int32_t channels = doc->WavFmtChannel == 2 && r.code == 0 ? 2 : 1;
    if (r.code == 2) std::swap(left, right);  // the right channel becomes the only one
    const int32_t no = OpenNewWindow(rate, bits, channels, r.Length());
    auto& slot = *editor::core::FindMonkSlot(no);
    editor::mainwindow::RenameFileTab(no, slot.Title);
    // Overwrites the new slot from its first sample. Code 1 takes the samples from left, which is
    // why a right-only selection was swapped.
    slot.FileMemo->WaveDataReplace(1, channels == 2 ? 0 : 1, left.get(), right.get(), row.UndoNames.front(), true);
    RefreshCurrentView();
    NormalPointer();
  } catch (...) {
    editor::effects::ShowCommandError(row, row.OperationName);
  }
}

void CutCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  Range r;
  if (!Confirm(r, 2, "Cut")) return;
  Hourglass();
  if (!CopyRange(r, *doc)) {
    NormalPointer();
    platform::ui::MsgBox("Copying failed,\r\nDeleting not done.");
    return;
  }
  // The third argument is a count, not an end position.
  doc->WaveDataDelete(r.start, r.code, r.Length(), "Cut", true);
  NormalPointer();
  RefreshCurrentView();
}

void DeleteCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  Range r;
  if (!Confirm(r, 2, "Delete")) return;
  doc->WaveDataDelete(r.start, r.code, r.Length(), "Delete", true);
  RefreshCurrentView();
}

void TrimCommand() {
  auto* doc = CurrentDocument();
  if (!doc) return;
  Range r;
  if (!Confirm(r, 2, "Trim")) return;
  // Read before either deletion changes it. With 1000 samples and 101 to 300 selected, 700 samples
  // go from 301, then 100 from 1, leaving 200.
  const int32_t length = doc->WavWaveINos;
  const bool before = r.start > 1;
  const bool after = r.end < length;
  // The part after goes first, so the positions of the part before stay valid.
  if (after) doc->WaveDataDelete(r.end + 1, r.code, length - r.end, "Trim", !before);
  // When this part exists, the deletion above passed false and this one ends the step.
  if (before) doc->WaveDataDelete(1, r.code, r.start - 1, "Trim", true);
  RefreshCurrentView();
}

void PasteNewCommand() {
  const auto& row = FindCommand("PasteNewCommand");
  try {
    Hourglass();
    int32_t rate = 0, bits = 0, channels = 0, samples = 0;
    Buffer left, right;
    // No target format is given, so the clip keeps its own; PasteCommand passes the file's rate
    // and bits instead.
    if (editor::core::PeekClipboard(rate, bits, channels, samples) &&
        editor::core::PasteFromClipboard(left, right, 0, std::nullopt)) {
      channels = channels == 2 ? 2 : 1;
      const int32_t no = OpenNewWindow(rate, bits, channels, samples);
      // Must follow OpenNewWindow, since the entry is added for the current file.
      editor::mainwindow::AddFileTab("< New >");
      auto& slot = *editor::core::FindMonkSlot(no);
      slot.FileMemo->WaveDataReplace(1, channels == 2 ? 0 : 1, left.get(), right.get(), row.UndoNames.front(), true);
      RefreshCurrentView();
    }
    NormalPointer();
  } catch (...) {
    editor::effects::ShowCommandError(row, row.OperationName);
  }
}

}  // namespace editor::editing
