/*
 * Draws a row of tabs and keeps track of the hovered and the selected one. Mouse calls turn a
 * position into an index with HitIndex, store it and call Update, which repaints the whole strip
 * from captions_, hover_ and SelectedIndex. Update also sets width_, which MouseMove uses to tell
 * when the pointer has left, so it must run before mouse input is handled.
 */
#include "editor/controls/TabLogic.h"

#include "editor/core/base/Numbers.h"

namespace editor::controls {

using editor::core::RoundHalfEven;

namespace {
const FontSpec kFont{"Arial", 9.75, false};
}

TabLogic::TabLogic(SkinPainter& strip, ControlHost& host) : strip_(strip), host_(host) {}

void TabLogic::Add(const std::string& caption) {
  captions_.push_back(caption);
  ItemCount = static_cast<int16_t>(captions_.size());
}

void TabLogic::Update() {
  strip_.Clear();
  const SkinEntry& plain = ResourceFrmEntry("picTab");
  const SkinEntry& selected = ResourceFrmEntry("picTabSel");
  const SkinEntry& hovered = ResourceFrmEntry("picTabUp");
  width_ = ItemCount > 0 ? (ItemCount - 1) * plain.widthPx + selected.widthPx : 0;
  // The control fits its row of tabs exactly (the tab pictures are equally wide).
  if (SetControlWidth) SetControlWidth(width_ * host_.TwipsPerPixel());
  double x = 0;
  for (int i = 0; i < ItemCount; ++i) {
    const TextSize size = host_.MeasureText(captions_[i], kFont);
    // Selection wins over hover, so the selected tab looks the same under the pointer.
    const SkinEntry& e = i == SelectedIndex ? selected : i == hover_ ? hovered : plain;
    strip_.Draw(e, {x, 0, static_cast<double>(e.widthPx), static_cast<double>(e.heightPx)});
    strip_.Print(captions_[i], x + (e.widthPx - size.width) / 2, (kHeight - size.height) / 2, kText);
    x += e.widthPx;
  }
  strip_.Refresh();
}

int32_t TabLogic::HitIndex(double x) const {
  const int w = ResourceFrmEntry("picTab").widthPx;
  // Rounding comes before the integer division: with 80-pixel tabs, 79.6 becomes 80 and already
  // counts as tab 1.
  return w > 0 ? static_cast<int32_t>(RoundHalfEven(x)) / w : 0;
}

void TabLogic::MouseMove(double x, double y) {
  if (x < 0 || x > width_ || y < 0 || y > kHeight) {
    if (hover_ != -1) {  // the hover look goes; a strip without one is not painted again
      hover_ = -1;
      Update();
    }
    host_.ReleaseMouse();
    tracking_ = false;
  } else if (tracking_) {
    const int32_t hit = HitIndex(x);
    if (hit != hover_) {
      hover_ = static_cast<int16_t>(hit);
      Update();
    }
  } else {
    // Hover starts with the next move; this one only captures the mouse.
    host_.CaptureMouse();
    tracking_ = true;
  }
}

void TabLogic::MouseDown(double x) {
  const int32_t hit = HitIndex(x);
  if (hit == SelectedIndex) return;
  SelectedIndex = static_cast<int16_t>(hit);
  // The strip is repainted first, so a SelectionChanged handler finds the new tab already shown.
  Update();
  if (SelectionChanged) SelectionChanged();
}

void TabLogic::MouseUp() {
  host_.ReleaseMouse();
  tracking_ = false;
}

}  // namespace editor::controls
