/*
 * Turns clicks in the clear-undo dialog into a button number and a yes or no on hiding, keeps the
 * program's help hook, and supplies the presenter that shows nothing.
 */
#include "editor/store/document/UndoClearModel.h"

#include "platform/ui/Messages.h"

namespace editor::store {
namespace {

// The hook is made on first use, so binding it during start-up does not depend on static
// initialisation order.
std::function<void()>& HelpHook() {
  static std::function<void()> hook;
  return hook;
}

class WindowlessPresenter : public UndoClearPresenter {
 public:
  void ShowModal(UndoClearModel&) override {}
  void Unload() override {}
};

}  // namespace

bool UndoClearModel::ClearBtnClick(int32_t index) {
  // With 3 rows, 0 to 2 pass; -1 and 3 are refused and ButtonClicked keeps its value.
  if (index == 2 && (SelectedRow < 0 || SelectedRow >= static_cast<int32_t>(AvailList.size()))) {
    platform::ui::MsgBox(std::string("Please select an item in the list and\r\nclick \"") +
                         kClearCaptions[2] + "\"");
    return false;
  }
  ButtonClicked = index;
  return true;
}

bool UndoClearModel::CloseBtnClick() {
  ButtonClicked = 0;
  return true;
}

void UndoClearModel::HelpBtnClick() {
  if (HelpHook()) HelpHook()();
}

void SetUndoClearHelpHook(std::function<void()> hook) { HelpHook() = std::move(hook); }

std::unique_ptr<UndoClearPresenter> UndoClearPresenter::MakeDefault() {
  return std::make_unique<WindowlessPresenter>();
}

}  // namespace editor::store
