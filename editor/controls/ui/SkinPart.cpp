/*
 * Places the parts of composite controls and turns raw mouse input on a scroll strip into arrow
 * clicks and thumb drags. ScrollStrip fills the Pressed, Moved and Released slots of its base,
 * decides at the press whether an arrow was hit, and keeps that decision in pressedArrow_ until
 * the release.
 */
#include "editor/controls/ui/SkinPart.h"

#include <cmath>

namespace editor::controls::ui {

void SkinPart::PlaceTwips(const Rect& box, bool visible) {
  const double tpp = TwipsPerPixel();
  // Rounds to the nearest pixel: at 15 twips per pixel, 100 twips become 7 pixels.
  auto px = [tpp](double twips) { return static_cast<int>(std::nearbyint(twips / tpp)); };
  setGeometry(px(box.x), px(box.y), std::max(0, px(box.w)), std::max(0, px(box.h)));
  // Qt delays the resize event of a hidden widget, so the layout is brought up to date here before
  // the part is shown.
  EnsureLaidOut();
  setVisible(visible);
  if (visible) raise();
}

void PlaceNamedPart(std::initializer_list<NamedPart> parts, std::string_view name, const Rect& box, bool visible) {
  for (const NamedPart& p : parts)
    if (p.name == name) p.part->PlaceTwips(box, visible);
}

ScrollStrip::ScrollStrip(bool vertical, double arrowLength, QWidget* parent)
    : SkinPart(Units::Twips, parent), vertical_(vertical), arrow_(arrowLength) {
  Pressed = [this](MouseButton, double x, double y) {
    pressedArrow_ = ArrowAt(x, y);
    if (pressedArrow_ == 0 && ThumbPressed) ThumbPressed(vertical_ ? y : x);
  };
  Moved = [this](double x, double y) {
    if (pressedArrow_ == 0 && ThumbMoved) ThumbMoved(vertical_ ? y : x);
  };
  Released = [this](MouseButton, double x, double y) {
    // Cleared before the callbacks run, so a handler already finds the strip at rest. An arrow
    // counts as clicked only if the release lands on the arrow that was pressed.
    const int arrow = pressedArrow_;
    pressedArrow_ = 0;
    if (arrow != 0) {
      if (ArrowAt(x, y) == arrow && ArrowClicked) ArrowClicked(arrow);
    } else if (ThumbReleased) {
      ThumbReleased();
    }
  };
}

// Returns -1, 1 or 0 for start arrow, end arrow and neither. With a length of 3000 and arrows of
// 255, 0 up to just below 255 gives -1 and 2745 to 3000 gives 1. Positions off the strip give 0
// too.
int ScrollStrip::ArrowAt(double x, double y) const {
  const double pos = vertical_ ? y : x;
  const double across = vertical_ ? x : y;
  const double length = vertical_ ? ToUnits(height()) : ToUnits(width());
  const double thickness = vertical_ ? ToUnits(width()) : ToUnits(height());
  if (across < 0 || across > thickness) return 0;
  if (pos >= 0 && pos < arrow_) return -1;
  if (pos >= length - arrow_ && pos <= length) return 1;
  return 0;
}

}  // namespace editor::controls::ui
