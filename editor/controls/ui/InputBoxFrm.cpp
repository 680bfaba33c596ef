/*
 * Builds the two question boxes on a shared base and runs the one the model asks for. The base
 * copies each change of the text into the model, so the model is current whenever OK or Cancel is
 * answered. The slider box adds a link between text and thumb, with one guard for each direction
 * so that they do not drive each other. The model is held by reference and has to outlive the box.
 */
#include "editor/controls/ui/InputBoxFrm.h"

#include <QShowEvent>

#include "editor/controls/skins/SkinFont.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;
namespace {

constexpr int kHeightTwips = 2850;
QFont Arial(double points, bool bold) { return SkinFont(FontSpec{"Arial", points, bold}); }

}  // namespace

InputBoxWindow::InputBoxWindow(InputBoxModel& model, const char* store, int widthTwips, int dragWidthTwips,
                               int closeLeftTwips, QWidget* parent)
    : SkinnedDialog(model.OkClicked, store, widthTwips, kHeightTwips, parent), model_(model) {
  // Only a Return in Text1 answers OK; F1 opens nothing here.
  EnterAnswersOk = false;
  F1OpensHelp = false;
  platform::ui::PlaceTwips(lbldrag, 0, 0, dragWidthTwips, 375);
  platform::ui::PlaceTwips(WinClosebtn1, closeLeftTwips, 45, 405, 300);

  lbl = new QLabel(this);
  lbl->setFont(Arial(9, false));
  lbl->setWordWrap(true);
  lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl->setStyleSheet("color: rgb(192, 192, 192); background: transparent;");
  Text1 = AddValueBox(0, 0);
  Text1->setObjectName("Text1");
  AddOkButton(2760, 2160);
  AddCancelButton(4320, 2160);
  RaiseFrame();

  ShowTexts();
  connect(Text1, &QLineEdit::returnPressed, this, [this] { OkBtnClick(); });
  // textChanged also follows setText, so text written by the code reaches the model too. Connected
  // here, it runs ahead of the slider box's own handler for the same signal.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { model_.Text = text.toStdString(); });
}

void InputBoxWindow::ShowTexts() {
  SetCaption(QString::fromStdString(model_.Caption));
  lbl->setText(QString::fromStdString(model_.Prompt));
  // The width is fixed first, since the height of wrapped text depends on it. At 96 dpi, 5280
  // twips are 5280 / 15 = 352 pixels.
  const int width = platform::ui::TwipsToPixelsX(5280, this);
  platform::ui::PlaceTwips(lbl, 360, 720);
  lbl->resize(width, lbl->heightForWidth(width));  // as high as the prompt needs
}

void InputBoxWindow::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window. For the program's own show the texts are read again, so changes made to the model
  // after construction appear.
  if (!event->spontaneous()) ShowTexts();
  SkinnedDialog::showEvent(event);  // centred on the owner
}

void InputBoxWindow::OkBtnClick() {
  // The model takes the answer before the box is hidden, so it is complete when the modal run
  // ends.
  model_.OkBtnClick();
  hide();
}

void InputBoxWindow::CancelBtnClick() {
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
  // Comes after the base class has handled the show, so the focus set here is the last one.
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
    // Text written from the thumb must not be read back as typing and move the thumb again.
    if (writingText_) return;
    if (model_.TextChanged(text.toStdString())) {
      Slider1->Value = model_.SliderValue;
      Slider1->UpdateValue();
    }
  });
  // Only the user's thumb moves write the text.
  connect(Slider1, &Slider::ValueChanged, this, [this] {
    // UpdateValue in the text handler may raise this signal as well. Without the check, typing
    // "5.0" could be rewritten as "5" under the user's hands.
    if (!Slider1->Logic().Dragging()) return;
    model_.ThumbMoved(Slider1->Value);
    const QString text = QString::fromStdString(model_.Text);
    // Setting equal text again would still move the cursor and drop the selection.
    if (Text1->text() == text) return;
    writingText_ = true;
    Text1->setText(text);
    writingText_ = false;
  });
  // Set after the connections, so a starting text that reads as a number also sets the thumb. An
  // empty text raises no textChanged, and the slider keeps SliderValue.
  Text1->setText(QString::fromStdString(model_.Text));
  Slider1->UpdateValue();
}

void AskInputBox(InputBoxModel& model, QWidget* owner) {
  // Each box lives on the stack for one modal run; only the model carries anything out of it.
  if (model.HasSlider) {
    InputBoxSliderFrm box(model, owner);
    platform::ui::RunModal(box);
  } else {
    InputBoxFrm box(model, owner);
    platform::ui::RunModal(box);
  }
}

}  // namespace editor::controls::ui
