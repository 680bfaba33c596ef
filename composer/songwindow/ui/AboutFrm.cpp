/*
 * Builds the About dialog, paints its pictures and reacts to the mouse. The constructor reads the
 * addresses first because the labels quote them, then creates the controls and installs the form
 * as event filter on them and on itself. Mouse moves arriving there set the help clue, and
 * releases on a link label go to LinkClick, which opens the matching address. Both buttons only
 * hide the form, so the object stays alive for its owner.
 */
#include "composer/songwindow/ui/AboutFrm.h"

#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;

namespace {

// Scales the button boxes: OK's left of 264 is passed as 3960. The figures given to AddText and
// AddBox go to Qt unscaled.
constexpr int kTw = 15;
constexpr const char* kAuthorText =
    "Quilvatone Pimb Composer lets children make songs from tunes and beats: paint the tracks, "
    "choose or build tunes step by step, record their own voices and share the songs they make.\r\n"
    "Written by the Quilvatone music team.";

QFont Verdana(double points, bool bold = false) {
  QFont f("Verdana");
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QLabel* AddText(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font) {
  // The parent owns the label and deletes it, so callers may keep the plain pointer. The same
  // holds for AddBox.
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(font);
  l->setStyleSheet("color: rgb(0, 0, 0); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->move(left, top);
  // Must follow the font and the text, since the size is computed from both; the constructor
  // relies on the resulting width for open_lbl.
  l->adjustSize();
  // Without tracking, Qt sends move events only while a button is held, and the clues would not
  // follow a plain hover.
  l->setMouseTracking(true);
  return l;
}

QPlainTextEdit* AddBox(QWidget* parent, const char* name, const QRect& px) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(name);
  t->setFont(Verdana(8.25));
  t->setReadOnly(true);
  t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setGeometry(px);
  t->setMouseTracking(true);
  // A text edit receives its mouse events on the viewport, so tracking on the outer widget alone
  // is not enough.
  t->viewport()->setMouseTracking(true);
  return t;
}

}  // namespace

AboutAddresses ReadAboutAddresses() {
  AboutAddresses a;
  a.webSite = eng::GetIniValue("General", "WebSite", eng::WebSiteAddress);
  const std::string questions = platform::help::HelpTopicPage(platform::help::kTopicComposerQuestions);
  a.questionPage = eng::GetIniValue("General", "QuestionPage", questions);
  a.contactMail = eng::GetIniValue("General", "ContactMail", "support@quilvatone.com");
  a.altMail = eng::GetIniValue("General", "AltContactMail", "help@quilvatone.com");
  // The contact address just read is the fallback, so this line must come after it: a changed
  // ContactMail also serves support until SupportMail is set.
  a.supportMail = eng::GetIniValue("General", "SupportMail", a.contactMail);
  return a;
}

std::string SupportMailLink(const std::string& supportMail, const std::string& product) {
  // Blanks and signs such as & would break the link's query: for product \"Song Maker\" the
  // subject becomes \"Song%20Maker%20Question\". The address itself is inserted as written.
  const QByteArray subject = QUrl::toPercentEncoding(QString::fromStdString(product + " Question"));
  return "mailto:" + supportMail + "?subject=" + subject.toStdString();
}

About_Frm::About_Frm(QWidget* parent) : ComposerMessageFrm("About_Frm", 7665, 6150, parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  SetCaption(" About Quilvatone Pimb Composer");
  addresses_ = ReadAboutAddresses();
  // The load step.
  open_lbl = AddText(this, "open_lbl", 0, 44, "(" + QString::fromStdString(eng::VersionText) + ")", Verdana(11.25, true));
  open_lbl->setAlignment(Qt::AlignRight);
  // Keeps the right edge at 396 whatever the length of the version text: a label 90 pixels wide
  // starts at 306. Right alignment alone would not do this, because the label is only as wide as
  // its text.
  open_lbl->move(396 - open_lbl->width(), 44);
  Label1 = AddText(this, "Label1", 16, 64, "Copyright (C) Quilvatone. All rights reserved.", Verdana(9.75, true));
  ch = AddBox(this, "ch", {40, 88, 377, 58});
  // Overrides the setting of AddBox, which hides both scroll bars, so that text beyond the box's
  // 58 pixels can be reached.
  ch->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ch->setToolTip("Author");
  ch->setPlainText(QString::fromStdString(kAuthorText).replace("\r\n", "\n"));
  // Room for the contact lines to wrap in the stand-in font.
  InfoTxt = AddBox(this, "InfoTxt", {40, 148, 377, 52});
  InfoTxt->setPlainText(QString::fromStdString("Website:  " + addresses_.webSite + "\nEmail: " + addresses_.contactMail +
                                               "    Alt.email: " + addresses_.altMail));
  Label2 = AddText(this, "Label2", 40, 296,
                   "In addition to this we also have other music softwares. Please visit our web site.", Verdana(8.25));
  QFont link = Verdana(8.25);
  link.setUnderline(true);
  // The index is the item number LinkClick expects. Slot 1 is not filled here, so the loops name
  // 0, 2 and 3; a new link must be added to the cursor list, the filter list and the loop in
  // eventFilter.
  WebSiteLbl[0] = AddText(this, "WebSiteLbl(0)", 40, 312,
                          QString::fromStdString("Click here to visit our web site:  " + addresses_.webSite), link);
  WebSiteLbl[2] = AddText(this, "WebSiteLbl(2)", 184, 332, "Click here to ask a question", link);
  WebSiteLbl[3] = AddText(this, "WebSiteLbl(3)", 376, 332, "Email", link);
  const QCursor pointer = StorePointer("About_Frm", "LinkPointer");
  for (QLabel* l : {Label2, WebSiteLbl[0], WebSiteLbl[2], WebSiteLbl[3]}) l->setCursor(pointer);
  OK = AddButton("OK", 264 * kTw, 368 * kTw, 82 * kTw, 24 * kTw, -1);
  Cancel_Btn = AddButton("Cancel_Btn", 376 * kTw, 368 * kTw, 82 * kTw, 24 * kTw, -1);
  // Both buttons do the same, as there is nothing to confirm or discard. The clue is cleared
  // before hiding so that it does not outlast the dialog.
  for (ImageButton* b : {OK, Cancel_Btn})
    b->onClick = [this] {
      Guarded([this] {
        ShowHelpClue("");
        hide();
      });
    };
  FinishButtons();
  // The buttons are not in the filter list below, so they clear the clue through their own move
  // hook.
  for (ImageButton* b : {OK, Cancel_Btn}) Buttons().OnMove(b->objectName().toStdString(), [] { ShowHelpClue(""); });
  // The viewports are listed beside their text edits because the filter sees only events of the
  // object it is installed on.
  for (QWidget* w : std::initializer_list<QWidget*>{open_lbl, Label1, ch, ch->viewport(), InfoTxt, InfoTxt->viewport(), Label2,
                                                    WebSiteLbl[0], WebSiteLbl[2], WebSiteLbl[3]})
    w->installEventFilter(this);
  setMouseTracking(true);
  // The form also filters itself, so moving over bare background reaches the last branch of
  // eventFilter and clears the clue.
  installEventFilter(this);
}

void About_Frm::LinkClick(int item) {
  // Item 0 is the web site and 2 the question page; any other number opens the support mail.
  const std::string target = item == 0   ? addresses_.webSite
                             : item == 2 ? addresses_.questionPage
                                         : SupportMailLink(addresses_.supportMail, eng::ProductName);
  eng::ShellOpen(target);
}

void About_Frm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // White goes down first, so a picture that is missing leaves a plain area. The logo comes last
  // because it lies over the background; both are drawn at their own size.
  p.fillRect(rect(), Qt::white);
  const QImage& back = StorePicture("About_Frm", "BackgroundPic");
  if (!back.isNull()) p.drawImage(0, 0, back);
  const QImage& logo = StorePicture("About_Frm", "LogoPic");
  if (!logo.isNull()) p.drawImage(16, 212, logo);
}

void About_Frm::keyPressEvent(QKeyEvent* e) {
  // Keys other than F1 do nothing here, and the base class handler is not called for them.
  if (e->key() == Qt::Key_F1) Guarded([] { platform::help::ShowHelpTopic(platform::help::kTopicComposerAboutFrm); });
}

bool About_Frm::eventFilter(QObject* watched, QEvent* e) {
  const bool move = e->type() == QEvent::MouseMove, release = e->type() == QEvent::MouseButtonRelease;
  if (!move && !release) return false;
  Guarded([&] {
    // Tested before the split into move and release because this box has a clue for both. For the
    // other widgets a release can only open a link, and a move only sets or clears the clue.
    if (watched == ch || watched == ch->viewport()) ShowHelpClue(move ? "Copyright" : "Author");
    else if (!move) {
      for (int item : {0, 2, 3})
        if (watched == WebSiteLbl[item]) LinkClick(item);
    } else if (watched == InfoTxt || watched == InfoTxt->viewport()) ShowHelpClue("Contact info");
    else if (watched == open_lbl) ShowHelpClue("Version");
    else ShowHelpClue("");
  });
  // Returning false lets the widgets handle the event as well, so selecting text in the boxes
  // keeps working.
  return false;
}

}  // namespace composer::songwindow::ui
