/*
 * Connects a control's logic to Qt: captured mouse input is converted to surface units and passed
 * to the virtual handlers, and painting replays the drawing surface. Layout is driven by size
 * alone. EnsureLaidOut compares the current size with laidOut_, and both resize events and members
 * that paint go through it.
 */
#include "editor/controls/ui/SkinnedWidget.h"

#include <QFontMetricsF>
#include <QPainter>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/MouseCapture.h"

namespace editor::controls::ui {

using namespace editor::controls::skins;

SkinnedWidget::SkinnedWidget(Units units, QWidget* parent)
    : QWidget(parent), surface_(this, 1.0) {
  if (units == Units::Twips) surface_.SetUnitsPerPixel(TwipsPerPixel());
  // Qt no longer clears the background before a paint, so the surface has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  new platform::ui::CapturedMouse(
      this, {[this](QPointF p) { OnMouseMove(ToUnits(p.x()), ToUnits(p.y())); },
             [this](Qt::MouseButton b, QPointF p) {
               if (auto m = ButtonOf(b)) OnMouseDown(*m, ToUnits(p.x()), ToUnits(p.y()));
             },
             [this](Qt::MouseButton b, QPointF p) {
               if (auto m = ButtonOf(b)) OnMouseUp(*m, ToUnits(p.x()), ToUnits(p.y()));
             }});
}

// Buttons other than left, right and middle give no value, and their presses and releases are
// dropped.
std::optional<MouseButton> SkinnedWidget::ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

void SkinnedWidget::CaptureMouse() { platform::ui::SetCapture(this); }
void SkinnedWidget::ReleaseMouse() { platform::ui::ReleaseCapture(); }

TextSize SkinnedWidget::MeasureText(const std::string& text, const FontSpec& font) const {
  const QFontMetricsF m(SkinFont(font), const_cast<SkinnedWidget*>(this));
  return {m.horizontalAdvance(QString::fromStdString(text)), m.height()};
}

double SkinnedWidget::TwipsPerPixel() const {
  const int dpi = logicalDpiX();
  // At 96 dots per inch this is 1440 / 96 = 15 twips per pixel.
  return dpi > 0 ? 1440.0 / dpi : kSkinTwipsPerPixel;
}

void SkinnedWidget::SetPointer(const SkinEntry& entry) { setCursor(StoreNamed(entry.store).Pointer(entry)); }

void SkinnedWidget::resizeEvent(QResizeEvent*) { EnsureLaidOut(); }

void SkinnedWidget::EnsureLaidOut() {
  if (size() == laidOut_) return;
  // Recorded before LayOut runs, so a nested call from there returns at once instead of recursing.
  // The initial size of -1 by -1 makes the first call lay out.
  laidOut_ = size();
  surface_.Resize(size());
  LayOut();
}

void SkinnedWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  surface_.Render(p);
  if ((dimmedWhenDisabled_ && !isEnabled()) || dimmedLook_) p.fillRect(rect(), QColor(65, 65, 65, 110));
}

}  // namespace editor::controls::ui
