/*
 * Runs a drop-down list: painting the closed box, opening and closing the list, scrolling it and
 * choosing a row. Opening and closing both pass through ArrangeList, which works out the list's
 * size and asks the host for a new control height; the host answers by calling Resize, which
 * places the parts. DrawList then paints the rows and remembers where the first one starts, and
 * RowAt uses that to turn a mouse position into a row. Sizes are in twips.
 */
#include "editor/controls/ComboBoxLogic.h"

#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::controls {

using editor::core::RoundHalfEven;
using editor::core::ToInt32HalfEven;

namespace {
const FontSpec kFont{"Arial", 9, false};
const ScrollBarPictures kBar{"picScrollBG", "picScrollBarTop", "picScrollBarMiddle", "picScrollBarGrip",
                             "picScrollBarBottom"};
}  // namespace

ComboBoxLogic::ComboBoxLogic(SkinPainter& box, SkinPainter& list, SkinPainter& strip, ControlHost& host)
    : box_(box),
      list_(list),
      strip_(strip),
      host_(host),
      bar_(true, ListBoxLogic::kArrowHeight, ListBoxLogic::kStripWidth, 200, kBar) {}

// The measured text height in pixels is turned into twips: 15 pixels at 15 twips per pixel give
// 225. The sample word matters for its font, not its content.
double ComboBoxLogic::RowHeight() const { return host_.MeasureText("Items", kFont).height * host_.TwipsPerPixel(); }

// Neither Add nor Clear repaints; a call to updateCombo shows the result in the box.
void ComboBoxLogic::Add(const std::string& text) {
  items_.push_back(text);
  ItemCount = static_cast<int16_t>(items_.size());
}

void ComboBoxLogic::Clear() {
  items_.clear();
  ItemCount = 0;
}

// Brings SelectedIndex into range before using it: with three items, 7 becomes 2 and -1 becomes 0.
// With no items the index is left as it is and just the background and arrow are drawn.
void ComboBoxLogic::updateCombo() {
  box_.Clear();
  box_.Draw(ResourceFrmEntry("picComboBg"), {0, 0, width_, boxHeight_});
  box_.Draw(ResourceFrmEntry("picArrow"), {width_ - kArrowWidth, 0, kArrowWidth, boxHeight_});
  if (ItemCount > 0) {
    if (SelectedIndex < 0) SelectedIndex = 0;
    if (SelectedIndex > ItemCount - 1) SelectedIndex = static_cast<int16_t>(ItemCount - 1);
    box_.Print(items_[SelectedIndex], 10, (boxHeight_ - RowHeight()) / 2, kText);
  }
  box_.Refresh();
}

void ComboBoxLogic::Resize(double width, double height) {
  width_ = width;
  // An open control's height includes the list, so it must not become the box height. With a box
  // of 315 and a list of 900 the host passes 1215 here, and the box has to stay 315.
  if (!listVisible_) boxHeight_ = height;
  if (PlacePart) {
    PlacePart("picCombo", {0, 0, width_, boxHeight_}, true);
    PlacePart("picList", {0, boxHeight_, width_, listHeight_}, listVisible_);
    PlacePart("picScroll", {width_ - ListBoxLogic::kStripWidth, boxHeight_, ListBoxLogic::kStripWidth,
                            static_cast<double>(HeightFix)},
              listVisible_ && scrollVisible_);
  }
  updateCombo();
}

void ComboBoxLogic::HideList() {
  if (!listVisible_) return;
  listVisible_ = false;
  ArrangeList();
}

void ComboBoxLogic::BoxMouseUp(double x, double y) {
  // A click needs the press on the box and the release within it; dragging off the box cancels it.
  const bool click = boxPressed_ && x >= 0 && x <= width_ && y >= 0 && y <= boxHeight_;
  boxPressed_ = false;
  if (!click) return;
  listVisible_ = !listVisible_;
  ArrangeList();
}

bool ComboBoxLogic::Escape() {
  if (!listVisible_) return false;
  HideList();
  return true;
}

void ComboBoxLogic::FocusLost() {
  if (!listVisible_) return;
  // A press on a row has already stored SelectedIndex, so the box is repainted to match before the
  // list closes. ItemChosen is not called on this path.
  updateCombo();
  HideList();
}

// listVisible_ must hold its new value before this call. Closing also ends a pending row press or
// scroll drag, so neither carries over to the next opening.
void ComboBoxLogic::ArrangeList() {
  if (!listVisible_) {
    listPressed_ = false;
    bar_.Release();
    if (SetControlHeight) SetControlHeight(boxHeight_);
    return;
  }
  const double h = RowHeight();
  contentHeight_ = ToInt32HalfEven(ItemCount * h);
  // Ten rows of 225 need 2250. A HeightFix of 1500 gives a list of 1500 with a scroll bar; a
  // HeightFix of 3000 gives a list of 2250 without one.
  scrollVisible_ = IsFixedHeight && HeightFix < contentHeight_;
  listHeight_ = scrollVisible_ ? HeightFix : contentHeight_;
  if (scrollVisible_) {
    const double fix = HeightFix;
    bar_.SetStripLength(fix);
    strip_.Show("picUpScroll", &FindSkin("ListBox", "picUpScroll"),
                {0, 0, ListBoxLogic::kStripWidth, ListBoxLogic::kArrowHeight});
    strip_.Show("picDownScroll", &FindSkin("ListBox", "picDownScroll"),
                {0, fix - ListBoxLogic::kArrowHeight, ListBoxLogic::kStripWidth, ListBoxLogic::kArrowHeight});
    strip_.Clear();
    strip_.Draw(ResourceFrmEntry("picScrollBG"), {0, 0, ListBoxLogic::kStripWidth, fix});
  }
  // The host calls Resize from here, and that reads listHeight_ and scrollVisible_, so both must
  // be final by now.
  if (SetControlHeight) SetControlHeight(boxHeight_ + listHeight_);
  DrawList();
}

void ComboBoxLogic::DrawList() {
  list_.Clear();
  list_.Draw(ResourceFrmEntry("picComboListBG"), {0, 0, width_, listHeight_});
  int32_t offset = 0;
  if (scrollVisible_) {
    bar_.Draw(strip_, contentHeight_, HeightFix);
    offset = bar_.Offset(contentHeight_, listHeight_);
  }
  // Kept so that RowAt measures from the same origin as the rows on screen.
  firstRowTop_ = offset;
  const double h = RowHeight();
  double y = firstRowTop_;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (y + h >= -5 && y < listHeight_) {
      // The highlight goes down before the text, which would otherwise be covered.
      if (static_cast<int32_t>(i) == mouseIndex)
        list_.Draw(ResourceFrmEntry("picComboSelBg"), {15, y - 5, width_ - 30, h + 5});
      list_.Print(items_[i], 15, y, kText);
    }
    y = RoundHalfEven(y + h);
  }
  list_.Refresh();
}

int32_t ComboBoxLogic::RowAt(double y) const { return RowAtDistance(y - firstRowTop_, RoundHalfEven(RowHeight())); }

// Redraws just when the pointer reaches another row, not on each movement.
void ComboBoxLogic::ListMouseMove(double y) {
  const int32_t row = RowAt(y);
  if (row == mouseIndex) return;
  mouseIndex = static_cast<int16_t>(row);
  DrawList();
}

// The row is stored on the press without a range check; updateCombo brings it into range when the
// list has items.
void ComboBoxLogic::ListMouseDown(double y) {
  SelectedIndex = static_cast<int16_t>(RowAt(y));
  listPressed_ = true;
}

void ComboBoxLogic::ListMouseUp(double x, double y) {
  const bool click = listPressed_ && x >= 0 && x <= width_ && y >= 0 && y <= listHeight_;
  listPressed_ = false;
  if (!click) return;
  // updateCombo corrects SelectedIndex and the list is closed before ItemChosen runs, so the
  // handler finds a settled control.
  updateCombo();
  listVisible_ = false;
  ArrangeList();
  if (ItemChosen) ItemChosen();
}

void ComboBoxLogic::ArrowClick(int direction) {
  bar_.ArrowClick(direction);
  DrawList();
}

void ComboBoxLogic::StripMouseMove(double y) {
  if (bar_.Move(y)) DrawList();
}

}  // namespace editor::controls
