/*
 * Runs a scrolling list whose rows are either highlighted or ticked. Clicks change the selection
 * and scroll bar actions move a thumb; Update then measures the rows, decides which bars are
 * needed and repaints from that state. LayOut handles size changes and clearing, and paints the
 * backgrounds without the rows. The first SelectedCount entries of selected_ are the selection,
 * and the code that reads or changes it keeps to that limit.
 */
#include "editor/controls/FileListViewLogic.h"

#include <algorithm>
#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::controls {

using editor::core::RoundHalfEven;
using editor::core::ToInt32HalfEven;

namespace {
const FontSpec kFont{"Arial", 9, false};
const ScrollBarPictures kVPictures{"picVScrollBarBG", "picVScrollBarTop", "picVScrollBarCenter", "picVScrollBarGrip",
                                   "picVScrollBarBottom"};
const ScrollBarPictures kHPictures{"picHScrollBarBG", "picHScrollBarLeft", "picHScrollBarCenter", "picHScrollBarGrip",
                                   "picHScrollBarRight"};
constexpr double kB = FileListViewLogic::kBar;
}  // namespace

FileListViewLogic::FileListViewLogic(SkinPainter& list, SkinPainter& vbar, SkinPainter& hbar, ControlHost& host)
    : list_(list),
      vpaint_(vbar),
      hpaint_(hbar),
      host_(host),
      vbar_(true, kB, kB, 200, kVPictures),
      hbar_(false, kB, kB, 400, kHPictures) {}

double FileListViewLogic::RowHeight() const { return host_.MeasureText("Items", kFont).height * host_.TwipsPerPixel(); }

// The width is measured once here, in twips, so that Update need not measure each text again.
// items_ and widths_ must stay the same length. Nothing is painted until Update.
void FileListViewLogic::Add(const std::string& text) {
  items_.push_back(text);
  widths_.push_back(host_.MeasureText(text, kFont).width * host_.TwipsPerPixel());
  ItemCount = static_cast<int16_t>(items_.size());
}

std::vector<int16_t> FileListViewLogic::GetSelectedIndex(int16_t& count) const {
  count = SelectedCount;
  return selected_;
}

// The count is limited to what the vector holds: three items with a count of 5 give 3, and a
// negative count gives 0. The caller must call Update to show the change.
void FileListViewLogic::SetSelectedIndex(const std::vector<int16_t>& items, int16_t count) {
  count = static_cast<int16_t>(std::clamp<int>(count, 0, static_cast<int>(items.size())));
  selected_.assign(items.begin(), items.begin() + count);
  SelectedCount = count;
}

// Also returns both thumbs to the start. The flags are reset before LayOut because PlaceBars reads
// them. The content width has to be zeroed here, since Update can widen it but does not shrink it.
void FileListViewLogic::Clear() {
  items_.clear();
  widths_.clear();
  selected_.clear();
  ItemCount = 0;
  SelectedCount = 0;
  scrollVisible_ = hScrollVisible_ = false;
  vbar_.ThumbTop = hbar_.ThumbTop = 0;
  contentHeight_ = contentWidth_ = 0;
  LayOut();
}

// Leaves the list showing just its background; the rows return with the next Update.
void FileListViewLogic::Resize(double width, double height) {
  width_ = width;
  height_ = height;
  LayOut();
}

// Reads both visibility flags, so they must be current. When both bars show, each stops one bar
// thickness short and picScrollBox fills the corner between them; a bar on its own runs the full
// length.
void FileListViewLogic::PlaceBars() {
  hRect_ = {0, height_ - kB, scrollVisible_ ? width_ - kB : width_, kB};
  vRect_ = {width_ - kB, 0, kB, hScrollVisible_ ? height_ - kB : height_};
  vbar_.SetStripLength(vRect_.h);
  hbar_.SetStripLength(hRect_.w);
  vpaint_.Show("picUpScroll", &FindSkin("FileListView", "picUpScroll"), {0, 0, kB, kB});
  vpaint_.Show("picDownScroll", &FindSkin("FileListView", "picDownScroll"), {0, vRect_.h - kB, kB, kB});
  hpaint_.Show("picLeftScroll", &FindSkin("FileListView", "picLeftScroll"), {0, 0, kB, kB});
  hpaint_.Show("picRightScroll", &FindSkin("FileListView", "picRightScroll"), {hRect_.w - kB, 0, kB, kB});
  if (PlacePart) {
    PlacePart("picScroll", vRect_, scrollVisible_);
    PlacePart("picHScroll", hRect_, hScrollVisible_);
    PlacePart("picScrollBox", {width_ - kB, height_ - kB, kB, kB}, scrollVisible_ && hScrollVisible_);
  }
}

void FileListViewLogic::LayOut() {
  if (PlacePart) PlacePart("picList", {0, 0, width_, height_}, true);  // the bars lie over it
  PlaceBars();
  if (scrollVisible_) {
    vpaint_.Clear();
    vpaint_.Draw(ResourceFrmEntry("picVScrollBarBG"), {0, 0, kB, vRect_.h});
    vpaint_.Refresh();
  }
  if (hScrollVisible_) {
    hpaint_.Clear();
    hpaint_.Draw(ResourceFrmEntry("picHScrollBarBG"), {0, 0, hRect_.w, kB});
    hpaint_.Refresh();
  }
  list_.Clear();
  list_.Draw(ResourceFrmEntry("picFileProcessBG"), {0, 0, width_, height_});
  list_.Refresh();
}

// Both the count and the vector length limit the search, as SelectedCount can differ from the
// vector's size.
bool FileListViewLogic::Selected(int32_t index) const {
  for (int i = 0; i < SelectedCount && i < static_cast<int>(selected_.size()); ++i)
    if (selected_[i] == index) return true;
  return false;
}

// The order matters: the content size decides which bars show, the bars decide the offsets, and
// the offsets decide where rows are drawn. Calling it again without changes gives the same
// picture.
void FileListViewLogic::Update() {
  contentHeight_ = 0;
  list_.Clear();
  list_.Draw(ResourceFrmEntry("picFileProcessBG"), {0, 0, width_, height_});
  const double h = RowHeight();
  for (size_t i = 0; i < items_.size(); ++i) {
    // Rounding up keeps the widest text from being cut by a fraction of a twip.
    if (widths_[i] > contentWidth_) contentWidth_ = ToInt32HalfEven(std::ceil(widths_[i]));
    contentHeight_ = ToInt32HalfEven(contentHeight_ + h);
  }
  scrollVisible_ = contentHeight_ > height_;
  hScrollVisible_ = contentWidth_ > width_;
  PlaceBars();
  if (scrollVisible_) vbar_.Draw(vpaint_, contentHeight_, vRect_.h);
  if (hScrollVisible_) hbar_.Draw(hpaint_, contentWidth_, hRect_.w);

  // A hidden bar contributes no offset, so a thumb position left from a longer list has no effect.
  const int32_t vOffset = scrollVisible_ ? vbar_.Offset(contentHeight_, height_) : 0;
  const int32_t hOffset = hScrollVisible_ ? hbar_.Offset(contentWidth_, width_) : 0;
  const SkinEntry& check = ResourceFrmEntry("picCheck");
  const SkinEntry& uncheck = ResourceFrmEntry("picUnCheck");
  // Leaves room for the tick picture, which is drawn at 15: with a picture 195 wide the text
  // starts at 225, 15 beyond its right edge.
  textLeft_ = hOffset + (IsCheckBox ? ToInt32HalfEven(check.WidthTwips()) + 30 : 0);
  // The margin of 90 above the first row is part of the stored value, so ListMouseDown allows for
  // it without adding it again.
  firstRowTop_ = vOffset + 90;

  double top = firstRowTop_;
  // The step to the next row stands in the loop header, so rows skipped by continue still move top
  // on. With rows of 225, one at -231 is skipped and one at -230 is drawn.
  for (size_t i = 0; i < items_.size(); ++i, top = RoundHalfEven(top + h)) {
    if (top + h + 5 < 0 || top > height_) continue;  // wholly outside the list
    Rgb colour = kText;
    // The empty box is drawn for each visible row, and the tick picture goes over it when the row
    // is selected.
    if (IsCheckBox) list_.Draw(uncheck, {15, top + 15, uncheck.WidthTwips(), uncheck.HeightTwips()});
    if (Selected(static_cast<int32_t>(i))) {
      if (IsCheckBox)
        list_.Draw(check, {15, top + 15, check.WidthTwips(), check.HeightTwips()});
      else
        list_.Draw(ResourceFrmEntry("picSelectedItemBG"), {15, top, width_ - 30, h + 5});
      colour = kSelectedText;
    }
    list_.Print(items_[i], textLeft_, top, colour);
  }
  list_.Refresh();
}

// In check box mode a click toggles one row: from 0, 2 a click on row 2 leaves 0, and a click on
// row 1 then gives 0, 1. In a plain list a click replaces the selection, while with Ctrl it adds a
// row, and a row already selected stays so.
void FileListViewLogic::ListMouseDown(double y) {
  if (!ctrlDown_ && !IsCheckBox) SelectedCount = 0;
  const int32_t index = RowAtDistance(RoundHalfEven(y - firstRowTop_), RoundHalfEven(RowHeight()));
  // Drops entries beyond SelectedCount before the search. After the reset above this empties the
  // vector, so the clicked row is then added as the sole selection.
  selected_.resize(static_cast<size_t>(SelectedCount));
  const auto at = std::find(selected_.begin(), selected_.end(), static_cast<int16_t>(index));
  if (at == selected_.end()) {
    selected_.push_back(static_cast<int16_t>(index));
    SelectedCount = static_cast<int16_t>(selected_.size());
    Update();
  } else if (IsCheckBox) {
    selected_.erase(at);
    SelectedCount = static_cast<int16_t>(selected_.size());
    Update();
  }
  // Comes last, and also when the selection did not change. The handler can read the finished
  // selection or refill the list, as nothing here uses the rows afterwards.
  if (ItemMouseDown) ItemMouseDown();
}

// The thumb holds the scroll position; Update derives the row offsets from it, so moving the bar
// alone would not scroll the rows.
void FileListViewLogic::ArrowClick(bool vertical, int direction) {
  Bar(vertical).ArrowClick(direction);
  Update();
}

void FileListViewLogic::BarMouseDown(bool vertical, double pos) { Bar(vertical).Press(pos); }

void FileListViewLogic::BarMouseMove(bool vertical, double pos) {
  // Move tells whether a repaint is needed, so pointer movement that does not move the thumb costs
  // no redraw.
  if (Bar(vertical).Move(pos)) Update();
}

void FileListViewLogic::BarMouseUp(bool vertical) { Bar(vertical).Release(); }

}  // namespace editor::controls
