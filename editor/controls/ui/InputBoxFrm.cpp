#include "editor/controls/ui/InputBoxFrm.h"

#include <cmath>

#include "editor/controls/skins/SkinFont.h"
#include "platform/ui/widgets/TitleDrag.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;
namespace {

constexpr int kWidthTwips = 6000, kHeightTwips = 2850;

QFont Arial(double points, bool bold) { return SkinFont(FontSpec{"Arial", points, bold}); }

}  // namespace

InputBoxFrm::InputBoxFrm(InputBoxModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("InputBoxFrm");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(platform::ui::TwipsToPixelsX(kWidthTwips, this),
               platform::ui::TwipsToPixelsY(kHeightTwips, this));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(38, 40, 46));
  setPalette(pal);

  lblCaption = new QLabel(this);
  lblCaption->setFont(Arial(11.25, true));
  lblCaption->setStyleSheet("color: rgb(255, 255, 255);");
  lbl = new QLabel(this);
  lbl->setFont(Arial(9, false));
  lbl->setWordWrap(true);
  lbl->setFixedWidth(platform::ui::TwipsToPixelsX(5280, this));
  lbl->setStyleSheet("color: rgb(192, 192, 192);");
  lbldrag = new QLabel(this);
  lbldrag->setAttribute(Qt::WA_TranslucentBackground);
  new platform::ui::TitleDrag(lbldrag);
  platform::ui::PlaceTwips(lbldrag, 0, 0, 5535, 375);

  Text1 = new QLineEdit(this);
  Text1->setStyleSheet("QLineEdit { background-color: rgb(97, 97, 97); color: rgb(204, 204, 204); }");
  Slider1 = new Slider(this);
  if (model_.HasSlider) {
    platform::ui::PlaceTwips(Slider1, 840, 1500, 3255, 255);
    platform::ui::PlaceTwips(Text1, 4440, 1500, 735, 285);
  } else {
    Slider1->setVisible(false);
    platform::ui::PlaceTwips(Text1, 360, 1500, 5280, 285);
  }
  btnOk = new userButton(this);
  platform::ui::PlaceTwips(btnOk, 2760, 2160, 1275, 375);
  btnOk->Update("OK");
  btnCancel = new userButton(this);
  platform::ui::PlaceTwips(btnCancel, 4320, 2160, 1275, 375);
  btnCancel->Update("Cancel");
  WinClosebtn1 = new WinClosebtn(this);
  platform::ui::PlaceTwips(WinClosebtn1, 5535, 45, 405, 300);
  lbldrag->raise();
  WinClosebtn1->raise();

  ShowModel();
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.TextEdited(text.toStdString());
    ShowModel();
  });
  connect(Slider1, &Slider::ValueChanged, this, [this] {
    const auto value = static_cast<int32_t>(std::lround(Slider1->Value));
    if (value == model_.SliderValue) return;  // the box's own placing of the thumb
    model_.SliderMoved(value);
    ShowModel();
  });
  connect(btnOk, &userButton::Click, this, [this] {
    model_.OkBtnClick();
    hide();
  });
  auto cancel = [this] {
    model_.CancelBtnClick();
    hide();
  };
  connect(btnCancel, &userButton::Click, this, cancel);
  connect(WinClosebtn1, &WinClosebtn::Click, this, cancel);
}

void InputBoxFrm::ShowModel() {
  setWindowTitle(QString::fromStdString(model_.Caption));
  lblCaption->setText(QString::fromStdString(model_.Caption));
  platform::ui::PlaceTwips(lblCaption, 150, 60);
  lbl->setText(QString::fromStdString(model_.Prompt));
  platform::ui::PlaceTwips(lbl, 360, 720);  // as wide as fixed, as high as the prompt needs
  const QString text = QString::fromStdString(model_.Text);
  if (Text1->text() != text) Text1->setText(text);
  Slider1->min = model_.SliderMin;
  Slider1->max = model_.SliderMax;
  Slider1->Value = model_.SliderValue;
  Slider1->UpdateValue();
}

void InputBoxFrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowModel();
  Text1->setFocus();
}

}  // namespace editor::controls::ui
