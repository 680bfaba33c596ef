#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::bookmarks {

// The question asked when bookmarks loaded from a file meet a list that is not empty: add them
// after the present ones (option 1) or replace the list (option 2). It changes no bookmark; the
// caller writes the message, shows it and reads OptionChoosen.
class BokMrkChosModel {
 public:
  static constexpr const char* kCaption = " Adding New Bookmarks:";
  static constexpr const char* kAddCaption = "Add new ones with the current list";
  static constexpr const char* kReplaceCaption = "Delete the current list and add only the new ones";

  std::string MsgLbl = "Message:";
  // 0 cancelled (also when closed by the close box), 1 add, 2 replace.
  int32_t OptionChoosen = 0;
  bool Visible = false;

  // Selected option button, 1 or 2.
  int32_t SelectedOption() const { return selected_; }
  void AddOpnClick(int32_t index);
  void OKBtnClick();
  void CancelBtnClick();
  void CloseBoxClick();

  // "Currently 3 bookmarks exists. 5 new  bookmarks being loaded out of which 2 are out of limit
  // or invalid." (the last part only when Invalid is above 0).
  static std::string LoadMessage(int32_t present, int32_t loaded, int32_t invalid);

 private:
  int32_t selected_ = 1;
};

// Shows the question modally; returns when it is hidden.
class BokMrkChosPresenter {
 public:
  virtual ~BokMrkChosPresenter() = default;
  virtual void ShowModal(BokMrkChosModel& model) = 0;
  // Without a window: cancelled (the list stays as it is).
  static std::unique_ptr<BokMrkChosPresenter> MakeDefault();
};
using BokMrkChosPresenters = platform::ui::Service<BokMrkChosPresenter>;

}  // namespace editor::bookmarks
