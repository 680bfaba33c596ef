#include "editor/controls/ui/InputBoxFrm.h"

#include <QPainter>
#include <QShowEvent>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/TitleDrag.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;
namespace {

constexpr int kHeightTwips = 2850;
QFont Arial(double points, bool bold) { return SkinFont(FontSpec{"Arial", points, bold}); }

}  // namespace

InputBoxWindow::InputBoxWindow(InputBoxModel& model, const char* store, int widthTwips, int dragWidthTwips,
                               int closeLeftTwips, QWidget* parent)
    : QDialog(parent ? parent : platform::ui::OwnerWindow()), OkClicked(model.OkClicked), model_(model), store_(store) {
  setObjectName(store);
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setFixedSize(platform::ui::TwipsToPixelsX(widthTwips, this), platform::ui::TwipsToPixelsY(kHeightTwips, this));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(65, 65, 65));
  setPalette(pal);

  lblCaption = new QLabel(this);
  lblCaption->setFont(Arial(11.25, true));
  lblCaption->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
  lbl = new QLabel(this);
  lbl->setFont(Arial(9, false));
  lbl->setWordWrap(true);
  lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl->setStyleSheet("color: rgb(192, 192, 192); background: transparent;");
  lbldrag = new QLabel(this);
  lbldrag->setObjectName("lbldrag");
  lbldrag->setAttribute(Qt::WA_TranslucentBackground);
  lbldrag->setStyleSheet("background: transparent;");
  new platform::ui::TitleDrag(lbldrag);
  platform::ui::PlaceTwips(lbldrag, 0, 0, dragWidthTwips, 375);

  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setFont(Arial(9, false));
  Text1->setStyleSheet(
      "QLineEdit { background-color: rgb(97, 97, 97); color: rgb(204, 204, 204); border: 1px solid rgb(40, 40, 42);"
      " padding: 0px 2px; selection-background-color: rgb(255, 153, 51); selection-color: rgb(30, 30, 30); }");
  btnOk = new userButton(this);
  platform::ui::PlaceTwips(btnOk, 2760, 2160, 1275, 375);
  btnOk->Update("OK");
  btnCancel = new userButton(this);
  platform::ui::PlaceTwips(btnCancel, 4320, 2160, 1275, 375);
  btnCancel->Update("Cancel");
  WinClosebtn1 = new WinClosebtn(this);
  platform::ui::PlaceTwips(WinClosebtn1, closeLeftTwips, 45, 405, 300);
  lbldrag->raise();
  WinClosebtn1->raise();

  ShowTexts();
  auto ok = [this] {
    model_.OkBtnClick();
    hide();
  };
  connect(btnOk, &userButton::Click, this, ok);
  connect(Text1, &QLineEdit::returnPressed, this, ok);
  connect(btnCancel, &userButton::Click, this, [this] { reject(); });
  connect(WinClosebtn1, &WinClosebtn::Click, this, [this] { reject(); });
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { model_.Text = text.toStdString(); });
}

void InputBoxWindow::ShowTexts() {
  setWindowTitle(QString::fromStdString(model_.Caption));
  lblCaption->setText(QString::fromStdString(model_.Caption));
  lblCaption->adjustSize();
  platform::ui::PlaceTwips(lblCaption, 150, 60);
  lbl->setText(QString::fromStdString(model_.Prompt));
  const int width = platform::ui::TwipsToPixelsX(5280, this);
  platform::ui::PlaceTwips(lbl, 360, 720);
  lbl->resize(width, lbl->heightForWidth(width));  // as high as the prompt needs
}

void InputBoxWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  ShowTexts();
  if (QWidget* owner = parentWidget()) {
    const QRect r = owner->window()->frameGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
}

void InputBoxWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, StoreNamed(store_).Picture("Picture"));
}

void InputBoxWindow::reject() {
  model_.CancelBtnClick();
  hide();
}

InputBoxFrm::InputBoxFrm(InputBoxModel& model, QWidget* parent)
    : InputBoxWindow(model, "InputBoxFrm", 6375, 5895, 5910, parent) {
  platform::ui::PlaceTwips(Text1, 360, 1500, 5535, 285);
  Text1->setText(QString::fromStdString(model_.Text));
}

void InputBoxFrm::showEvent(QShowEvent* event) {
  InputBoxWindow::showEvent(event);
  Text1->setFocus(Qt::ActiveWindowFocusReason);
}

InputBoxSliderFrm::InputBoxSliderFrm(InputBoxModel& model, QWidget* parent)
    : InputBoxWindow(model, "InputBoxSliderFrm", 6000, 5535, 5535, parent) {
  platform::ui::PlaceTwips(Text1, 4440, 1500, 735, 285);
  Slider1 = new Slider(this);
  platform::ui::PlaceTwips(Slider1, 840, 1500, 3255, 255);
  Slider1->min = model_.SliderMin;
  Slider1->max = model_.SliderMax;
  Slider1->Value = model_.SliderValue;
  setFocusPolicy(Qt::StrongFocus);
  // Text that reads as a number moves the thumb; the text itself is never rewritten from it.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (writingText_) return;
    if (model_.TextChanged(text.toStdString())) {
      Slider1->Value = model_.SliderValue;
      Slider1->UpdateValue();
    }
  });
  // Only the user's thumb moves write the text.
  connect(Slider1, &Slider::ValueChanged, this, [this] {
    if (!Slider1->Logic().Dragging()) return;
    model_.ThumbMoved(Slider1->Value);
    const QString text = QString::fromStdString(model_.Text);
    if (Text1->text() == text) return;
    writingText_ = true;
    Text1->setText(text);
    writingText_ = false;
  });
  Text1->setText(QString::fromStdString(model_.Text));
  Slider1->UpdateValue();
}

void AskInputBox(InputBoxModel& model, QWidget* owner) {
  if (model.HasSlider) {
    InputBoxSliderFrm box(model, owner);
    platform::ui::RunModal(box);
  } else {
    InputBoxFrm box(model, owner);
    platform::ui::RunModal(box);
  }
}

}  // namespace editor::controls::ui
