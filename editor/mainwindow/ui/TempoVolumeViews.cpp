/*
 * Draws the tempo slider, its reset button, the gear buttons, the speaker and the volume slider
 * from catalogue pictures, and passes the mouse to two models that hold the state. The base class
 * turns left presses and releases into Pressed and Clicked, while both sliders override the mouse
 * handlers to follow drags. Pictures change only when a Redraw runs. The volume controls emit
 * VolumeChanged after the model has been told, and the signal carries no value.
 */
#include "editor/mainwindow/ui/TempoVolumeViews.h"

#include <cmath>

#include "editor/controls/SkinCatalog.h"
#include "editor/mainwindow/TempoSliderModel.h"
#include "editor/mainwindow/VolumeModel.h"

namespace editor::mainwindow::ui {

using editor::controls::FindSkin;
using editor::controls::MouseButton;
using editor::controls::SkinEntry;

namespace {

const SkinEntry& Picture(const std::string& name) { return FindSkin("Menuresfrm", name); }

void SizeTo(QWidget* w, const char* picture) {
  const SkinEntry& e = Picture(picture);
  w->resize(e.widthPx, e.heightPx);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PanelPicture::PanelPicture(const char* name, QWidget* parent) : SkinnedWidget(Units::Twips, parent) {
  setObjectName(name);
  setMouseTracking(true);
}

// Only a clearing draw records its name, so pictures laid on top leave showing_ at the
// background's name.
void PanelPicture::Draw(const std::string& name, double left, double top, bool clear) {
  EnsureLaidOut();
  if (clear) Surface().Clear();
  const SkinEntry& e = Picture(name);
  Surface().Draw(e, {left, top, e.WidthTwips(), e.HeightTwips()});
  Surface().Refresh();
  if (clear) showing_ = name;
}

// While the mouse is captured, positions outside the control can arrive too; they are no hover.
void PanelPicture::OnMouseMove(double x, double y) {
  if (Inside(x, y)) Hovered();
}

void PanelPicture::OnMouseDown(MouseButton b, double, double) {
  if (b != MouseButton::Left) return;
  CaptureMouse();
  Pressed();
}

// Dragging off before the release cancels the click. The capture is given up first, so Clicked
// runs with the mouse free.
void PanelPicture::OnMouseUp(MouseButton b, double x, double y) {
  if (b != MouseButton::Left) return;
  ReleaseMouse();
  if (Inside(x, y)) Clicked();
}

// --- Tempo slider ---------------------------------------------------------------------------------

TempoSliderView::TempoSliderView(TempoSliderModel& model, QWidget* parent)
    : PanelPicture("picTempoBG", parent), model_(model) {
  SizeTo(this, "picTempoBG");
  const SkinEntry& bg = Picture("picTempoBG");
  const SkinEntry& cur1 = Picture("picTempoCur1");
  const SkinEntry& cur2 = Picture("picTempoCur2");
  // The model gets the sizes before its scale is read below and before any pointer is placed.
  model_.SetPictureSizes(bg.WidthTwips(), bg.HeightTwips(), cur1.WidthTwips(), cur1.HeightTwips(), cur2.WidthTwips(),
                         cur2.HeightTwips());
  reset_ = new TempoResetButton(model_, this);
  // At the scale's middle, where 100 % lies, between the two rows.
  const SkinEntry& r = Picture("picTempoReset");
  // Work is in twips, but move() wants pixels. With a scale from 300 and 2400 wide, the centre is
  // 1500; a picture 300 wide then starts at 1350, which is pixel 90 at 15 twips per pixel.
  const double centre = model_.TempoScaleLeft + model_.TempoScaleWidth / 2.0;
  reset_->move(static_cast<int>(std::lround((centre - r.WidthTwips() / 2) / editor::controls::kSkinTwipsPerPixel)),
               (bg.heightPx - r.heightPx) / 2);
  setToolTip("Tempo");
}

// The background must come first, because its draw clears the surface; the second pointer lies
// over the first where they meet. The reset button is a child widget with its own surface, so it
// is redrawn separately.
void TempoSliderView::Redraw() {
  Draw("picTempoBG");
  Draw("picTempoCur1", model_.PointerLeft(1), model_.PointerTop(1), false);
  Draw("picTempoCur2", model_.PointerLeft(2), model_.PointerTop(2), false);
  update();
  reset_->Redraw();
}

// Moves reach the model whether or not a button is held, and without an Inside test, so a drag can
// run past the edges. The tool tip is read afterwards to match this move.
void TempoSliderView::OnMouseMove(double x, double y) {
  model_.MouseMove(x, y);
  setToolTip(Q(model_.SliderToolTip));
}

void TempoSliderView::OnMouseDown(MouseButton b, double x, double y) {
  if (b != MouseButton::Left) return;
  CaptureMouse();
  model_.MouseDown(x, y);
}

void TempoSliderView::OnMouseUp(MouseButton b, double, double) {
  if (b != MouseButton::Left) return;
  ReleaseMouse();
  model_.MouseUp();
}

TempoResetButton::TempoResetButton(TempoSliderModel& model, QWidget* parent)
    : PanelPicture("picTempoReset", parent), model_(model) {
  SizeTo(this, "picTempoReset");
}

void TempoResetButton::Redraw() { Draw(model_.ResetPicture); }

// The handlers here only tell the model; a changed ResetPicture shows at the next Redraw.
void TempoResetButton::Hovered() {
  model_.ResetMouseMove();
  setToolTip(Q(model_.ResetToolTip));
}

void TempoResetButton::Pressed() { model_.ResetMouseDown(); }
void TempoResetButton::Clicked() { model_.ResetClick(); }

// --- Gears ------------------------------------------------------------------------------------------

GearButton::GearButton(int gear, TempoSliderModel& model, QWidget* parent)
    : PanelPicture(gear == 0 ? "picNormalGear" : gear == 1 ? "picChangeGear" : "picFineGear", parent),
      gear_(gear),
      model_(model) {
  // All gears take the size of the normal gear's picture, and the tool tip is read just once,
  // here.
  SizeTo(this, "picNormalGear");
  setToolTip(Q(model_.GearToolTip[static_cast<size_t>(gear)]));
}

// The model's number becomes part of the picture name: ChangeGearPicture 2 draws
// "picChangeGear(2)".
void GearButton::Redraw() {
  if (gear_ == 0) Draw("picNormalGear");
  else if (gear_ == 1) Draw("picChangeGear(" + std::to_string(model_.ChangeGearPicture) + ")");
  else Draw("picFineGear(" + std::to_string(model_.FineGearPicture) + ")");
}

void GearButton::Hovered() { model_.GearMouseMove(gear_); }

void GearButton::Clicked() {
  if (gear_ == 0) model_.NormalGearClick();
  else if (gear_ == 1) model_.ChangeGearClick();
  else model_.FineGearClick();
}

// --- Volume -----------------------------------------------------------------------------------------

SpeakerButton::SpeakerButton(VolumeModel& model, QWidget* parent) : PanelPicture("picVolSpeaker", parent), model_(model) {
  SizeTo(this, "picVolSpeaker1");
}

// The volume is remembered so that a new layout can draw the same picture again; until the first
// call it is 0.
void SpeakerButton::Redraw(int32_t vol) {
  drawn_ = vol;
  Draw(VolumeModel::SpeakerPicture(vol));
}

void SpeakerButton::Clicked() {
  model_.SpeakerClick();
  emit VolumeChanged();
}

VolumeSlider::VolumeSlider(VolumeModel& model, QWidget* parent) : PanelPicture("picVolume", parent), model_(model) {
  // 2160 × 240 twips, as the panel places it.
  resize(144, 16);
  // A starting width for the model, 144 pixels at 15 twips each; LayOut replaces it with the real
  // one.
  model_.SliderWidth = 2160;
  model_.KnobWidth = Picture("picVolumeCur").WidthTwips();
  setToolTip("Volume");
}

// The width has to be updated before Redraw asks the model for the knob's place.
void VolumeSlider::LayOut() {
  model_.SliderWidth = WidthTwips();
  Redraw(drawn_);
}

void VolumeSlider::Redraw(int32_t vol) {
  drawn_ = vol;
  EnsureLaidOut();
  Surface().Clear();
  const double knob = model_.KnobLeft(vol);
  const SkinEntry& tile = Picture("picVolCenter");
  const SkinEntry& left = Picture("picVolLeft");
  // Fills from the left cap's end up to the knob. With a cap of 60, tiles of 30 and the knob at
  // 100, tiles start at 60 and 90; the last reaches 120, and the knob, drawn last, goes over the
  // overlap. A knob within the cap's width gets no tiles. The tile's width must be above zero for
  // the loop to end.
  for (double x = left.WidthTwips(); x < knob; x += tile.WidthTwips())
    Surface().Draw(tile, {x, 0, tile.WidthTwips(), tile.HeightTwips()});
  Surface().Draw(left, {0, 0, left.WidthTwips(), left.HeightTwips()});
  const SkinEntry& cur = Picture("picVolumeCur");
  Surface().Draw(cur, {knob, 0, cur.WidthTwips(), cur.HeightTwips()});
  Surface().Refresh();
  // Set by hand because this method draws on the surface directly and bypasses Draw.
  showing_ = "picVolumeCur";
}

// Plain hovering changes nothing; only a drag begun by MouseDown moves the volume.
void VolumeSlider::OnMouseMove(double x, double) {
  setToolTip("Volume");
  if (!model_.IsVolDown) return;
  model_.MouseMove(x);
  emit VolumeChanged();
}

// The press itself already sets the volume, so a click without a drag is enough.
void VolumeSlider::OnMouseDown(MouseButton b, double x, double) {
  if (b != MouseButton::Left) return;
  CaptureMouse();
  model_.MouseDown(x);
  emit VolumeChanged();
}

// No signal here: the press and each drag step have already sent theirs.
void VolumeSlider::OnMouseUp(MouseButton b, double, double) {
  if (b != MouseButton::Left) return;
  ReleaseMouse();
  model_.MouseUp();
}

}  // namespace editor::mainwindow::ui
