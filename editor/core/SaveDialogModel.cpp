/*
 * Words the save question and records the answer: a click or the close box hides the window, and
 * ButtonNoClicked tells the caller which it was.
 */
#include "editor/core/SaveDialogModel.h"

#include "platform/ui/Messages.h"

namespace editor::core {

std::string SaveDialogModel::Question(const std::string& title) {
  return "The file " + (title == "_new" ? std::string("<New>") : title) + " is changed.";
}

void SaveDialogModel::Load() { Caption = " " + platform::ui::ProgramTitle(); }

void SaveDialogModel::ReplyBtnClick(int32_t index) {
  // An index outside 1 to 5 changes nothing.
  if (index < 1 || index > 5) return;
  ButtonNoClicked = index;
  Visible = false;
}

void SaveDialogModel::CloseBox() { Visible = false; }

}  // namespace editor::core
