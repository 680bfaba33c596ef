#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::mainwindow {

// The About box's plain side: its texts, its links (web site, support page, support mail) and
// the status-guide tips of its parts.
class AboutModel {
 public:
  static constexpr const char* kProductName = "Quilvatone Audio Editor";
  static constexpr const char* kVersion = "(May2011)";
  static constexpr const char* kAddition =
      "In addition to this we also have other music softwares. Please visit our web site.";

  bool Visible = false;

  // The caption of link Index: 0 the web site, 1 the support page, 3 the mail.
  static std::string LinkCaption(int32_t index);
  // The maker's web address and the support address, one per line.
  static std::string InfoText();
  // The author text of the box.
  static std::string AuthorText();

  // A press on link Index opens its page or a new mail (other indices do nothing).
  void WebSiteLblClick(int32_t index);
  // OK, the close box and the hidden OK button hide the box.
  void Close() { Visible = false; }

  // Status-guide tips: over the author text, a click released on it, over the contact text, over
  // the version, anywhere else.
  void MouseOverAuthor();
  void AuthorClicked();
  void MouseOverContact();
  void MouseOverVersion();
  void MouseOverOther();
};

// Shows the box modally; returns when it is hidden.
class AboutPresenter {
 public:
  virtual ~AboutPresenter() = default;
  virtual void ShowModal(AboutModel& model) = 0;
  // Without a window: nothing is shown.
  static std::unique_ptr<AboutPresenter> MakeDefault();
};
using AboutPresenters = platform::ui::Service<AboutPresenter>;

// Help > About: a fresh box, shown modally.
void ShowAboutBox();

}  // namespace editor::mainwindow
