#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/service/Service.h"

namespace editor::store {

// The plain side of the dialog UndoClearFrm, which lets the user release undo backup data
// operation by operation. The dialog maps it to its controls; tests drive it directly.
class UndoClearModel {
 public:
  static constexpr const char* kTitle = " Clear Undo Data";
  static constexpr const char* kListLabel = "Undo backup data items:";
  // Captions of ClearBtn 1 to 3 (index 0 unused).
  static constexpr const char* kClearCaptions[4] = {"", "Clear first one", "Clear up to selected item",
                                                    "Clear all"};
  static constexpr const char* kHelpCaption = "Help";
  static constexpr const char* kCloseCaption = "Close";

  struct Row {
    std::string Text;      // the operation's undo name
    int32_t ItemData = 0;  // number of the operation's last undo entry
  };

  std::vector<Row> AvailList;  // one row per undoable operation, oldest first
  int32_t SelectedRow = -1;    // row selected in the list, -1 none
  // 0 Close (also the close box), 1 "Clear first one", 2 "Clear up to selected item",
  // 3 "Clear all".
  int32_t ButtonClicked = 0;

  // Click of ClearBtn Index (1 to 3). Returns whether the dialog hides. Index 2 with no row
  // selected asks for a selection and keeps the dialog open.
  bool ClearBtnClick(int32_t index);
  // Click of CloseBtn, btnClose or the close box: ButtonClicked 0; the dialog hides.
  bool CloseBtnClick();
  // Click of HelpBtn: asks the program for its help (the hook below).
  void HelpBtnClick();
};

// What HelpBtn does: the program binds the opening of its help; unbound it does nothing.
void SetUndoClearHelpHook(std::function<void()> hook);

// Shows UndoClearFrm modally over a model. The dialog is loaded on the first ShowModal and kept
// until Unload. Without windows (the default) nothing is shown and ButtonClicked stays as set.
class UndoClearPresenter {
 public:
  virtual ~UndoClearPresenter() = default;
  virtual void ShowModal(UndoClearModel& model) = 0;
  virtual void Unload() = 0;
  static std::unique_ptr<UndoClearPresenter> MakeDefault();
};

using UndoClearDialogs = platform::ui::Service<UndoClearPresenter>;

}  // namespace editor::store
