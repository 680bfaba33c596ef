#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/ui/Messages.h"

namespace qvtest {

// Messages answered from a script. Every shown message is recorded. A message with no scripted
// answer left fails the current test with its text and answers Cancel (Ok for an OK-only box),
// so a test never hangs on a box nobody expected. Use Allow() for boxes whose answer is OK and
// whose showing is part of what the test checks.
class ScriptedMessages : public platform::ui::MessagePresenter {
 public:
  struct Shown {
    std::string text, title;
    platform::ui::MsgButtons buttons;
    platform::ui::MsgIcon icon;
  };
  std::vector<Shown> shown;

  // The next message is answered with Answer.
  void Answer(platform::ui::MsgAnswer answer) { script_.push_back(answer); }
  // The next N messages are answered Ok.
  void Allow(int n = 1) {
    for (int i = 0; i < n; ++i) script_.push_back(platform::ui::MsgAnswer::Ok);
  }
  // Answers left unused.
  size_t Pending() const { return script_.size(); }
  // Texts of the shown messages.
  std::vector<std::string> Texts() const;

  platform::ui::MsgAnswer Show(const std::string& text, const std::string& title,
                               platform::ui::MsgButtons buttons, platform::ui::MsgIcon icon) override;

 private:
  std::deque<platform::ui::MsgAnswer> script_;
};

}  // namespace qvtest
