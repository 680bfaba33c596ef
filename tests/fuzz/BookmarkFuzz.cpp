// Each input is a bookmark file loaded into an open file's list, as the bookmark manager's Load
// does: first into the empty list, then once more over the loaded list with the question answered
// "replace". Named ".bok", so inputs without a version line are read as the older form.
#include <memory>

#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/slots/MonkSlot.h"
#include "fuzz/EditorReaders.h"
#include "fuzz/FuzzInput.h"

namespace {

class ReplaceAnswer : public editor::bookmarks::BokMrkChosPresenter {
 public:
  void ShowModal(editor::bookmarks::BokMrkChosModel& model) override {
    model.AddOpnClick(2);
    model.OKBtnClick();
  }
};

// The slot's bookmarks, each text read; faults when the list is shorter than its count.
int32_t CheckedCount(int32_t no) {
  const editor::core::MonkSlot* slot = editor::core::FindMonkSlot(no);
  if (!slot) qvfuzz::Fault("the slot is gone");
  if (slot->BookmarkCount < 0 || slot->BookmarkList.size() < static_cast<size_t>(slot->BookmarkCount) + 1)
    qvfuzz::Fault("the bookmark list is shorter than its count");
  size_t n = 0;
  for (int32_t i = 1; i <= slot->BookmarkCount; ++i)
    n += slot->BookmarkList[static_cast<size_t>(i)].Name.size() + slot->BookmarkList[static_cast<size_t>(i)].Remark.size();
  volatile size_t sink = n;
  (void)sink;
  return slot->BookmarkCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = [] {
    editor::bookmarks::BokMrkChosPresenters::Install(std::make_unique<ReplaceAnswer>());
    return true;
  }();
  (void)installed;
  const std::string path = qvfuzz::InputFile(data, size, "input.bok");
  qvfuzz::WithEditorStore([&] {
    editor::core::ResetMonkSlots();
    int32_t no = 0;
    editor::core::NewFileSlot(no, 44100, 16, 2, 100000);
    editor::bookmarks::OpenSaveBookClass().LoadTimeLine(path, no);
    const int32_t count = CheckedCount(no);
    qvfuzz::LastAccepted = count > 0;
    if (count > 0) {
      editor::bookmarks::OpenSaveBookClass().LoadTimeLine(path, no);
      if (CheckedCount(no) != count) qvfuzz::Fault("loading the file again over its own bookmarks changed their count");
    }
    editor::core::ResetMonkSlots();
  });
  return 0;
}
