/*
 * Builds the shared frame of the skinned dialogs and routes buttons, keys and window events to a
 * few virtual handlers. The constructor makes the title, drag handle and close box; derived
 * dialogs then add controls through the Add functions, which place them and connect the frame's
 * buttons. The answer travels through the caller's flag OkClicked, which is written just before
 * the window hides. Showing the dialog positions it and runs Activate, and deactivated_ makes sure
 * a later return to the window runs it again.
 */
#include "editor/controls/ui/SkinnedDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/ui/SkinLook.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/controls/ui/ComboBox.h"
#include "editor/core/Guides.h"
#include "platform/help/Help.h"
#include "platform/ui/widgets/TitleDrag.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;
using platform::ui::PlaceTwips;

namespace {

constexpr int kCloseWidthTwips = 405;
const QColor kBody(65, 65, 65);

QFont Arial(double points, bool bold) { return SkinFont(FontSpec{"Arial", points, bold}); }

QString ValueBoxStyle() {
  return QStringLiteral(
      "QLineEdit { background-color: rgb(97, 97, 97); color: rgb(204, 204, 204); border: 1px solid rgb(40, 40, 42);"
      " padding: 0px 2px; selection-background-color: rgb(255, 153, 51); selection-color: rgb(30, 30, 30); }");
}

}  // namespace

// The dialog keeps a reference to okFlag and the bare pointer store, so both must outlive it;
// store is read again at each paint.
SkinnedDialog::SkinnedDialog(bool& okFlag, const char* store, int widthTwips, int heightTwips, QWidget* parent)
    : QDialog(parent ? parent : platform::ui::OwnerWindow()), OkClicked(okFlag), store_(store) {
  setObjectName(store);
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setFixedSize(platform::ui::TwipsToPixelsX(widthTwips, this), platform::ui::TwipsToPixelsY(heightTwips, this));
  setMouseTracking(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBody);
  setPalette(pal);

  lblCaption = new QLabel(this);
  lblCaption->setObjectName("lblCaption");
  lblCaption->setFont(Arial(11.25, true));
  lblCaption->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
  PlaceTwips(lblCaption, 150, 60);

  // The close box ends 45 twips from the right edge: a dialog 6000 twips wide puts it at 5550, and
  // the drag handle covers 0 to 5550.
  const int closeLeft = widthTwips - kCloseWidthTwips - 45;
  lbldrag = new QLabel(this);
  lbldrag->setObjectName("lbldrag");
  lbldrag->setAttribute(Qt::WA_TranslucentBackground);
  lbldrag->setStyleSheet("background: transparent;");
  new platform::ui::TitleDrag(lbldrag);
  PlaceTwips(lbldrag, 0, 0, closeLeft, 375);

  WinClosebtn1 = new WinClosebtn(this);
  WinClosebtn1->setObjectName("WinClosebtn1");
  PlaceTwips(WinClosebtn1, closeLeft, 45, kCloseWidthTwips, 300);
  connect(WinClosebtn1, &WinClosebtn::Click, this, [this] { CancelBtnClick(); });
  RaiseFrame();
}

namespace {

// A length of the background picture in twips at the screen's logical resolution.
int PictureTwips(int pixels, bool horizontal) {
  // The pixels of 1440 twips are the pixels per inch. At 96 per inch, a picture 400 pixels wide
  // gives 400 * 1440 / 96 = 6000 twips. Without a usable resolution, 15 twips per pixel are
  // assumed.
  const int inch = horizontal ? platform::ui::TwipsToPixelsX(1440) : platform::ui::TwipsToPixelsY(1440);
  return inch > 0 ? pixels * 1440 / inch : pixels * 15;
}

}  // namespace

SkinnedDialog::SkinnedDialog(bool& okFlag, const char* store, QWidget* parent)
    : SkinnedDialog(okFlag, store, PictureTwips(StoreNamed(store).Picture("Picture").width(), true),
                    PictureTwips(StoreNamed(store).Picture("Picture").height(), false), parent) {
  // The way through twips uses whole-number division and can lose a pixel, so the window is set to
  // the exact picture size again.
  setFixedSize(StoreNamed(store).Picture("Picture").size());
}

void SkinnedDialog::SetCaption(const QString& caption) {
  setWindowTitle(caption);
  lblCaption->setText(caption);
  lblCaption->adjustSize();
}

userButton* SkinnedDialog::AddButton(const char* name, const QString& caption, int left, int top, int width,
                                     int height) {
  auto* b = new userButton(this);
  b->setObjectName(name);
  PlaceTwips(b, left, top, width, height);
  // The caption is centred on the button's face, so the button needs its size before Update runs.
  b->Update(caption);
  return b;
}

userButton* SkinnedDialog::AddOkButton(int left, int top, int width, int height) {
  btnOk = AddButton("btnOk", QStringLiteral("OK"), left, top, width, height);
  // The lambda calls the virtual handler, so an override in a derived dialog answers the button,
  // the keys and the close box alike.
  connect(btnOk, &userButton::Click, this, [this] { OkBtnClick(); });
  return btnOk;
}

userButton* SkinnedDialog::AddCancelButton(int left, int top, int width, int height) {
  btnCancel = AddButton("btnCancel", QStringLiteral("Cancel"), left, top, width, height);
  connect(btnCancel, &userButton::Click, this, [this] { CancelBtnClick(); });
  return btnCancel;
}

userButton* SkinnedDialog::AddHelpButton(int left, int top, int width, int height) {
  btnHelp = AddButton("btnHelp", QStringLiteral("Help"), left, top, width, height);
  connect(btnHelp, &userButton::Click, this, [this] { HelpBtnClick(); });
  return btnHelp;
}

QLabel* SkinnedDialog::AddLabel(const QString& text, int left, int top, QColor colour, double points,
                                int wrapWidthTwips) {
  auto* l = new QLabel(text, this);
  l->setFont(Arial(points, false));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
  l->setAttribute(Qt::WA_TranslucentBackground);
  if (wrapWidthTwips > 0) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int width = platform::ui::TwipsToPixelsX(wrapWidthTwips, this);
    PlaceTwips(l, left, top);
    // A wrapped label's height depends on its width, so the width is fixed first and the height
    // asked for it.
    l->resize(width, l->heightForWidth(width));
  } else {
    l->adjustSize();
    PlaceTwips(l, left, top);
  }
  // The flag is read at this moment only: a dialog that wants its labels and value boxes to clear
  // the guide line sets ClearsGuideLine before adding them.
  if (ClearsGuideLine) ClearGuideLineOver(l);
  return l;
}

QLineEdit* SkinnedDialog::AddValueBox(int left, int top, int width, int height) {
  auto* box = new QLineEdit(this);
  box->setFont(Arial(9, false));
  box->setStyleSheet(ValueBoxStyle());
  PlaceTwips(box, left, top, width, height);
  if (ClearsGuideLine) ClearGuideLineOver(box);
  return box;
}

// Top is in pixels and grows by gap per letter: "och" from 10 with a gap of 32 gives tops of 10,
// 42 and 74. Any letter other than 'o' and 'c' makes a Help button.
void SkinnedDialog::AddButtonColumn(const char* which, int left, int top, int width, int height, int gap) {
  for (const char* w = which; *w; ++w) {
    userButton* b = *w == 'o' ? AddOkButton(0, 0) : *w == 'c' ? AddCancelButton(0, 0) : AddHelpButton(0, 0);
    // Replaces the provisional twips placement at (0, 0) with the pixel geometry.
    b->setGeometry(left, top, width, height);
    top += gap;
  }
}

void SkinnedDialog::ClearGuideLineOver(QWidget* w) {
  // Without tracking, Qt reports moves only while a mouse button is held, and the filter would
  // miss plain hovering.
  w->setMouseTracking(true);
  w->installEventFilter(this);
}

void SkinnedDialog::RaiseFrame() {
  lbldrag->raise();
  WinClosebtn1->raise();
}

void SkinnedDialog::DropCloseBox() {
  WinClosebtn1->hide();
  lbldrag->resize(width(), lbldrag->height());
}

// An index outside 0 to count - 1 clears the whole group. Every button of the group is also made
// visible.
void SkinnedDialog::SelectOnly(OptionBtn* const* group, int count, int index) {
  for (int i = 0; i < count; ++i) {
    group[i]->checked = i == index;
    group[i]->show();
  }
}

void SkinnedDialog::OkBtnClick() {
  OkClicked = true;
  // Hiding also ends a running exec() loop. The caller reads the flag rather than the dialog's
  // result code.
  hide();
}

void SkinnedDialog::CancelBtnClick() {
  OkClicked = false;
  hide();
}

void SkinnedDialog::HelpBtnClick() { platform::help::ShowHelpTopic(HelpContextID); }

void SkinnedDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, StoreNamed(store_).Picture("Picture"));
}

void SkinnedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising; they
  // neither move the dialog nor run Activate.
  if (event->spontaneous()) return;
  if (openAt_) {
    move(*openAt_);
  } else if (QWidget* owner = parentWidget()) {
    const QRect r = owner->window()->frameGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  // Reset so that the activation following the show does not run Activate a second time.
  deactivated_ = false;
  Activate();
}

void SkinnedDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Activation changes of a hidden dialog are ignored, so hiding it after an answer does not mark
  // it as deactivated.
  if (event->type() != QEvent::ActivationChange || !isVisible()) return;
  if (!isActiveWindow()) {
    deactivated_ = true;
  } else if (deactivated_) {
    deactivated_ = false;
    Activate();
  }
}

void SkinnedDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F1:
      if (!F1OpensHelp) break;
      HelpBtnClick();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (btnOk && EnterAnswersOk) OkBtnClick();
      // Returns even when OK is not answered, which keeps the key from QDialog and its
      // default-button handling.
      return;
    case Qt::Key_Escape:
      CancelBtnClick();
      return;
    default: break;
  }
  QDialog::keyPressEvent(event);
}

void SkinnedDialog::HideLists() {
  for (ComboBox* list : findChildren<ComboBox*>()) list->HideList();
}

void SkinnedDialog::mousePressEvent(QMouseEvent* event) {
  HideLists();
  QDialog::mousePressEvent(event);
}

void SkinnedDialog::mouseMoveEvent(QMouseEvent* event) {
  if (ClearsGuideLine) editor::core::ShowStatusGuide("");
  QDialog::mouseMoveEvent(event);
}

bool SkinnedDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only observes the move; the event still goes on to the watched control.
  if (event->type() == QEvent::MouseMove && ClearsGuideLine) editor::core::ShowStatusGuide("");
  return QDialog::eventFilter(watched, event);
}

void SkinnedDialog::closeEvent(QCloseEvent* event) {
  // Covers a close request from the window system. For a visible dialog, QDialog then calls
  // reject(), which runs the Cancel handler here.
  OkClicked = false;
  QDialog::closeEvent(event);
}

void SkinnedDialog::reject() { CancelBtnClick(); }

void ApplySkinPalette(QWidget& widget) {
  widget.setPalette(SkinPalette());  // the colours the start-up gives the whole application
  // A child widget does not paint its window colour by itself; this makes the dark background
  // appear there too.
  widget.setAutoFillBackground(true);
  widget.setFont(Arial(9, false));
}

}  // namespace editor::controls::ui
