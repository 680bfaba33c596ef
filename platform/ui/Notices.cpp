/*
 * Shows messages that need no answer. ShowNotice fills an empty title from the program's title and
 * passes both strings to the installed presenter; the default one flattens the text with
 * NoticeLine and prints it to stderr.
 */
#include "platform/ui/Notices.h"

#include <cstdio>

#include "platform/ui/Messages.h"

namespace platform::ui {
namespace {

class StderrNotices final : public NoticePresenter {
 public:
  void Show(const std::string& text, const std::string& title) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), NoticeLine(text).c_str());
  }
};

}  // namespace

std::unique_ptr<NoticePresenter> NoticePresenter::MakeDefault() { return std::make_unique<StderrNotices>(); }

void ShowNotice(const std::string& text, const std::string& title) {
  Notices::Get().Show(text, title.empty() ? ProgramTitle() : title);
}

std::string NoticeLine(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // Skips the LF of a CR LF pair so that it counts as one break: "a\r\n\nb" has two breaks and
      // becomes "a /  / b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += " / ";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace platform::ui
