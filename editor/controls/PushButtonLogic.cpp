/*
 * Mouse, key and focus input becomes looks painted through the SkinPainter, capture requests to
 * the ControlHost, and the Click and MouseHover callbacks. Input handlers change the look through
 * PaintLook, which skips a look already painted, while Resize and Update go through Layout, which
 * places the caption and paints the normal face directly. Resize has to come before mouse input,
 * because the inside test compares with a size that starts at 0 by 0. The close box shares the
 * tracking but shows one whole picture instead of a face, icon and caption.
 */
#include "editor/controls/PushButtonLogic.h"

namespace editor::controls {
namespace {

// Measuring and painting both use this one style, so the caption box fits the text drawn in it.
const LabelStyle& CaptionStyle() {
  static const LabelStyle style{FontSpec{"Arial", 9, false}, std::nullopt};
  return style;
}
constexpr Rgb kCaptionColour{224, 224, 224};

struct FacePictures {
  const SkinEntry* left;
  const SkinEntry* centre;
  const SkinEntry* right;
};

// Any look other than hover and pressed, kNoLook included, gets the normal pictures.
FacePictures Face(int look) {
  switch (look) {
    case PushButtonLogic::kHover:
      return {&ResourceFrmEntry("picButtonUpLeft"), &ResourceFrmEntry("picButtonUpCenter"),
              &ResourceFrmEntry("picButtonUpRight")};
    case PushButtonLogic::kPressed:
      return {&ResourceFrmEntry("picButtonDownLeft"), &ResourceFrmEntry("picButtonDownCenter"),
              &ResourceFrmEntry("picButtonDownRight")};
    default:
      return {&ResourceFrmEntry("picButtonLeft"), &ResourceFrmEntry("picButtonCenter"),
              &ResourceFrmEntry("picButtonRight")};
  }
}

const SkinEntry& ClosePicture(int look) {
  switch (look) {
    case PushButtonLogic::kHover: return ResourceFrmEntry("picCloseUp");
    case PushButtonLogic::kPressed: return ResourceFrmEntry("picCloseDown");
    default: return ResourceFrmEntry("picClose");
  }
}

Rect NaturalAt(const SkinEntry& e, double x, double y) { return {x, y, e.WidthTwips(), e.HeightTwips()}; }

}  // namespace

// The close box paints itself here yet leaves paintState_ at kNoLook. The other kinds only measure
// the default caption and paint nothing until Resize, Caption or Update is called.
PushButtonLogic::PushButtonLogic(PushButtonKind kind, SkinPainter& painter, ControlHost& host)
    : kind_(kind), painter_(painter), host_(host) {
  if (kind_ == PushButtonKind::Close) {
    const SkinEntry& e = ClosePicture(kNormal);
    painter_.Show("picWinClose", &e, NaturalAt(e, 0, 0));
  } else {
    MeasureCaption();
  }
}

void PushButtonLogic::Resize(double widthTwips, double heightTwips) {
  width_ = widthTwips;
  height_ = heightTwips;
  Layout();
}

void PushButtonLogic::MeasureCaption() {
  const TextSize s = host_.MeasureText(caption_, CaptionStyle().font);
  const double tpp = host_.TwipsPerPixel();
  // The host measures in pixels and the layout works in twips: at 15 twips per pixel, a text 40
  // pixels wide gives a box of 600.
  caption_box_.w = s.width * tpp;
  caption_box_.h = s.height * tpp;
}

void PushButtonLogic::ShowCaption() {
  painter_.Label("lblCaption", caption_, caption_box_, kCaptionColour, CaptionStyle());
}

void PushButtonLogic::Caption(const std::string& text) {
  caption_ = text;
  if (kind_ == PushButtonKind::Close) return;
  MeasureCaption();
  ShowCaption();
}

void PushButtonLogic::Update(const std::string& caption) {
  caption_ = caption;
  if (kind_ == PushButtonKind::Close) return;
  MeasureCaption();
  Layout();
}

void PushButtonLogic::Update(const std::string& caption, const SkinEntry* normal, const SkinEntry* up,
                             const SkinEntry* down) {
  caption_ = caption;
  if (kind_ == PushButtonKind::Close) return;
  icons_[kNormal] = normal;
  icons_[kHover] = up;
  icons_[kPressed] = down;
  // Without a normal picture the icon box keeps its earlier size. The size must be set before
  // Layout, which starts the caption after the icon's width.
  if (normal) {
    icon_box_.w = normal->WidthTwips();
    icon_box_.h = normal->HeightTwips();
  }
  painter_.Show("picImg", normal, icon_box_);
  MeasureCaption();
  Layout();
}

// The caption's size must already be measured. Both Update overloads do that first, and Resize
// reuses the last measurement. In a control 390 twips high, a caption 210 high is put at y 90.
void PushButtonLogic::Layout() {
  if (kind_ == PushButtonKind::Close) return;  // the close picture keeps its place; nothing painted
  if (kind_ == PushButtonKind::Text)
    caption_box_.x = (width_ - caption_box_.w) / 2;
  else
    caption_box_.x = icon_box_.w + 5 * host_.TwipsPerPixel();
  caption_box_.y = (height_ - caption_box_.h) / 2;
  ShowCaption();
  PaintFace(kNormal);
}

void PushButtonLogic::PaintFace(int look) {
  const FacePictures f = Face(look);
  // The tile step is always the normal centre picture's width, in whole twips.
  const int step = static_cast<int>(ResourceFrmEntry("picButtonCenter").WidthTwips());
  // A step of zero would keep the tiling loop below from ending.
  if (step <= 0) return;
  // Tiles start while x is inside the width, so the last may run past the edge: with width 100 and
  // step 45 they start at 0, 45 and 90. The end pieces are drawn afterwards to lie on top.
  for (double x = 0; x < width_; x += step) painter_.Draw(*f.centre, {x, 0, f.centre->WidthTwips(), height_});
  painter_.Draw(*f.left, {0, 0, f.left->WidthTwips(), height_});
  // The right piece is placed by the centre's step, which works because the skin table gives all
  // the face pictures one size.
  painter_.Draw(*f.right, {width_ - step, 0, f.right->WidthTwips(), height_});
}

void PushButtonLogic::PaintLook(int look) {
  if (paintState_ == look) return;
  paintState_ = look;
  if (kind_ == PushButtonKind::Close) {
    const SkinEntry& e = ClosePicture(look);
    painter_.Show("picWinClose", &e, NaturalAt(e, 0, 0));
    return;
  }
  PaintFace(look);
  if (kind_ == PushButtonKind::Image) {
    const SkinEntry* icon = icons_[look];
    // A look without a picture empties the area but keeps the last box size, so OverIcon still has
    // an area to test.
    if (icon) {
      icon_box_.w = icon->WidthTwips();
      icon_box_.h = icon->HeightTwips();
    }
    painter_.Show("picImg", icon, icon_box_);
  }
}

bool PushButtonLogic::Outside(double x, double y) const {
  // The edges count as inside: x equal to width_ is not outside.
  return x < 0 || x > width_ || y < 0 || y > height_;
}

// The icon is a window of its own: it sees the pointer only while the face does not hold the
// capture.
bool PushButtonLogic::OverIcon(double x, double y) const {
  return kind_ == PushButtonKind::Image && !isTracking_ && icon_box_.Contains(x, y);
}

void PushButtonLogic::MouseMove(double x, double y) {
  // This test comes first, so a pointer entering over the icon raises MouseHover without taking
  // the capture or changing the look. Once the face is tracking, OverIcon is false and the same
  // spot is handled as part of the face.
  if (OverIcon(x, y)) {
    if (MouseHover) MouseHover();
    return;
  }
  if (Outside(x, y)) {
    PaintLook(kNormal);
    host_.ReleaseMouse();
    isTracking_ = false;
  } else if (isTracking_) {
    if (kind_ != PushButtonKind::Close && MouseHover) MouseHover();
    PaintLook(kHover);
  } else {
    host_.CaptureMouse();
    isTracking_ = true;
  }
}

void PushButtonLogic::MouseDown(MouseButton button, double x, double y) {
  if (OverIcon(x, y)) return;
  // The buttons are kept as a bit mask, so each MouseButton value needs a bit of its own.
  if (kind_ == PushButtonKind::Close) pressedButtons_ |= static_cast<int>(button);
  PaintLook(kPressed);
}

void PushButtonLogic::MouseUp(MouseButton button, double x, double y) {
  if (OverIcon(x, y)) return;
  if (kind_ == PushButtonKind::Close) {
    const bool wasPressed = (pressedButtons_ & static_cast<int>(button)) != 0;
    pressedButtons_ &= ~static_cast<int>(button);
    host_.ReleaseMouse();
    isTracking_ = false;
    PaintLook(kHover);
    // The close box clicks only when the same button went down on it, is not the middle one and is
    // released inside. The pressed bit is read before it is cleared above, and Click runs last,
    // after tracking has ended.
    if (wasPressed && button != MouseButton::Middle && !Outside(x, y) && Click) Click();
    return;
  }
  // The caption label is windowless: a release over it reaches the label, any other the face.
  PaintLook(caption_box_.Contains(x, y) ? kHover : kNormal);
  host_.ReleaseMouse();
  isTracking_ = false;
  // The text and image buttons need no matching press here, as pressedButtons_ is kept for the
  // close box alone.
  if (Click) Click();
}

void PushButtonLogic::KeyDown(int keyCode) {
  if (kind_ == PushButtonKind::Close || keyCode != kKeyEnter) return;
  if (Click) Click();
}

// Focus and pointer share paintState_, so a pointer moving outside also removes the hover look
// that focus gave.
void PushButtonLogic::FocusIn() {
  if (kind_ != PushButtonKind::Close) PaintLook(kHover);
}

void PushButtonLogic::FocusOut() {
  if (kind_ != PushButtonKind::Close) PaintLook(kNormal);
}

}  // namespace editor::controls
