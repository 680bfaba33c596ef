/*
 * Lays out, paints and hit-tests a list of text rows with an optional scroll strip. ArrangeParts
 * sets the row surface; Update then measures the rows, decides whether the strip is needed,
 * repaints and stores the first row's top, which the mouse methods use to turn a position into a
 * row. Adding or clearing rows changes only the data, so Update must follow before the picture and
 * the hit test agree with it. ArrangeParts in turn uses the visibility that the last Update found.
 */
#include "editor/controls/ListBoxLogic.h"

#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::controls {

using editor::core::RoundHalfEven;
using editor::core::ToInt32HalfEven;

namespace {
const ScrollBarPictures kBar{"picScrollBG", "picScrollBarTop", "picScrollBarMiddle", "picScrollBarGrip",
                             "picScrollBarBottom"};
}

ListBoxLogic::ListBoxLogic(SkinPainter& list, SkinPainter& strip, ControlHost& listHost)
    : list_(list), strip_(strip), host_(listHost), bar_(true, kArrowHeight, kStripWidth, 200, kBar) {}

double ListBoxLogic::RowHeight() const { return host_.MeasureText("Items", font_).height * host_.TwipsPerPixel(); }

void ListBoxLogic::Add(const std::string& text) {
  items_.push_back(text);
  ItemCount = static_cast<int16_t>(items_.size());
}

void ListBoxLogic::Clear() {
  items_.clear();
  ItemCount = 0;
}

void ListBoxLogic::Shown(double width, double height) {
  // The font variables are read only here, so a change to them takes effect at the next Shown.
  if (isFontChange) font_ = FontSpec{fontNameU, static_cast<double>(fontSizeU), IsFontBold};
  ArrangeParts(width, height);
}

void ListBoxLogic::ArrangeParts(double width, double height) {
  width_ = width;
  height_ = height;
  const Rect strip{width - kStripWidth, 0, kStripWidth, height};
  if (PlacePart) PlacePart("picScroll", strip, scrollVisible_);
  strip_.Show("picUpScroll", &FindSkin("ListBox", "picUpScroll"), {0, 0, kStripWidth, kArrowHeight});
  strip_.Show("picDownScroll", &FindSkin("ListBox", "picDownScroll"),
              {0, height - kArrowHeight, kStripWidth, kArrowHeight});
  bar_.SetStripLength(height);
  if (scrollVisible_) {
    surface_ = {0, 0, width - kStripWidth, height};
    strip_.Clear();
    strip_.Draw(ResourceFrmEntry("picScrollBG"), {0, 0, kStripWidth, height});
    strip_.Refresh();
  } else {
    surface_ = {0, 0, width, height};
  }
  if (PlacePart) PlacePart("picList", surface_, true);
  list_.Clear();
  list_.Draw(ResourceFrmEntry("picListBG"), {0, 0, surface_.w, surface_.h});
  list_.Refresh();
}

void ListBoxLogic::Update() {
  contentHeight_ = 0;
  list_.Clear();
  list_.Draw(ResourceFrmEntry("picListBG"), {0, 0, surface_.w, surface_.h});
  const double h = RowHeight();
  // The running sum is rounded after each row, not once at the end: with h 232.5, the first row
  // gives 248 and the second 496, where the exact sum is 495.
  for (size_t i = 0; i < items_.size(); ++i) contentHeight_ = ToInt32HalfEven(contentHeight_ + h + 15);

  int32_t offset = 0;
  const bool wasVisible = scrollVisible_;
  if (surface_.h >= contentHeight_) {
    scrollVisible_ = false;
  } else {
    scrollVisible_ = true;
    bar_.Draw(strip_, contentHeight_, height_);
    offset = bar_.Offset(contentHeight_, surface_.h);
  }
  // The strip shows or hides; the row surface keeps its width until the next arrangement.
  if (scrollVisible_ != wasVisible && PlacePart)
    PlacePart("picScroll", {width_ - kStripWidth, 0, kStripWidth, height_}, scrollVisible_);
  firstRowTop_ = offset + static_cast<int32_t>(kTopMargin);

  double y = firstRowTop_;
  const Rect band{15, 0, surface_.w - 30, h + 5};
  for (size_t i = 0; i < items_.size(); ++i) {
    if (y + h + 15 >= 0 && y < surface_.h) {  // rows wholly outside the surface would be clipped
      Rgb colour = kText;
      if (static_cast<int32_t>(i) == mouseIndex) {
        list_.Draw(ResourceFrmEntry("picUpItemBG"), {band.x, y, band.w, band.h});
        colour = kHoverText;
      }
      // Tested after the hover, so a row that is both gets the selected picture and colour on top.
      if (static_cast<int32_t>(i) == SelectIndex) {
        list_.Draw(ResourceFrmEntry("picSelectedItemBG"), {band.x, y, band.w, band.h});
        colour = kSelectedText;
      }
      list_.Print(items_[i], 75, y, colour);
    }
    y = RoundHalfEven(y + h + 15);
  }
  list_.Refresh();
}

void ListBoxLogic::focusSelectedItem() {
  bar_.ThumbTop = ToInt32HalfEven(SelectIndex * (RowHeight() + 15));
  Update();
}

int32_t ListBoxLogic::RowAt(double y) const {
  return RowAtDistance(RoundHalfEven(y - firstRowTop_), RoundHalfEven(RowHeight()) + 15);
}

// The first move inside only takes the mouse capture; the hover look follows from the next move
// on. The capture is what lets a move outside still arrive here, to end the hover and release the
// mouse.
void ListBoxLogic::ListMouseMove(double x, double y) {
  if (x < 0 || x > surface_.w || y < 0 || y > surface_.h) {
    if (mouseIndex != -1) {  // the hover look goes; a list without one is not painted again
      mouseIndex = -1;
      Update();
    }
    host_.ReleaseMouse();
    captured_ = false;
  } else if (captured_) {
    const int32_t row = RowAt(y);
    if (row != mouseIndex) {
      mouseIndex = static_cast<int16_t>(row);
      Update();
    }
  } else {
    host_.CaptureMouse();
    captured_ = true;
  }
}

void ListBoxLogic::ListMouseDown(double y) {
  // A click further than the content height below the first row's top neither selects nor raises
  // MouseClick; a click on the row already selected skips the repaint but still raises it.
  if (RoundHalfEven(y - firstRowTop_) > contentHeight_) return;
  const int32_t row = RowAt(y);
  if (row != SelectIndex) {
    SelectIndex = static_cast<int16_t>(row);
    Update();
  }
  if (MouseClick) MouseClick();
}

void ListBoxLogic::ListMouseUp() {
  host_.ReleaseMouse();
  captured_ = false;
}

}  // namespace editor::controls
