/*
 * Opens the editor's web pages and starts a support mail, with each action wrapped in Guarded so
 * that a failure ends in a message box. Addresses come from the core's page list; the code here
 * chooses the page and the way of opening it.
 */
#include "editor/mainwindow/WebLinks.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <string>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/WebPages.h"
#include "platform/help/Help.h"
#include "platform/ui/Messages.h"

namespace editor::mainwindow {

using editor::core::WebPage;
using editor::core::WebPageAddress;

namespace {

// Shows the description of anything that went wrong instead of letting it out of a handler.
template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

std::string PercentEncoded(const std::string& text) {
  std::string out;
  // The unsigned type matters: isalnum must not be given a negative value, which a plain char
  // above 127 could be.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the closing zero; a space becomes %20.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

void OpenWebPage(int16_t page, PageFailure failure) {
  Guarded([&] {
    // The caller chooses whether a page that fails to open is reported by the help routine or
    // handed to plain ShellOpen.
    const auto open = failure == PageFailure::Said ? platform::help::OpenPageOrSay : editor::core::ShellOpen;
    switch (page) {
      case 0:
        open(WebPageAddress(WebPage::Home));
        break;
      case 1:
        open(WebPageAddress(WebPage::Support));
        break;
      case 3:
        open(WebPageAddress(WebPage::WhatsNew));
        break;
      // Numbers without a page, such as 2, do nothing.
      default:
        break;
    }
  });
}

void ShowCdRipperLink() {
  Guarded([] {
    const auto a = platform::ui::MsgBox(
        "This will take you to our web site to view free CD Ripper/Extractor\r\n"
        "This is to copy audio tracks from CD to PC",
        platform::ui::MsgButtons::OkCancel);
    if (a == platform::ui::MsgAnswer::Ok) platform::help::OpenPageOrSay(WebPageAddress(WebPage::CdRipper));
  });
}

void MailSupport() {
  Guarded([] {
    // Only the subject is encoded, because its spaces may not stand in a mailto address.
    editor::core::ShellOpen("mailto:" + editor::core::SupportMailAddress() +
                            "?subject=" + PercentEncoded("Quilvatone Audio Editor Question"));
  });
}

}  // namespace editor::mainwindow
