// The free-space check that commands make before they create audio.
#include "editor/core/base/TempFolders.h"
#include "editor/store/BlockStore.h"
#include "editor/store/ChkDskSpcModel.h"
#include "platform/ui/Pointer.h"

namespace editor::store {

// Counts two bytes per unit of Length, so a Silence block of Length 1,000 adds 2,000. Slot 0 is
// skipped, and the sum is 64-bit so that large totals fit.
int64_t BlockStore::BytesWithoutSwapCopy() const {
  int64_t need = 0;
  for (size_t id = 1; id < blocks_.size(); ++id) {
    const auto& b = blocks_[id];
    if (b.Kind == BlockKind::Resident || b.Kind == BlockKind::Source || b.Kind == BlockKind::Silence)
      need += 2 * static_cast<int64_t>(b.Length);
  }
  return need;
}

bool BlockStore::CheckDiskSpaceForBlocks(int64_t extra) {
  SettleWrites(true, true);  // the free space counts every handed-over write
  const int64_t need = BytesWithoutSwapCopy();
  const int64_t total = need + extra;
  const int64_t free = editor::core::GetTempFreeSpace();
  // Free space equal to the total is not enough and opens the dialog.
  if (free > total) return true;
  auto& pointer = platform::ui::Pointers::Get();
  pointer.Remember();
  pointer.Set(platform::ui::PointerShape::Arrow);
  int32_t clicked = 0;
  // The remembered pointer must come back on both paths, so an exception restores it before
  // travelling on.
  try {
    ChkDskSpcModel dialog(need, extra, free);
    DiskSpaceDialogs::Get().ShowModal(dialog);
    clicked = dialog.ButtonClicked;
  } catch (...) {
    pointer.Restore();
    throw;
  }
  pointer.Restore();
  // A click in the risky state also gives true, so true is no promise of enough space.
  return clicked == 1;
}

}  // namespace editor::store
