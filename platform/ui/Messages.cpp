/*
 * Routes every message through the installed presenter. The two question helpers call MsgBox,
 * which puts the program's title in place of an empty one and hands over to Show. The default
 * presenter prints to stderr and answers at once, without waiting for anyone.
 */
#include "platform/ui/Messages.h"

#include <cstdio>

namespace platform::ui {
namespace {

std::string& TitleSlot() {
  static std::string title = "Quilvatone Audio Editor";
  return title;
}

class StderrPresenter final : public MessagePresenter {
 public:
  MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon) override {
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    // Yes/No questions count as agreed here, so AskYesNo returns true. RetryCancel and
    // AbortRetryIgnore never yield Retry, so a caller that repeats on Retry does not loop forever.
    switch (buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
      case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
      case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
      default: return MsgAnswer::Ok;
    }
  }
};

}  // namespace

std::unique_ptr<MessagePresenter> MessagePresenter::MakeDefault() {
  return std::make_unique<StderrPresenter>();
}

void SetProgramTitle(const std::string& title) { TitleSlot() = title; }
// Refers to the shared string itself: a later SetProgramTitle changes what a kept reference reads.
const std::string& ProgramTitle() { return TitleSlot(); }

MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) {
  return Messages::Get().Show(text, title.empty() ? ProgramTitle() : title, buttons, icon);
}

bool AskYesNo(const std::string& text, const std::string& title) {
  return MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes;
}

MsgAnswer AskYesNoCancel(const std::string& text, const std::string& title) {
  return MsgBox(text, MsgButtons::YesNoCancel, MsgIcon::Question, title);
}

}  // namespace platform::ui
