#pragma once
#include <cstdint>
#include <string>

namespace editor::core {

// The save question asked while several changed files are closed together (SaveDialogFrm):
// the question's first line set by the caller, a fixed second line and five answers. The caller
// sets ButtonNoClicked to 0, shows the window modally and reads the answer; a window closed
// without a button leaves 0, which counts as Cancel.
class SaveDialogModel {
 public:
  static constexpr const char* kSecondLine = "Do you want to save it?";
  // ReplyBtn 1 to 5, left to right.
  static constexpr const char* kReplyCaptions[6] = {"", "Yes", "Yes to All", "No", "No to all", "Cancel"};

  std::string Caption;     // " " and the program's title, set by Load
  std::string FileRemLbl;  // "The file <title> is changed."
  int32_t ButtonNoClicked = 0;
  // True while the window shows; a click hides it.
  bool Visible = false;

  // The first line for a file titled Title ("_new" reads "<New>").
  static std::string Question(const std::string& title);
  void Load();
  // ReplyBtn(Index) clicked: the answer, and the window hides.
  void ReplyBtnClick(int32_t index);
  // The close box: no button, the window hides.
  void CloseBox();
};

}  // namespace editor::core
