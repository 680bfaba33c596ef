#pragma once
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace platform::ui {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
// Values as the original message-box results, so stored or compared numbers keep their meaning.
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Shows a message and returns the button pressed. Text may hold CR LF line breaks.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) = 0;
  // Without a window system: writes the message to stderr and answers the first button.
  static std::unique_ptr<MessagePresenter> MakeDefault();
};

using Messages = Service<MessagePresenter>;

// The title shown by a message whose own title is empty ("Quilvatone Audio Editor").
void SetProgramTitle(const std::string& title);
const std::string& ProgramTitle();

// Shows Text; an empty Title shows the program's title.
MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const std::string& title = "");
// Yes/No question: true for Yes.
bool AskYesNo(const std::string& text, const std::string& title = "");
// Yes/No/Cancel question.
MsgAnswer AskYesNoCancel(const std::string& text, const std::string& title = "");

}  // namespace platform::ui
