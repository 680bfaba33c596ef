/*
 * Answers message boxes from a script and keeps what was shown, failing the test on a box nobody
 * scripted.
 */
#include "fakes/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace qvtest {

std::vector<std::string> ScriptedMessages::Texts() const {
  std::vector<std::string> t;
  for (const auto& s : shown) t.push_back(s.text);
  return t;
}

platform::ui::MsgAnswer ScriptedMessages::Show(const std::string& text, const std::string& title,
                                               platform::ui::MsgButtons buttons,
                                               platform::ui::MsgIcon icon) {
  // Recorded before the script check, so Texts includes unexpected boxes.
  shown.push_back({text, title, buttons, icon});
  if (script_.empty()) {
    // ADD_FAILURE does not stop the test, so an answer is still needed: Ok for an Ok-only box,
    // otherwise Cancel.
    ADD_FAILURE() << "Unexpected message box: \"" << text << "\" (title \"" << title << "\")";
    return buttons == platform::ui::MsgButtons::Ok ? platform::ui::MsgAnswer::Ok
                                                   : platform::ui::MsgAnswer::Cancel;
  }
  auto a = script_.front();
  script_.pop_front();
  return a;
}

}  // namespace qvtest
