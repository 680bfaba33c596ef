#pragma once
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace platform::ui {

// A message with an OK button that does not wait for the answer: the caller goes on at once and
// the event loop keeps running while it shows (start-up's notices). Text may hold CR LF breaks.
class NoticePresenter {
 public:
  virtual ~NoticePresenter() = default;
  virtual void Show(const std::string& text, const std::string& title) = 0;
  // Without a window system: one line on stderr.
  static std::unique_ptr<NoticePresenter> MakeDefault();
};

using Notices = Service<NoticePresenter>;

// Shows Text; an empty Title shows the program's title.
void ShowNotice(const std::string& text, const std::string& title = "");

// Text as one line for a log: each CR LF (or lone CR or LF) becomes " / ".
std::string NoticeLine(const std::string& text);

}  // namespace platform::ui
