/*
 * Turns mouse input and the `checked` and `Enabled` flags into one of seven looks, then paints
 * that look's mark picture and caption colour. The mouse handlers and the show calls meet in
 * PaintLook, which remembers the last look and repaints only on a change. Hovering relies on the
 * host's mouse capture, and isTracking_ records that it was taken. Resize supplies the width and
 * height that place both boxes and bound the hover test, so it has to come before mouse input.
 */
#include "editor/controls/TwoStateLogic.h"

#include <array>

namespace editor::controls {
namespace {

// Picture names by look 1..7.
constexpr std::array<std::string_view, 7> kCheckPictures = {
    "picCheck", "picUnCheck", "picCheckUp", "picUnCheckUp", "picCheckDown", "picUnCheckDown", "picCheckDis"};
constexpr std::array<std::string_view, 7> kOptionPictures = {
    "picOption", "picUnOption", "picOptionUp", "picUnOptionUp", "picOptionDown", "picUnOptionDown",
    "picOptionDis"};

// Caption colours by look 1..7.
constexpr std::array<Rgb, 7> kCheckColours = {{{255, 153, 51}, {190, 190, 190}, {235, 203, 167},
                                               {235, 203, 167}, {255, 153, 51}, {255, 153, 51},
                                               {102, 102, 102}}};
constexpr std::array<Rgb, 7> kOptionColours = {{{255, 153, 51}, {204, 204, 204}, {235, 203, 166},
                                                {235, 203, 166}, {235, 203, 166}, {235, 203, 166},
                                                {153, 153, 153}}};
constexpr std::array<Rgb, 7> kGuideColours = {{{255, 153, 0}, {255, 255, 255}, {255, 179, 108},
                                               {255, 179, 108}, {255, 153, 0}, {255, 153, 0},
                                               {102, 102, 102}}};

// Keeps the table lookups in range: look 0 is read as 1 and look 9 as 7, so the index stays within
// 0 to 6.
int Clamp(int look) { return look < 1 ? 1 : (look > 7 ? 7 : look); }

}  // namespace

const SkinEntry& TwoStateLogic::LookPicture(TwoStateKind kind, int look) {
  // UserGuideChkBox takes the check box pictures here, although LookColour gives it a colour table
  // of its own.
  const auto& names = kind == TwoStateKind::OptionBtn ? kOptionPictures : kCheckPictures;
  return ResourceFrmEntry(names[Clamp(look) - 1]);
}

Rgb TwoStateLogic::LookColour(TwoStateKind kind, int look) {
  switch (kind) {
    case TwoStateKind::OptionBtn: return kOptionColours[Clamp(look) - 1];
    case TwoStateKind::UserGuideChkBox: return kGuideColours[Clamp(look) - 1];
    default: return kCheckColours[Clamp(look) - 1];
  }
}

TwoStateLogic::TwoStateLogic(TwoStateKind kind, SkinPainter& painter, ControlHost& host)
    : kind_(kind), painter_(painter), host_(host) {
  // The mark box keeps its design size: 13 × 13 pixels, 11 × 11 for the option button.
  const double side = kind_ == TwoStateKind::OptionBtn ? 165 : 195;
  mark_ = {0, 0, side, side};
  style_.font = FontSpec{"Arial", 9, false};
  style_.back = kind_ == TwoStateKind::UserGuideChkBox ? Rgb{91, 114, 138} : Rgb{65, 65, 65};
  caption_colour_ = LookColour(kind_, 2);
  MeasureCaption();
}

void TwoStateLogic::MeasureCaption() {
  const TextSize s = host_.MeasureText(caption_, style_.font);
  // Text is measured in pixels and the boxes are in twips: 40 pixels at 15 twips each give 600.
  caption_box_.w = s.width * host_.TwipsPerPixel();
  caption_box_.h = s.height * host_.TwipsPerPixel();
}

void TwoStateLogic::ShowCaption() {
  painter_.Label("lblcaption", caption_, caption_box_, caption_colour_, style_);
}

void TwoStateLogic::Caption(const std::string& text) {
  caption_ = text;
  MeasureCaption();
  ShowCaption();
}

void TwoStateLogic::Update(const std::string& caption) {
  Caption(caption);
  show();
}

void TwoStateLogic::Resize(double widthTwips, double heightTwips) {
  width_ = widthTwips;
  height_ = heightTwips;
  mark_.x = 0;
  mark_.y = (height_ - mark_.h) / 2;
  // For a check box 255 twips high the mark's y is (255 - 195) / 2 = 30, and the caption starts at
  // 0 + 195 + 70 = 265.
  caption_box_.x = mark_.x + mark_.w + 70;
  caption_box_.y = (height_ - caption_box_.h) / 2;
  ShowCaption();
  show();
}

void TwoStateLogic::show() { PaintLook(!Enabled ? 7 : (checked ? 1 : 2)); }
void TwoStateLogic::showUp() { PaintLook(checked ? 3 : 4); }
void TwoStateLogic::ShowDown() { PaintLook(checked ? 5 : 6); }

void TwoStateLogic::PaintLook(int look) {
  // paintState_ starts at 0, which is no look, so the first call gets past this test.
  if (look == paintState_) return;
  paintState_ = look;
  painter_.Draw(LookPicture(kind_, look), mark_);
  caption_colour_ = LookColour(kind_, look);
  ShowCaption();
}

void TwoStateLogic::MouseMove(double x, double y) {
  if (!Enabled) return;
  // The capture lets moves outside the control arrive here, which is how leaving is noticed. The
  // first move inside only takes the capture; the hover look follows with the next one.
  if (x < 0 || x > width_ || y < 0 || y > height_) {
    show();
    host_.ReleaseMouse();
    isTracking_ = false;
  } else if (isTracking_) {
    showUp();
  } else {
    host_.CaptureMouse();
    isTracking_ = true;
  }
}

void TwoStateLogic::MouseDown(MouseButton, double, double) {
  if (!Enabled) return;
  // The pressed look shows the state before the press: a checked box paints 5, becomes unchecked,
  // and its next hover paints 4. Toggled runs last, so its handler reads the new value.
  ShowDown();
  checked = !checked;
  if (Toggled) Toggled();
}

void TwoStateLogic::MouseUp(MouseButton, double x, double y) {
  if (!Enabled) return;
  // The caption label is windowless and the mark box a window of its own that sees the pointer
  // while the control does not hold the capture: a release reported by either is handled as a
  // move at that point; the control's own release ends the tracking.
  if (caption_box_.Contains(x, y) || (!isTracking_ && mark_.Contains(x, y))) {
    MouseMove(x, y);
    return;
  }
  host_.ReleaseMouse();
  isTracking_ = false;
}

}  // namespace editor::controls
