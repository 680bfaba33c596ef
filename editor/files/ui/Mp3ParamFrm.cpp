/*
 * Lets the user pick a bit rate and a stereo mode for MP3 compression, with all values held by a
 * bound model. The strip turns mouse events into model calls and then emits Moved, on which the
 * dialog shows the label, the list row and the thumb again. Bind has to come before the dialog is
 * of use: without a model, the strip ignores the mouse and the buttons at most hide the window.
 * The install function at the end registers a service that makes a new dialog for each showing.
 */
#include "editor/files/ui/Mp3ParamFrm.h"

#include <QCloseEvent>
#include <QPainter>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/MouseCapture.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::files::ui {
namespace {

using editor::controls::FontSpec;
using editor::controls::skins::ResourceFrm;
using editor::controls::skins::SkinFont;
using editor::controls::skins::StoreNamed;

// The strip's place in the dialog in pixels; the bit-rate value and the quality labels are laid
// out from it.
constexpr int kStripLeft = 60, kStripTop = 76;

}  // namespace

BitRateStrip::BitRateStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("picSlider");
  const QImage& strip = StoreNamed("Mp3ParamFrm").Picture("picSlider");
  setFixedSize(strip.size());
  new platform::ui::CapturedMouse(this, {
      [this](QPointF pos) {
        if (!model_) return;
        const bool inside = rect().contains(pos.toPoint());
        // Capture is taken as soon as the pointer enters, so that the move which leaves the strip
        // still arrives here and StripMouseLeave can be called.
        if (inside && platform::ui::GetCapture() != this) platform::ui::SetCapture(this);
        // While the button is held, leaving the strip does not end the drag. The model then
        // receives x positions below 0 or beyond the strip's width.
        if (!inside && !held_) {
          platform::ui::ReleaseCapture();
          model_->StripMouseLeave();
        } else {
          model_->StripMouseMove(pos.x(), held_);
        }
        Refresh();
      },
      [this](Qt::MouseButton button, QPointF pos) {
        if (!model_ || button != Qt::LeftButton) return;
        held_ = true;
        platform::ui::SetCapture(this);
        model_->StripMouseDown(pos.x());
        Refresh();
      },
      [this](Qt::MouseButton button, QPointF) {
        if (!model_ || button != Qt::LeftButton) return;
        held_ = false;
        // Capture is dropped even when the pointer is still over the strip; the next move inside
        // takes it again.
        platform::ui::ReleaseCapture();
        model_->StripMouseUp();
        Refresh();
      },
  });
}

// Null is accepted: the strip is then drawn without a thumb.
void BitRateStrip::Bind(Mp3ParamModel* model) {
  model_ = model;
  if (model_) setCursor(ResourceFrm().Pointer(model_->pointerPicture));
  update();
}

// Needs a bound model; the mouse handlers check for one before they get here.
void BitRateStrip::Refresh() {
  setCursor(ResourceFrm().Pointer(model_->pointerPicture));
  update();
  emit Moved();
}

void BitRateStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, StoreNamed("Mp3ParamFrm").Picture("picSlider"));
  if (!model_) return;
  const QImage& thumb = ResourceFrm().Picture(model_->thumbPicture);
  // Centres the thumb vertically. A strip 20 pixels high with a thumb of 11 gives a top of 4.5,
  // which QPointF keeps as a fraction.
  p.drawImage(QPointF(model_->ThumbLeft(), (height() - thumb.height()) / 2.0), thumb);
}

Mp3ParamFrm::Mp3ParamFrm(QWidget* parent) : SkinnedDialog(frameOk_, "Mp3ParamFrm", parent) {
  SetCaption(Mp3ParamModel::kCaption);
  TitleLbl = lblCaption;
  TitleLbl->move(12, 5);

  Label1 = NewLabel("Bit Rate", 20, 44, 9, true, "rgb(204, 204, 204)");
  BitRateLbl = NewLabel("", kStripLeft + 220, 44, 9, true, "rgb(255, 153, 51)");
  BitRateLbl->setObjectName("BitRateLbl");
  // The text changes with the bit rate, so the width is fixed and the right edge stays at 60 + 220
  // + 70 = 350.
  BitRateLbl->setFixedWidth(70);
  BitRateLbl->setAlignment(Qt::AlignRight);
  picSlider = new BitRateStrip(this);
  picSlider->move(kStripLeft, kStripTop);
  PoorLbl = NewLabel("Poor Quality Smaller Size", kStripLeft - 6, kStripTop + 26, 8, false, "rgb(192, 192, 192)");
  BestLbl = NewLabel("Best Quality Larger Size", 0, kStripTop + 26, 8, false, "rgb(192, 192, 192)");
  // The label's width is known only once it has been made, so it is created at 0 and then moved.
  // Its right edge ends 6 pixels past the strip, mirroring the 6 pixels by which the left label
  // starts before it.
  BestLbl->move(kStripLeft + picSlider->width() + 6 - BestLbl->width(), kStripTop + 26);

  Label2 = NewLabel("Stereo Mode", 20, 132, 9, true, "rgb(204, 204, 204)");
  ListBox1 = new editor::controls::ui::ListBox(this);
  ListBox1->setObjectName("ListBox1");
  // The first caption's font, not bold: applied when the list is shown.
  ListBox1->isFontChange = true;
  ListBox1->fontNameU = "Arial";
  ListBox1->fontSizeU = 9;
  ListBox1->IsFontBold = false;
  ListBox1->setGeometry(20, 152, 220, 92);

  AddButtonColumn("och", width() - 120, 152);

  // ShowModel only calls update on the strip, which does not emit Moved, so this connection cannot
  // loop.
  connect(picSlider, &BitRateStrip::Moved, this, &Mp3ParamFrm::ShowModel);
  connect(ListBox1, &editor::controls::ui::ListBox::MouseClick, this, [this] {
    if (model_) model_->ListClick(ListBox1->SelectIndex);  // a press below the rows is ignored
    // Sets the selection back to the model's stereoRow, so the list shows what the model holds,
    // not merely what was pressed.
    ShowModel();
  });
  EnterAnswersOk = false;  // only the OK button answers OK
  RaiseFrame();
}

void Mp3ParamFrm::OkBtnClick() {
  if (model_) model_->OkBtnClick();
  hide();
}

void Mp3ParamFrm::CancelBtnClick() {
  if (model_) model_->CancelBtnClick();
  hide();
}

void Mp3ParamFrm::closeEvent(QCloseEvent* event) {
  if (model_) model_->CancelBtnClick();
  SkinnedDialog::closeEvent(event);
}

void Mp3ParamFrm::HelpBtnClick() {
  if (model_) model_->HelpBtnClick();
}

QLabel* Mp3ParamFrm::NewLabel(const QString& text, int x, int y, double points, bool bold, const char* colour) {
  auto* l = new QLabel(text, this);
  l->setFont(SkinFont(FontSpec{"Arial", points, bold}));
  l->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
  l->move(x, y);
  l->adjustSize();
  return l;
}

// The model is kept by pointer and must outlive its use here. A hidden dialog is activated later
// by showEvent; a visible one gets no such event, so the same steps run at once.
void Mp3ParamFrm::Bind(Mp3ParamModel& model) {
  model_ = &model;
  picSlider->Bind(model_);
  if (isVisible()) {
    model_->FormActivate();
    ShowModel();
  }
}

void Mp3ParamFrm::ShowModel() {
  if (!model_) return;
  BitRateLbl->setText(QString::fromStdString(model_->BitRateLbl));
  // The rows are added on the first showing only; later calls just move the selection.
  if (ListBox1->ItemCount == 0) {
    for (const std::string& row : Mp3ParamModel::StereoModes()) ListBox1->Add(QString::fromStdString(row));
  }
  ListBox1->SelectIndex = static_cast<int16_t>(model_->stereoRow);
  if (ListBox1->isVisible()) ListBox1->Update();
  picSlider->update();
}

void Mp3ParamFrm::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  // FormActivate runs before ShowModel so that any change it makes to the model is shown.
  if (model_) model_->FormActivate();
  ShowModel();
  btnOk->setFocus();
}


namespace {

class QtMp3ParamDialog final : public Mp3ParamDialog {
 public:
  void ShowModal(Mp3ParamModel& model) override {
    Mp3ParamFrm dialog(platform::ui::OwnerWindow());
    dialog.Bind(model);
    // Without an owner window the dialog is left where it is.
    if (QWidget* owner = dialog.parentWidget()) {
      dialog.move(owner->frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    platform::ui::RunModal(dialog);
  }
};

}  // namespace

void InstallMp3ParamDialog() { Mp3ParamDialogs::Install(std::make_unique<QtMp3ParamDialog>()); }

}  // namespace editor::files::ui
