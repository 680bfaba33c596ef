/*
 * Supplies the About box's wording, passes presses on its links to the web page and mail helpers,
 * and shows the box through a replaceable presenter. ShowAboutBox builds a model, marks it visible
 * and hands it to the presenter, which has to return only once the box is hidden.
 */
#include "editor/mainwindow/AboutModel.h"

#include "editor/core/Guides.h"
#include "editor/core/base/WebPages.h"
#include "editor/mainwindow/WebLinks.h"

namespace editor::mainwindow {

// Index 2 belongs to no link: it gets the empty caption here, and WebSiteLblClick does nothing for
// it.
std::string AboutModel::LinkCaption(int32_t index) {
  switch (index) {
    case 0:
      return "Visit our web site: " + editor::core::WebPageAddress(editor::core::WebPage::Home);
    case 1:
      return "Click here to ask a question";
    case 3:
      return "Email";
    default:
      return "";
  }
}

std::string AboutModel::InfoText() {
  return editor::core::WebPageAddress(editor::core::WebPage::Home) + "\r\n" +
         editor::core::SupportMailAddress();
}

std::string AboutModel::AuthorText() {
  return "Quilvatone Audio Editor records, edits, plays and saves audio files: WAV, MP3, AU and raw "
         "sound. It was written by the Quilvatone team.\r\n\r\nAll rights reserved. Thank you for "
         "using it.";
}

void AboutModel::WebSiteLblClick(int32_t index) {
  if (index == 0) OpenWebPage(0, PageFailure::Unsaid);
  if (index == 1) OpenWebPage(1, PageFailure::Unsaid);
  if (index == 3) MailSupport();
}

void AboutModel::MouseOverAuthor() { editor::core::ShowStatusGuide("Copyright"); }
void AboutModel::AuthorClicked() { editor::core::ShowStatusGuide("Author"); }
void AboutModel::MouseOverContact() { editor::core::ShowStatusGuide("Contact info"); }
void AboutModel::MouseOverVersion() { editor::core::ShowStatusGuide("Version"); }
void AboutModel::MouseOverOther() { editor::core::ShowStatusGuide(""); }

namespace {
// Closing the model at once keeps the presenter's promise that the box is hidden on return.
class NoAboutBox final : public AboutPresenter {
 public:
  void ShowModal(AboutModel& model) override { model.Close(); }
};
}  // namespace

std::unique_ptr<AboutPresenter> AboutPresenter::MakeDefault() { return std::make_unique<NoAboutBox>(); }

void ShowAboutBox() {
  // The model lives only for this call, so a presenter must not keep the reference after ShowModal
  // returns.
  AboutModel model;
  model.Visible = true;
  AboutPresenters::Get().ShowModal(model);
}

}  // namespace editor::mainwindow
