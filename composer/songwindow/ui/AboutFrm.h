#pragma once
#include <QLabel>
#include <QPlainTextEdit>
#include <string>

#include "composer/songwindow/ui/MessageFrms.h"

// The composer's About box: version, notices, author text, contact lines and three links (web
// site, question page, mail to support). Loaded once per run and kept, hidden, between showings;
// OK and Cancel only close it.
namespace composer::songwindow::ui {

// The addresses it shows and opens: [General] settings of the composer's settings file.
struct AboutAddresses {
  std::string webSite, questionPage, contactMail, altMail, supportMail;
};
AboutAddresses ReadAboutAddresses();
// "mailto:" + the support address + "?subject=" + the product name and " Question", the subject
// percent-encoded.
std::string SupportMailLink(const std::string& supportMail, const std::string& product);

class About_Frm : public ComposerMessageFrm {
  Q_OBJECT
 public:
  explicit About_Frm(QWidget* parent = nullptr);
  QLabel* open_lbl;
  QLabel* Label1;
  QPlainTextEdit* ch;
  QPlainTextEdit* InfoTxt;
  QLabel* Label2;
  QLabel* WebSiteLbl[4] = {};  // items 0, 2 and 3
  ImageButton* OK;
  ImageButton* Cancel_Btn;
  // Opens the link of item 0, 2 or 3.
  void LinkClick(int item);

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  AboutAddresses addresses_;
};

}  // namespace composer::songwindow::ui
