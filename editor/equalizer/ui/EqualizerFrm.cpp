/*
 * Builds the skinned equalizer window and connects its controls to the model, the editing logic,
 * the preset list and the previews. Mouse events on the curve and the band panel go to editing_,
 * which works on the window through the EqualizerView overrides: redrawing, placing the marker,
 * showing texts, playing a band. Band count changes and presets change the model and then redraw
 * both views whole. The preset handlers set editing_.IsApplyingPreset first and end in
 * RefreshAfterPreset, which clears it. OK and Cancel tell the model, then release the preview,
 * then run the base class.
 */
#include "editor/equalizer/ui/EqualizerFrm.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/equalizer/BandSettings.h"
#include "editor/equalizer/CurveGeometry.h"
#include "editor/equalizer/PanelGeometry.h"
#include "editor/equalizer/ui/BandColumns.h"
#include "platform/help/HelpTopics.h"

namespace editor::equalizer::ui {

namespace {

using editor::controls::skins::ResourceFrm;
using editor::controls::skins::StoreNamed;

constexpr const char* kStore = "EqualizerFrm";
const QRgb kBandLine = qRgb(62, 81, 89);
const QRgb kCurve = qRgb(0, 255, 255);


// The marker over the curve view (its pure black corners left out): its presses, moves and
// releases act at the same spot of the view.
class WaveMarker : public QWidget {
 public:
  // Tracks the mouse without a button as the view does, because the marker covers part of the view
  // and would otherwise swallow hover moves there.
  WaveMarker(LayerPicture* view) : QWidget(view), view_(view) {
    const QImage& picture = StoreNamed(kStore).Picture("picWavePointer");
    marker_ = QPixmap::fromImage(picture);
    marker_.setMask(QBitmap::fromImage(picture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskInColor)));
    setFixedSize(picture.size());
    setMouseTracking(true);
    setCursor(view->cursor());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawPixmap(0, 0, marker_);
  }
  void mousePressEvent(QMouseEvent* e) override { view_->ForwardPress(X(e), Y(e)); }
  void mouseMoveEvent(QMouseEvent* e) override { view_->ForwardMove(X(e), Y(e)); }
  void mouseReleaseEvent(QMouseEvent*) override { view_->ForwardRelease(); }

 private:
  // The event position counts from the marker's corner; adding the marker's own place gives view
  // pixels. A press at 3 on a marker standing at 100 reaches the view as 103.
  double X(QMouseEvent* e) const { return e->position().x() + x(); }
  double Y(QMouseEvent* e) const { return e->position().y() + y(); }
  LayerPicture* view_;
  QPixmap marker_;
};

}  // namespace

// Creates the controls in stacking order, later ones above earlier ones, then connects them and
// fills the preset list. The curve and the sliders are not drawn here, and the button strip stays
// hidden until Activate.
EqualizerFrm::EqualizerFrm(EqualizerModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, kStore, 13500, 10500, parent),
      model_(model),
      editing_(model, *this),
      presets_(model) {
  HelpContextID = platform::help::kTopicEqualizerFrm;
  SetCaption(QStringLiteral("Equalizer"));
  lbldrag->resize(lbldrag->width() - 30, 49);

  picHelp = new HelpPicture(platform::help::kTopicEqualizerFrm, this);
  picHelp->setObjectName("picHelp");
  picHelp->move(842, 3);

  picWave = new LayerPicture(StoreNamed(kStore).Picture("picWave"), this);
  picWave->setObjectName("picWave");
  picWave->move(22, 57);
  picWave->setCursor(StoreNamed(kStore).Pointer("picWave"));
  picWave->Down = [this](double x, double y) { editing_.CurveDown(x, y); };
  picWave->Move = [this](double x, double y) { editing_.CurveMove(x, y); };
  picWave->Up = [this] { editing_.CurveUp(); };
  picWavePointer = new WaveMarker(picWave);
  picWavePointer->setObjectName("picWavePointer");
  picWavePointer->hide();

  Label2 = AddDialogLabel(this, QStringLiteral("Number Of Bands"), 48, 283, QColor(224, 224, 224), 9.75, true);
  NumericUpDown1 = new NumericUpDown(this);
  NumericUpDown1->setObjectName("NumericUpDown1");
  NumericUpDown1->move(168, 280);
  // The box accepts counts down to 0, below kMinBands; ApplyBandCountChange puts such a value
  // back.
  NumericUpDown1->min = 0;
  NumericUpDown1->max = kMaxBands;
  NumericUpDown1->val = static_cast<int16_t>(model_.BandCount());
  lblVal = AddDialogLabel(this, QString(), 424, 285, QColor(0, 255, 255), 9, false);
  lblVal->setObjectName("lblVal");

  Picture1 = new QLabel(this);
  Picture1->setPixmap(QPixmap::fromImage(StoreNamed(kStore).Picture("Picture1")));
  Picture1->setGeometry(592, 274, 256, 33);
  cmbPreset = new ComboBox(this);
  cmbPreset->setObjectName("cmbPreset");
  cmbPreset->setGeometry(600, 280, 169, 20);
  cmbPreset->IsFixedHeight = true;
  cmbPreset->HeightFix = 2400;
  picSave = new ClickPicture(StoreNamed(kStore).Picture("picSave"), this);
  picSave->setObjectName("picSave");
  picSave->move(784, 280);
  picDelete = new ClickPicture(ResourceFrm().Picture("picEQDeleteDis"), this);
  picDelete->setObjectName("picDelete");
  picDelete->move(816, 280);

  picEQPnl = new LayerPicture(StoreNamed(kStore).Picture("picEQPnl"), this);
  picEQPnl->setObjectName("picEQPnl");
  picEQPnl->move(14, 313);
  picEQPnl->Down = [this](double x, double y) { editing_.PanelDown(x, y); };
  picEQPnl->Move = [this](double x, double y) { editing_.PanelMove(x, y); };
  picEQPnl->Up = [this] { editing_.PanelUp(); };

  picBtnPnl = new QWidget(picEQPnl);
  picBtnPnl->setObjectName("picBtnPnl");
  picBtnPnl->setGeometry(16, 287, 849, 33);
  picBtnPnl->setAutoFillBackground(true);
  QPalette strip = picBtnPnl->palette();
  strip.setColor(QPalette::Window, QColor(46, 46, 46));
  picBtnPnl->setPalette(strip);
  picBtnPnl->setMouseTracking(true);
  // The strip is a plain widget without handlers of its own, so its mouse moves are watched
  // through eventFilter.
  picBtnPnl->installEventFilter(this);
  picBtnPnl->hide();
  btnPreview = new UserImgButton(picBtnPnl);
  btnPreview->setObjectName("btnPreview");
  btnPreview->setGeometry(224, 1, 113, 26);
  btnPreview->Update(QStringLiteral("Short Preview"), "picEQPreview");
  btnPreview->setVisible(!model_.PreviewButtonHidden);
  btnOk = new userButton(picBtnPnl);
  btnOk->setObjectName("btnOk");
  btnOk->setGeometry(384, 1, 81, 26);
  btnOk->Update(QStringLiteral("OK"));
  btnCancel = new userButton(picBtnPnl);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(480, 1, 81, 26);
  btnCancel->Update(QStringLiteral("Cancel"));

  lblTooltip = AddDialogLabel(this, QString(), 32, 656, QColor(2, 201, 201), 9.75, false);
  lblTooltip->setObjectName("lblTooltip");
  // The order matters: whatever is raised last lies on top, so picHelp comes after RaiseFrame.
  cmbPreset->raise();
  RaiseFrame();
  picHelp->raise();

  connect(btnOk, &userButton::Click, this, [this] { OkBtnClick(); });
  connect(btnCancel, &userButton::Click, this, [this] { CancelBtnClick(); });
  connect(btnPreview, &UserImgButton::Click, this, [this] { PreviewClicked(); });
  connect(NumericUpDown1, &NumericUpDown::ValueChanged, this, [this] { ApplyBandCountChange(); });
  connect(cmbPreset, &ComboBox::ItemChosen, this, [this] { PresetChosen(); });
  connect(picSave, &ClickPicture::Clicked, this, [this] { SaveClicked(); });
  connect(picDelete, &ClickPicture::Clicked, this, [this] { DeleteClicked(); });
  connect(btnPreview, &UserImgButton::MouseHover, this,
          [this] { SetTooltip("Plays the Short Preview of the Output"); });
  connect(cmbPreset, &ComboBox::MouseHover, this, [this] { SetTooltip("Sets the Predefined Settings."); });
  connect(NumericUpDown1, &NumericUpDown::MouseHover, this,
          [this] { SetTooltip("Splits the frequency into No. of Bands"); });
  connect(picSave, &ClickPicture::Hovered, this, [this] { SetTooltip("Saves the current Equalizer Setting."); });
  connect(picDelete, &ClickPicture::Hovered, this, [this] { SetTooltip("Deletes the Current Equalizer Setting."); });

  // ShowPresetList copies presets_.Names into the box, so the names must be filled first.
  presets_.FillPresetList();
  ShowPresetList();
  preview_.CollectPreviewPiece();
}

EqualizerFrm::~EqualizerFrm() = default;

// Redraws the curve for a window of bands: the strip is erased back to the background, then the
// band lines are drawn, then the curve over them. Another order would wipe out the curve or cut it
// with the lines.
void EqualizerFrm::RedrawCurve(int32_t start, int32_t size) {
  const float spacing = BandSpacing(model_.BandCount());
  const CurveWindow window = BuildCurveWindow(model_.Gains, spacing, start, size);
  if (window.Size < 1) return;
  const CurveStroke stroke = StrokeCurveWindow(window, spacing, model_.BandCount());
  picWave->CopyBack(stroke.EraseLeft, 0, stroke.EraseWidth, kCurveHeight);
  for (int32_t x : stroke.BandLines)
    for (int y = 0; y < kCurveHeight; ++y) picWave->SetPixel(x, y, kBandLine);
  for (auto [x, y] : stroke.Pixels) picWave->SetPixel(x, y, kCurve);
  // SetPixel changes the surface without asking for a repaint, so one update follows the whole
  // batch.
  picWave->update();
}

void EqualizerFrm::LayoutBandPanel() {
  picEQPnl->Clear();
  for (int32_t b = 1; b <= model_.BandCount(); ++b) DrawBandColumn(b, 0);
}

void EqualizerFrm::DrawBandColumn(int32_t band, int32_t state) {
  // Bands count from 1 and the vectors from 0, so band 1 reads Gains[0]; a band outside the
  // current count is ignored before it can index past the end.
  if (band < 1 || band > model_.BandCount()) return;
  DrawSliderColumn(picEQPnl->Surface, SliderPanel(model_.BandCount()), band, model_.Gains[static_cast<size_t>(band - 1)],
                   model_.BandFrequencies[static_cast<size_t>(band - 1)], state == 1);
  picEQPnl->update();
}

void EqualizerFrm::FullRedraw() {
  RedrawCurve(0, model_.BandCount());
  LayoutBandPanel();
}

void EqualizerFrm::PlaceMarker(float left, float top) {
  picWavePointer->move(RoundPixel(left), RoundPixel(top));
}

void EqualizerFrm::ShowMarker(bool visible) {
  if (picWavePointer->isVisible() != visible) picWavePointer->setVisible(visible);
}

void EqualizerFrm::SetReadout(const std::string& text) { ShowLabelText(lblVal, text); }

void EqualizerFrm::SetTooltip(const std::string& text) { ShowLabelText(lblTooltip, text); }

void EqualizerFrm::PlayBandPreview(int32_t band) { preview_.PlayBandPreview(band, model_.BandCount()); }

void EqualizerFrm::EqualizedStale() { preview_.CurveChanged(); }

void EqualizerFrm::PreviewClicked() { preview_.PlayEqualizedPreview(model_.Gains); }

// Takes the count from the box. A value outside kMinBands to kMaxBands is replaced in the box by
// the model's count, and the model's count is not set. The preview hears of the change when
// SetBandCount returns true. Either way Activate then redraws both views.
void EqualizerFrm::ApplyBandCountChange() {
  const int32_t v = NumericUpDown1->val;
  if (v < kMinBands || v > kMaxBands) {
    NumericUpDown1->val = static_cast<int16_t>(std::min(model_.BandCount(), kMaxBands));
    NumericUpDown1->Update();
  } else if (model_.SetBandCount(v)) {
    preview_.BandCountChanged();
  }
  Activate();
}

void EqualizerFrm::Activate() {
  FullRedraw();
  presets_.FillPresetList();
  ShowPresetList();
  picBtnPnl->show();
  // In a batch process the Short Preview button is hidden as well, a condition the constructor
  // does not test.
  btnPreview->setVisible(!model_.IsBatchProcess && !model_.PreviewButtonHidden);
}

void EqualizerFrm::ShowPresetList() {
  cmbPreset->Clear();
  for (const std::string& name : presets_.Names) cmbPreset->Add(QString::fromStdString(name));
  cmbPreset->SelectedIndex = static_cast<int16_t>(presets_.SelectedIndex);
  cmbPreset->updateCombo();
  ShowDeleteState();
}

void EqualizerFrm::ShowDeleteState() {
  picDelete->SetPicture(ResourceFrm().Picture(presets_.IsDeleteDisabled ? "picEQDeleteDis" : "picEQDelete"));
}

// Common ending of choosing, saving and deleting a preset. With refresh false the views and the
// count box stay as they are: just the Delete picture is brought up to date and the flag cleared.
void EqualizerFrm::RefreshAfterPreset(bool refresh) {
  ShowDeleteState();
  if (refresh) {
    NumericUpDown1->val = static_cast<int16_t>(model_.BandCount());
    NumericUpDown1->Update();
    FullRedraw();
    preview_.BandCountChanged();
  }
  // Cleared last, so the flag stays set while the count box is updated and the views are redrawn.
  editing_.IsApplyingPreset = false;
}

void EqualizerFrm::PresetChosen() {
  editing_.IsApplyingPreset = true;
  // ApplyPreset takes no argument, so the box's choice is put into the list first.
  presets_.SelectedIndex = cmbPreset->SelectedIndex;
  RefreshAfterPreset(presets_.ApplyPreset());
}

void EqualizerFrm::SaveClicked() {
  editing_.IsApplyingPreset = true;
  const bool saved = presets_.SaveNamedSet();
  // The box holds its own copy of the names, so it is refilled after a save; a save that returns
  // false leaves it as it was.
  if (saved) ShowPresetList();
  RefreshAfterPreset(saved);
}

void EqualizerFrm::DeleteClicked() {
  editing_.IsApplyingPreset = true;
  const bool deleted = presets_.DeleteNamedSet();
  if (deleted) ShowPresetList();
  RefreshAfterPreset(deleted);
}

void EqualizerFrm::OkBtnClick() {
  model_.Ok();
  preview_.Release();
  SkinnedDialog::OkBtnClick();
}

void EqualizerFrm::CancelBtnClick() {
  model_.Cancel();
  preview_.Release();
  SkinnedDialog::CancelBtnClick();
}

// Moves that reach the dialog itself clear both texts. LayerPicture and ClickPicture accept their
// own moves, so those do not arrive here and their texts stay.
void EqualizerFrm::mouseMoveEvent(QMouseEvent* event) {
  SetTooltip("");
  SetReadout("");
  SkinnedDialog::mouseMoveEvent(event);
}

bool EqualizerFrm::eventFilter(QObject* watched, QEvent* event) {
  // Clears the tooltip and lets the event go on through the base class.
  if (watched == picBtnPnl && event->type() == QEvent::MouseMove) SetTooltip("");
  return SkinnedDialog::eventFilter(watched, event);
}

}  // namespace editor::equalizer::ui
