/*
 * Pastes the clipboard into the current document in one of several modes. PasteCommand confirms a
 * position and channel, fetches the clip for the file's rate and depth, and keeps these in a Paste
 * that the helpers share. Mode 1 overwrites, 2 inserts, 3 inserts a number of times asked for by
 * AskCopies. The remaining modes let Compute combine the clip with the samples under it, then
 * overwrite with the result.
 */
#include "editor/editing/PasteCommand.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "editor/controls/TextQuestion.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/Clipboard.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/algorithms/PasteRules.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace editor::editing {

using editor::effects::CommandRow;
using editor::store::BlkCarrBuffClass;
using editor::store::FileMemoClass;
using Buffer = std::unique_ptr<BlkCarrBuffClass>;

namespace {

using editor::effects::Hourglass;
using editor::effects::NormalPointer;

// Holds references to the row and document, so it must not outlive them.
struct Paste {
  const CommandRow& row;
  FileMemoClass& doc;
  int32_t p = 0, code = 0;
  Buffer left, right;
  bool LeftTargeted() const { return code == 0 || code == 1; }
  bool RightTargeted() const { return code == 0 || code == 2; }
  // Reads the buffer of a targeted channel. Both buffers must exist, which PasteCommand ensures
  // before calling the helpers.
  int32_t ClipLength() const { return code == 2 ? right->WaveINos : left->WaveINos; }
  const std::string& Name() const { return row.OperationName; }
};

// Mode 3's question; the count, or 0 when nothing is to change.
int32_t AskCopies(const Paste& paste) {
  auto& last = editor::effects::LastEntries();
  const int32_t offered = last.MultiPasteCountOffered();
  const int32_t nc = paste.ClipLength();
  const auto seconds = static_cast<float>(static_cast<double>(nc) / paste.doc.WavFmtFreq);
  // The hourglass is taken off while the dialog waits; PasteCommand puts it back once it has a
  // count.
  NormalPointer();
  const std::string prompt = "Enter no of times for Multi-paste.\r\nWave found in clipboard is " +
                             editor::core::SecondsToTimeText(seconds) + ", " + std::to_string(nc) + " samples";
  const auto answer = editor::controls::AskText(paste.Name(), prompt, std::to_string(offered));
  if (!answer || answer->empty()) return 0;
  // Rounded before the check, so 0.4 becomes 0 and is refused. The value stays a double until it
  // is in range, so a huge entry cannot overflow the cast below.
  const double count = editor::core::RoundHalfEven(editor::core::LeadingNumber(*answer).value);
  if (count < 1 || count > 10000) {
    platform::ui::MsgBox("Invalid entry Enter between 1 to 10000", platform::ui::MsgButtons::Ok,
                         platform::ui::MsgIcon::None, "No of times not valid");
    return 0;
  }
  last.MultiPasteCount = static_cast<int32_t>(count);
  return last.MultiPasteCount;
}

// Modes 4 to 6 over the overlap of the clip with the file from P; false when the disk check was
// refused.
bool Compute(Paste& paste, int32_t mode) {
  const int32_t nc = paste.ClipLength();
  // The last file sample under the clip. With p = 901, a clip of 200 and a file of 1000 samples,
  // it is 1000 and the overlap is 100 samples. The 64-bit sum avoids overflow near the int32_t
  // limit.
  const int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{paste.p} + nc - 1, paste.doc.WavWaveINos));
  Buffer fileL, fileR;
  if (end >= paste.p) {
    paste.doc.WaveCollectData(paste.p, end, paste.code, fileL, fileR);
  } else {
    // With no file samples from p on, empty buffers make the overlap 0 and leave the clip as it
    // is.
    fileL = std::make_unique<BlkCarrBuffClass>();
    fileR = std::make_unique<BlkCarrBuffClass>();
  }
  const auto full = editor::effects::SampleLimits::SymmetricForBits(paste.doc.WavFmtBits);
  int64_t extra = 0;
  if (paste.LeftTargeted()) extra += editor::effects::ExtraBytes(paste.row, fileL->WaveINos, 1);
  if (paste.RightTargeted()) extra += editor::effects::ExtraBytes(paste.row, fileR->WaveINos, 2);
  if (!editor::store::Store().CheckDiskSpaceForBlocks(extra)) return false;

  // The mode number is cast directly, so the PasteRule values have to match the menu's mode
  // numbers.
  const auto rule = static_cast<editor::effects::PasteRule>(mode);
  auto progress = editor::core::ProgressDisplay::At(0);
  const float share = paste.code == 0 ? 0.5f : 1.0f;
  float base = 0;
  std::vector<int16_t> under;
  for (int32_t channel = 1; channel <= 2; ++channel) {
    if ((channel == 1 && !paste.LeftTargeted()) || (channel == 2 && !paste.RightTargeted())) continue;
    BlkCarrBuffClass& clip = channel == 1 ? *paste.left : *paste.right;
    BlkCarrBuffClass& file = channel == 1 ? *fileL : *fileR;
    // Clip samples beyond the overlap are not touched by the rule and are pasted unchanged.
    const int32_t n = std::min(clip.WaveINos, file.WaveINos);
    editor::effects::ForEachWritableRun(clip, n, &progress, base, share,
                                        [&](int16_t* run, int32_t first, int32_t count) {
                                          // The file's samples for the same run are fetched beside
                                          // the clip's, and the rule writes its result into the
                                          // clip. Runs count from 1, while the rule gets an offset
                                          // from 0.
                                          under.assign(static_cast<size_t>(count), 0);
                                          file.QuickBuffGet(first, under.data(), count);
                                          editor::effects::ApplyPasteRule(rule, run, under.data(), count,
                                                                          int64_t{first} - 1, n, full);
                                        });
    // With both channels, the second one's progress starts at 0.5.
    base += share;
  }
  return true;
}

}  // namespace

void PasteCommand(int32_t mode) {
  auto* doc = editor::effects::CurrentDocument();
  if (!doc) return;
  const CommandRow& row = editor::effects::FindCommand("PasteCommand", mode);
  try {
    Paste paste{row, *doc, 0, 0, nullptr, nullptr};
    int32_t selEnd = 0;
    // Pasting needs a position rather than a range, so selEnd is not used further.
    if (!editor::core::ConfirmSelection(paste.p, selEnd, paste.code, 1, row.OperationName)) return;
    Hourglass();
    if (!editor::core::PasteFromClipboard(paste.left, paste.right, paste.code,
                                                  editor::core::ClipTarget{doc->WavFmtFreq, doc->WavFmtBits})) {
      NormalPointer();
      return;
    }
    // A channel the clipboard did not supply becomes an empty buffer, so the helpers can
    // dereference both.
    if (!paste.left) paste.left = std::make_unique<BlkCarrBuffClass>();
    if (!paste.right) paste.right = std::make_unique<BlkCarrBuffClass>();
    switch (mode) {
      case 1:
        doc->WaveDataReplace(paste.p, paste.code, paste.left.get(), paste.right.get(), row.OperationName, true);
        break;
      case 2:
        doc->WaveDataInsert(paste.p, paste.code, paste.left.get(), paste.right.get(), row.OperationName, true);
        break;
      case 3: {
        const int32_t count = AskCopies(paste);
        // AskCopies has already restored the pointer.
        if (count == 0) return;
        Hourglass();
        // The same clip goes in at the same position each time, so the copies end up in a row: 3
        // times 100 samples adds 300. Only the last insert passes true, which makes them one undo
        // step.
        for (int32_t i = 1; i <= count; ++i)
          doc->WaveDataInsert(paste.p, paste.code, paste.left.get(), paste.right.get(), row.OperationName, i == count);
        break;
      }
      default:
        // False means the disk check was refused; the document has not been written yet.
        if (!Compute(paste, mode)) {
          NormalPointer();
          return;
        }
        doc->WaveDataReplace(paste.p, paste.code, paste.left.get(), paste.right.get(), row.OperationName, true);
        break;
    }
    editor::effects::RefreshCurrentView();
    NormalPointer();
  } catch (...) {
    editor::effects::ShowCommandError(row, row.OperationName);
  }
}

}  // namespace editor::editing
