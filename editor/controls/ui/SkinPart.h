#pragma once
#include <functional>
#include <string_view>

#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::controls::ui {

// One part of a composite skinned control (a list surface, a scroll strip, a closed box): a
// surface of its own with its own mouse capture, whose input goes to the owner's handlers.
class SkinPart : public SkinnedWidget {
  Q_OBJECT
 public:
  SkinPart(Units units, QWidget* parent) : SkinnedWidget(units, parent) {}

  std::function<void(double x, double y)> Moved;
  std::function<void(MouseButton b, double x, double y)> Pressed;
  std::function<void(MouseButton b, double x, double y)> Released;
  std::function<void()> Resized;  // the part took a new size

  // Places the part at Box (twips of the owner) and shows or hides it.
  void PlaceTwips(const Rect& box, bool visible);
  // Lays the part out now if its size changed (Qt tells hidden widgets late).
  void Settle() { EnsureLaidOut(); }
  // Drops every handler: the owner calls it before its logic goes.
  virtual void Detach() {
    Moved = nullptr;
    Pressed = nullptr;
    Released = nullptr;
    Resized = nullptr;
  }

 protected:
  void LayOut() override {
    if (Resized) Resized();
  }
  void OnMouseMove(double x, double y) override {
    if (Moved) Moved(x, y);
  }
  void OnMouseDown(MouseButton b, double x, double y) override {
    if (Pressed) Pressed(b, x, y);
  }
  void OnMouseUp(MouseButton b, double x, double y) override {
    if (Released) Released(b, x, y);
  }
};

// The part of Owner named Name among Parts, for a PlacePart callback.
struct NamedPart {
  std::string_view name;
  SkinPart* part;
};
void PlaceNamedPart(std::initializer_list<NamedPart> parts, std::string_view name, const Rect& box, bool visible);

// A scroll strip: arrows at both ends (a press and a release on one is a click), the thumb
// between them. Positions along the strip in twips.
class ScrollStrip : public SkinPart {
  Q_OBJECT
 public:
  ScrollStrip(bool vertical, double arrowLength, QWidget* parent);
  std::function<void(int direction)> ArrowClicked;  // −1 start arrow, +1 end arrow
  std::function<void(double pos)> ThumbPressed;
  std::function<void(double pos)> ThumbMoved;
  std::function<void()> ThumbReleased;
  void Detach() override {
    ArrowClicked = nullptr;
    ThumbPressed = nullptr;
    ThumbMoved = nullptr;
    ThumbReleased = nullptr;
  }

 private:
  int ArrowAt(double x, double y) const;
  bool vertical_;
  double arrow_;
  int pressedArrow_ = 0;
};

}  // namespace editor::controls::ui
