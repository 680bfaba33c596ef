/*
 * Draws the About window at a fixed pixel size and turns the pointer's moves and clicks on it into
 * calls on the AboutModel. The constructor builds the texts, links and buttons and puts the
 * window's own event filter on the texts and links; from then on eventFilter works out which part
 * an event belongs to and tells the model. Closing tells the model first and then takes the window
 * down. The presenter at the end makes a new window for each showing, so no widget state carries
 * over to the next one.
 */
#include "editor/mainwindow/ui/About_Frm.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::mainwindow::ui {

namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;
using editor::controls::skins::StoreNamed;

// Folds each CR LF pair into the single line feed that the edit boxes use: "A\r\nB" becomes
// "A\nB". A lone carriage return or line feed stays as it is.
QString Lines(const std::string& crlf) {
  QString s = QString::fromStdString(crlf);
  s.replace("\r\n", "\n");
  return s;
}

constexpr int kWidthTwips = 7800, kHeightTwips = 7650;  // 520 x 510 pixels

const char* const kBoxStyle =
    "QPlainTextEdit { background: rgba(0, 0, 0, 60); color: rgb(220, 220, 220); border: 1px solid "
    "rgb(80, 80, 84); }";

}  // namespace

About_Frm::About_Frm(AboutModel& model, QWidget* parent)
    : SkinnedDialog(frameOk_, "About_Frm", kWidthTwips, kHeightTwips, parent), model_(model) {
  F1OpensHelp = false;
  setWindowTitle("About");
  setFixedSize(520, 510);

  Label1 = lblCaption;
  Label1->setText(AboutModel::kProductName);
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Label1->setMouseTracking(true);
  Label1->move(12, 4);
  Label1->adjustSize();
  const QFont versionFont = SkinFont(FontSpec{"Arial", 12, true});
  lblVersion = NewLabel("Version:", 24, 64, versionFont, "rgb(255, 203, 121)");
  // Placed from the width lblVersion got in NewLabel, so that label has to be made first: if it
  // came out 60 pixels wide, this one would start at 24 + 60 + 8 = 92.
  open_lbl = NewLabel(AboutModel::kVersion, 24 + lblVersion->width() + 8, 64, versionFont, "rgb(255, 203, 121)");

  ch = new QPlainTextEdit(this);
  ch->setObjectName("ch");
  ch->setPlainText(Lines(AboutModel::AuthorText()));
  ch->setReadOnly(true);
  ch->setStyleSheet(kBoxStyle);
  ch->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  ch->setGeometry(24, 104, 472, 150);
  InfoTxt = new QPlainTextEdit(this);
  InfoTxt->setObjectName("InfoTxt");
  InfoTxt->setPlainText(Lines(AboutModel::InfoText()));
  InfoTxt->setReadOnly(true);
  InfoTxt->setStyleSheet(kBoxStyle);
  InfoTxt->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  InfoTxt->setGeometry(24, 270, 472, 50);
  for (QPlainTextEdit* e : {ch, InfoTxt}) {
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setMouseTracking(true);
    // Pointer events arrive at the viewport and focus events at the edit itself, so both get the
    // filter. Without tracking, moves would come only while a button is held.
    e->viewport()->setMouseTracking(true);
    e->viewport()->installEventFilter(this);
    e->installEventFilter(this);
  }
  InfoTxt->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

  AdditionLbl = NewLabel(AboutModel::kAddition, 24, 336, SkinFont(FontSpec{"Arial", 9, false}), "rgb(192, 192, 192)");
  AdditionLbl->setCursor(Qt::PointingHandCursor);
  QFont link = SkinFont(FontSpec{"Arial", 9, false});
  link.setUnderline(true);
  // Indexed by link number. There is no link 2, so its 0 is not read and WebSiteLbl[2] stays null;
  // a loop over the links has to skip 2 as the ones here do.
  const int tops[4] = {366, 392, 0, 418};
  for (int i : {0, 1, 3}) {
    WebSiteLbl[static_cast<size_t>(i)] =
        NewLabel(QString::fromStdString(AboutModel::LinkCaption(i)), 24, tops[i], link, "rgb(192, 192, 192)");
    WebSiteLbl[static_cast<size_t>(i)]->setObjectName(QString("WebSiteLbl%1").arg(i));
    WebSiteLbl[static_cast<size_t>(i)]->setCursor(Qt::PointingHandCursor);
  }
  for (QLabel* l : {lblVersion, open_lbl, AdditionLbl}) l->installEventFilter(this);
  for (int i : {0, 1, 3}) WebSiteLbl[static_cast<size_t>(i)]->installEventFilter(this);

  // The position given to AddOkButton does not matter, as the pixel rectangle replaces it at once.
  AddOkButton(0, 0)->setGeometry(412, 466, 85, 25);
  OK = new QPushButton("OK", this);
  OK->setObjectName("OK");
  OK->setGeometry(0, 530, 60, 20);  // below the visible area: it only takes the focus
  connect(OK, &QPushButton::clicked, this, [this] { Close(); });

  // The box is laid out in pixels: the frame's strip and close box too.
  lbldrag->setGeometry(0, 0, 484, 25);
  WinClosebtn1->setGeometry(490, 3, 27, 20);
  // Qt stacks a new child above the older ones, so this stays after the last child is made.
  RaiseFrame();
}

QLabel* About_Frm::NewLabel(const QString& text, int x, int y, const QFont& font, const QString& colour) {
  auto* l = new QLabel(text, this);
  l->setFont(font);
  l->setStyleSheet("color: " + colour + "; background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setMouseTracking(true);
  l->move(x, y);
  // Gives the label its text's size for this font. A later change of the text or font needs
  // another call, or the label is cut off.
  l->adjustSize();
  return l;
}

void About_Frm::Close() {
  model_.Close();
  // Hides and does not delete: the window is a local variable of ShowModal, which destroys it once
  // RunModal returns.
  hide();
}

void About_Frm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x40, 0x40, 0x40));
  p.drawImage(0, 0, StoreNamed("MotherFrm").Picture("AboutPic"));
}

void About_Frm::mouseMoveEvent(QMouseEvent* event) {
  model_.MouseOverOther();
  SkinnedDialog::mouseMoveEvent(event);
}

void About_Frm::closeEvent(QCloseEvent* event) {
  model_.Close();
  SkinnedDialog::closeEvent(event);
}

// Returns true, which ends the event here, only for a move over a label and for a press on a link.
// The rest goes on to the base class's filter after the model has been told.
bool About_Frm::eventFilter(QObject* watched, QEvent* event) {
  const bool overAuthor = watched == ch || watched == ch->viewport();
  const bool overInfo = watched == InfoTxt || watched == InfoTxt->viewport();
  switch (event->type()) {
    case QEvent::FocusIn:
      // The author text can not be edited or selected with the keyboard.
      if (watched == ch) OK->setFocus();
      break;
    case QEvent::MouseMove:
    case QEvent::Enter:
      if (overAuthor)
        model_.MouseOverAuthor();
      else if (overInfo)
        model_.MouseOverContact();
      else if (watched == lblVersion || watched == open_lbl)
        model_.MouseOverVersion();
      else
        model_.MouseOverOther();
      // A label passes the move on to the window, whose background would clear the tip again.
      if (event->type() == QEvent::MouseMove && qobject_cast<QLabel*>(watched)) return true;
      break;
    case QEvent::MouseButtonRelease:
      // The author text acts when the button is let go, the links already when it is pressed.
      if (overAuthor) model_.AuthorClicked();
      break;
    case QEvent::MouseButtonPress:
      for (int i : {0, 1, 3})
        if (watched == WebSiteLbl[static_cast<size_t>(i)]) {
          model_.WebSiteLblClick(i);
          return true;
        }
      break;
    default:
      break;
  }
  return SkinnedDialog::eventFilter(watched, event);
}

namespace {

class QtAboutBox final : public AboutPresenter {
 public:
  void ShowModal(AboutModel& model) override {
    About_Frm box(model, platform::ui::OwnerWindow());
    platform::ui::CenterOnParent(box);
    platform::ui::RunModal(box);
  }
};

}  // namespace

void InstallAboutBox() { AboutPresenters::Install(std::make_unique<QtAboutBox>()); }

}  // namespace editor::mainwindow::ui
