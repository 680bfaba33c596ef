/*
 * Takes back the newest group of edits, frees the audio kept for undo, and keeps the undo menu and
 * the clearing dialog up to date. Entries are numbered from 1; those up to undoReleasedNo_ have
 * given up their saved blocks and can no longer be undone. Undo hands the group to ReplayGroup,
 * which runs the opposite edits through WaveDataDelete and WaveDataInsert, then drops the entries.
 * Releasing goes from the oldest entry upwards, while undoing goes from the newest down.
 */
#include <algorithm>
#include <optional>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/FileMemoScope.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "editor/store/document/ScopedFlag.h"
#include "editor/store/document/UndoClearModel.h"
#include "editor/store/document/UndoMenu.h"
#include "platform/ui/Messages.h"

namespace editor::store {

using editor::core::ProgressDisplay;
namespace {

constexpr int32_t kUndoColor = 16711680;  // RGB(0, 0, 255)

// Takes the ids of a saved block list out of an entry into a new carrier, which owns them now.
std::unique_ptr<BlkCarrBuffClass> TakeSaved(std::vector<int32_t>& saved, int32_t& count) {
  auto carrier = std::make_unique<BlkCarrBuffClass>();
  std::vector<int32_t> ids(1, 0);
  // The swap leaves the entry with an empty list, and its count is zeroed below, so a later
  // FreeSavedBlocks cannot free blocks the carrier now owns.
  ids.swap(saved);
  ids.resize(static_cast<size_t>(std::max(count, 0)) + 1);
  count = 0;
  if (ids.size() > 1) carrier->BuffBlocksPutFresh(ids);
  return carrier;
}

std::string DescriptionOf(const std::exception& e) {
  if (auto* p = dynamic_cast<const editor::core::ProjectError*>(&e)) return p->Description();
  return e.what();
}

}  // namespace

void FileMemoClass::Undo() {
  ChangeScope change(*this, false);
  try {
    // Nothing is left that can be undone, so the remaining entries are dropped and the selection
    // is cleared.
    if (undoReleasedNo_ >= UnDoListNo()) {
      UndoInfoReset();
      if (editor::core::MonkSlot* s = Slot()) {
        s->SelectionStart = 0;
        s->SelectionEnd = 0;
      }
    } else {
      ReplayGroup();
    }
  } catch (const std::exception& e) {
    platform::ui::MsgBox(DescriptionOf(e), platform::ui::MsgButtons::Ok,
                         platform::ui::MsgIcon::None, "Undo Error");
    SwitchUndoOff = false;
    // A replay that broke off may have undone only part of its group. The recorded positions may
    // then no longer fit the audio, so the whole history is dropped.
    UndoInfoReset();
  }
  UndoInfoUpdateMenu();
  DataChanged = true;
  change.Commit();
}

// Undoes one user operation, which may span several entries. Take 1 Insert (last), 2 Delete, 3
// Insert (last), 4 Padding: the first loop steps over the padding to 3, the second adds 2 and
// stops at 1, which closes an earlier operation. Entries 4, 3 and 2 are then replayed.
void FileMemoClass::ReplayGroup() {
  ProgressDisplay progress(kUndoColor);
  const int32_t listNo = UnDoListNo();
  int32_t first = listNo;
  for (int32_t k = listNo; k > undoReleasedNo_; --k) {
    if (UndoEntry(k).Kind != UndoKind::Padding) break;
    first = k - 1;
  }
  for (int32_t k = first - 1; k > undoReleasedNo_; --k) {
    if (UndoEntry(k).IsLastOperation) break;
    first = k;
  }
  // If the list holds only padding above the released entries, the first loop ends on a released
  // one; this moves it back up.
  first = std::max(first, undoReleasedNo_ + 1);

  const float step = 1.0f / static_cast<float>(listNo - first + 1);
  float sum = 0;
  std::unique_ptr<BlkCarrBuffClass> left, right;
  // Newest first, because an entry's positions refer to the document as it stood right after the
  // entries before it.
  for (int32_t k = listNo; k >= first; --k) {
    UndoRecord& e = undoList_[static_cast<size_t>(k - 1)];
    const int32_t pos = e.PosStart, chn = e.WorkChn, length = e.Length;
    switch (e.Kind) {
      case UndoKind::Insert:
      case UndoKind::Padding: {
        const bool bookmarks = e.HasBookmarks == 1;
        {
          // The reverse edit must not record entries of its own: a push into undoList_ could move
          // its elements and leave e dangling.
          ScopedFlag off(SwitchUndoOff);
          // Taking padding away changes no sample anyone reads: no notice of it.
          std::optional<ScopedFlag> quiet;
          if (e.Kind == UndoKind::Padding) quiet.emplace(undoingPadding_);
          WaveDataDelete(pos, chn, length, "", false);
        }
        progress.Set(sum);
        if (bookmarks) BookmarksOnUndoInsert(pos, length);
        break;
      }
      case UndoKind::Delete: {
        left.reset();
        right.reset();
        // The carriers own the saved blocks from here on. The insert puts copies into the channel,
        // so the carriers can be dropped after the replay.
        if (LeftTouched(chn)) left = TakeSaved(e.SavedLeft, e.SavedLeftCount);
        if (RightTouched(chn)) right = TakeSaved(e.SavedRight, e.SavedRightCount);
        const bool bookmarks = e.HasBookmarks == 1;
        {
          ScopedFlag off(SwitchUndoOff);
          WaveDataInsert(pos, chn, left.get(), right.get(), "", false);
        }
        progress.Set(sum);
        // k is the same number BookmarksOnDelete received when this entry was pushed.
        if (bookmarks) BookmarksOnUndoDelete(pos, length, k);
        break;
      }
      case UndoKind::Format: {
        if (WavFmtBits != pos || WavFmtChannel != chn || WavFmtFreq != length) ChangedFormat();
        WavFmtBits = pos;
        WavFmtChannel = chn;
        WavFmtFreq = length;
        if (editor::core::MonkSlot* current = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
            current && current->WavBox) {
          current->WavBox->SetMainMenuForThis();
          current->WavBox->ShowFormatOnStatusBar();
        }
        progress.Set(sum);
        break;
      }
      default:
        break;
    }
    sum += step;
  }
  left.reset();
  right.reset();

  // The oldest entry of the group holds the selection and view from before the whole operation.
  // They must be read before the resize below destroys the entry.
  const UndoRecord& oldest = UndoEntry(first);
  if (editor::core::MonkSlot* s = Slot()) {
    s->SelectionStart = oldest.SelStartBefore;
    s->SelectionEnd = oldest.SelEndBefore;
    s->ViewStart = oldest.ViewStartBefore;
    s->ViewLength = oldest.ViewLengthBefore;
  }
  undoList_.resize(static_cast<size_t>(first - 1));
}

void FileMemoClass::FreeSavedBlocks(UndoRecord& entry) {
  BlockStore& store = Store();
  auto free = [&](std::vector<int32_t>& ids, int32_t& count) {
    // Bounded by both the list and the count, and starting behind the filler in slot 0. Clearing
    // both afterwards makes a second call free nothing.
    const size_t n = std::min(ids.size(), static_cast<size_t>(std::max(count, 0)) + 1);
    for (size_t i = 1; i < n; ++i) store.BlockFree(ids[i]);
    ids.assign(1, 0);
    count = 0;
  };
  free(entry.SavedLeft, entry.SavedLeftCount);
  free(entry.SavedRight, entry.SavedRightCount);
}

void FileMemoClass::UndoInfoReset() {
  // Released entries are skipped, as their blocks have been freed already.
  for (int32_t k = undoReleasedNo_ + 1; k <= UnDoListNo(); ++k)
    FreeSavedBlocks(undoList_[static_cast<size_t>(k - 1)]);
  undoList_.clear();
  undoReleasedNo_ = 0;
  Store().CollectGarbageFiles();
  UndoInfoUpdateMenu();
}

void FileMemoClass::UndoInfoReleaseUpto(int32_t UpToNo) {
  // Released entries stay released: a number below them releases nothing more.
  const int32_t upTo = std::clamp(UpToNo, undoReleasedNo_, UnDoListNo());
  for (int32_t k = undoReleasedNo_ + 1; k <= upTo; ++k)
    FreeSavedBlocks(undoList_[static_cast<size_t>(k - 1)]);
  // Released entries stay in the list, so the numbers of later ones do not shift.
  undoReleasedNo_ = upTo;
  // Padding directly behind the released part belongs to an edit that can no longer be undone, so
  // it is released along with it.
  for (int32_t k = upTo + 1; k <= UnDoListNo() && UndoEntry(k).Kind == UndoKind::Padding; ++k) {
    FreeSavedBlocks(undoList_[static_cast<size_t>(k - 1)]);
    undoReleasedNo_ = k;
  }
  if (undoReleasedNo_ == UnDoListNo()) {
    undoList_.clear();
    undoReleasedNo_ = 0;
  }
  Store().CollectGarbageFiles();
  UndoInfoUpdateMenu();
}

void FileMemoClass::UndoInfoUpdateMenu() {
  // The menu shows the current document only, so the others leave it alone.
  if (editor::core::CurrentMonkNo != ThisMonkNo) return;
  UndoMenuSink* sink = GetUndoMenuSink();
  if (!sink) return;
  const int32_t listNo = UnDoListNo();
  sink->ShowUndoState(MakeUndoMenuState(editor::core::Settings().UndoOptionON, undoReleasedNo_,
                                        listNo, listNo > 0 ? UndoEntry(listNo).UndoName : ""));
}

// Repeats the dialog until the user closes it or nothing is left to release. The guard object
// unloads the dialog on each way out, exceptions included.
void FileMemoClass::UndoClearFiles_UserAssisted() {
  UndoClearPresenter& dialog = UndoClearDialogs::Get();
  struct Unload {
    UndoClearPresenter& d;
    ~Unload() { d.Unload(); }
  } unload{dialog};
  UndoClearModel model;
  for (;;) {
    // Rebuilt on each round, since a release changes which entries remain. Only the closing entry
    // of an operation is listed; releasing up to it covers its earlier steps too.
    model.AvailList.clear();
    model.SelectedRow = -1;
    for (int32_t k = undoReleasedNo_ + 1; k <= UnDoListNo(); ++k) {
      const UndoRecord& e = UndoEntry(k);
      if (e.IsLastOperation && e.Kind != UndoKind::Padding) model.AvailList.push_back({e.UndoName, k});
    }
    if (model.AvailList.empty()) {
      platform::ui::MsgBox("No undo data is left to clear.");
      return;
    }
    model.ButtonClicked = 0;
    dialog.ShowModal(model);
    switch (model.ButtonClicked) {
      case 1:
        UndoInfoReleaseUpto(model.AvailList.front().ItemData);
        break;
      case 2:
        // No valid row selected ends the dialog without releasing anything.
        if (model.SelectedRow < 0 || model.SelectedRow >= static_cast<int32_t>(model.AvailList.size()))
          return;
        UndoInfoReleaseUpto(model.AvailList[static_cast<size_t>(model.SelectedRow)].ItemData);
        break;
      case 3:
        UndoInfoReset();
        break;
      default:
        return;
    }
    if (undoReleasedNo_ >= UnDoListNo()) return;
  }
}

}  // namespace editor::store
