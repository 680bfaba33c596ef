/*
 * Draws the recording window's picture buttons, level bars and arrow strips and turns raw mouse
 * events into callbacks. Pictures and pointers are looked up by name in the skin store, so a
 * change of look is a change of name. The strips hold drag and look state but not the arrow's
 * place, which they ask of their owner at each paint. A drag therefore reports the pointer, the
 * owner changes its own value, and the next paint shows the result.
 */
#include "editor/recording/ui/RecordingWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "editor/controls/skins/SkinStore.h"

namespace editor::recording::ui {

using editor::controls::skins::ResourceFrm;

PictureButton::PictureButton(QWidget* parent, const QString& name, int leftPx, int topPx, FaceFn face)
    : QWidget(parent), face_(std::move(face)) {
  setObjectName(name);
  const QImage& first = ResourceFrm().Picture(name.toStdString());
  setGeometry(leftPx, topPx, first.width(), first.height());
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  // This calls the Face function at once, so it must already work while the window is being built.
  PaintButtonState(Look::Normal);
}

// Only the codes are compared, so a new picture under the code already shown is ignored. The first
// face needs a code other than 0, the starting value, or nothing is loaded.
void PictureButton::Paint(int code, std::string_view name) {
  if (code == code_ && code != 4) return;
  code_ = code;
  picture_ = std::string(name);
  image_ = ResourceFrm().Picture(name);
  ++assignments_;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  PaintButtonState(Look::Pressed);
}

// The hover face appears from the second move inside, and not while the left button is held.
// Dragging out shows the normal face but leaves pressed_ set, so coming back and letting go inside
// still counts as a click.
void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  if (inside && !hover_) {
    hover_ = true;  // the first move inside only takes hold
  } else if (inside) {
    if (!pressed_) PaintButtonState(Look::Hover);
  } else {
    hover_ = false;
    PaintButtonState(Look::Normal);
  }
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // Must be worked out before pressed_ is cleared. OnClick runs last, once the flags and the face
  // are settled.
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  hover_ = false;
  PaintButtonState(releaseShowsNormal ? Look::Normal : Look::Hover);
  if (click && OnClick) OnClick();
}

void PictureButton::leaveEvent(QEvent*) {
  if (pressed_) return;
  hover_ = false;
  PaintButtonState(Look::Normal);
}

LevelBar::LevelBar(QWidget* parent, const QString& name, int leftPx, int topPx) : QWidget(parent) {
  setObjectName(name);
  setGeometry(leftPx, topPx, 19, 164);
}

void LevelBar::Show(float level, bool recording) {
  const int h = height();
  // With the height of 164, level 1 gives row 0, 0.5 gives 81 and 0 gives 162, so silence still
  // shows the two bottom rows. Levels outside 0 to 1 are clamped.
  top_ = static_cast<int>(std::nearbyint(h - 2 - (h - 2) * std::clamp(level, 0.0f, 1.0f)));
  on_ = true;
  recording_ = recording;
  update();
}

void LevelBar::Clear() {
  on_ = false;
  update();
}

void LevelBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(16, 16, 18));
  if (!on_) return;
  const QImage& bar = ResourceFrm().Picture(recording_ ? "piclvlGreen" : "piclvlBlue");
  // Source and target start at the same row, so the bitmap stays in place and the level only
  // uncovers more or less of it.
  p.drawImage(QPoint(0, top_), bar, QRect(0, top_, bar.width(), bar.height() - top_));
}

ArrowStrip::ArrowStrip(QWidget* parent, const QString& name, QRect place, bool vertical, std::string background,
                       std::string arrow)
    : QWidget(parent), vertical_(vertical), background_(std::move(background)), arrow_(std::move(arrow)) {
  setObjectName(name);
  setGeometry(place);
  setMouseTracking(true);
}

bool ArrowStrip::OnArrow(const QPointF& p) const {
  const QImage& a = ResourceFrm().Picture(arrow_);
  // Both ends are exclusive: an arrow 8 pixels long at 10 is hit above 10 and below 18. Without a
  // Position callback the arrow counts as standing at 0.
  const double at = Along(p), from = Position ? Position() : 0;
  return at > from && at < from + (vertical_ ? a.height() : a.width());
}

void ArrowStrip::SetLook(const char* look) {
  if (look_ == look) return;
  look_ = look;
  update();
}

void ArrowStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, ResourceFrm().Picture(background_));
  const int at = Position ? Position() : 0;
  p.drawImage(vertical_ ? QPoint(0, at) : QPoint(at, 0), ResourceFrm().Picture(ArrowPicture()));
}

void ArrowStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF p = event->position();
  if (!OnArrow(p)) {
    if (PressedOff) PressedOff(Along(p));
    update();
    return;
  }
  dragging_ = true;
  // The offset inside the arrow: a press at 57 on an arrow at 50 gives 7, so at minus grab is the
  // arrow's edge again and it does not jump.
  grab_ = std::nearbyint(Along(p) - (Position ? Position() : 0));
  setCursor(ResourceFrm().Pointer("picSilenceHorzAr"));
  look_ = "Down";
  if (Moved) Moved(Along(p), grab_);
  update();
}

void ArrowStrip::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  // Leaving the strip ends the drag, and coming back with the button still held does not resume
  // it.
  if (!rect().contains(p.toPoint())) {
    dragging_ = false;
    SetLook("");
    return;
  }
  setToolTip(QString());
  if (dragging_) {
    if (Moved) Moved(Along(p), grab_);
    // Set directly because SetLook skips the repaint when the look is unchanged, while the arrow
    // has moved.
    look_ = "Down";
    update();
  } else if (OnArrow(p)) {
    SetLook("Up");
  } else {
    SetLook("");
    setCursor(ResourceFrm().Pointer("picSilenceThresHorzBG"));
  }
}

void ArrowStrip::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
  setCursor(ResourceFrm().Pointer("picSilenceThresHorzBG"));
  SetLook("");
}

void ArrowStrip::leaveEvent(QEvent*) {
  if (!dragging_) SetLook("");
}

VolumeStrip::VolumeStrip(QWidget* parent, QRect place) : QWidget(parent) {
  setObjectName("picVolume");
  setGeometry(place);
}

void VolumeStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& tile = ResourceFrm().Picture("picVolumeCenter");
  const QImage& foot = ResourceFrm().Picture("picVolumeBottom");
  const QImage& arrow = ResourceFrm().Picture("picVolumeArrow");
  const int y = static_cast<int>(std::nearbyint((ArrowTopTwips ? ArrowTopTwips() : 0) / 15.0));
  // Twips become pixels at 15 to one, so 300 is row 20. The minimum step of 1 keeps the loop from
  // running forever on a tile with no height. The arrow is painted last, over the tiles and the
  // foot.
  for (int top = y; top < height(); top += std::max(1, tile.height())) p.drawImage(0, top, tile);
  p.drawImage(0, height() - foot.height(), foot);
  p.drawImage(0, y, arrow);
}

void VolumeStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  setCursor(ResourceFrm().Pointer("picSilenceHorzAr"));
  if (Picked) Picked(event->position().y() * 15.0);
}

void VolumeStrip::mouseMoveEvent(QMouseEvent* event) {
  // A drag can go beyond the strip, so Y may be negative or larger than its height; the receiver
  // has to limit it.
  if (dragging_ && Picked) Picked(event->position().y() * 15.0);
}

void VolumeStrip::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
  unsetCursor();
}

}  // namespace editor::recording::ui
