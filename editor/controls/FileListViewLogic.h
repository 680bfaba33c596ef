#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/controls/ListBoxLogic.h"

namespace editor::controls {

// The behaviour of the skinned multi-select `FileListView` without a window: rows of text on a
// skin background, a selection of row indexes (in the order selected), an optional check mark
// per row (IsCheckBox), and skinned vertical and horizontal scroll bars over the list's right and
// bottom edges while the rows are taller or wider than the list. Surfaces in twips: the list
// ("picList", the whole control), the bars ("picScroll", "picHScroll", each with its two arrow
// areas) and the corner box ("picScrollBox"). Content sizes are 32-bit.
class FileListViewLogic {
 public:
  FileListViewLogic(SkinPainter& list, SkinPainter& vbar, SkinPainter& hbar, ControlHost& host);

  int16_t ItemCount = 0;
  int16_t SelectedCount = 1;  // the selection holds row 0 until the first Clear
  bool IsCheckBox = false;
  std::function<void()> ItemMouseDown;
  PlacePartFn PlacePart;

  void Add(const std::string& text);
  void Update();
  // The selection: its first SelectedCount entries count. An index beyond the rows may be in it.
  std::vector<int16_t> GetSelectedIndex(int16_t& count) const;
  void SetSelectedIndex(const std::vector<int16_t>& items, int16_t count);
  void Clear();

  // Control size in twips.
  void Resize(double width, double height);

  void ListMouseDown(double y);
  void KeyDown(int code) {
    if (code == 17) ctrlDown_ = true;
  }
  void KeyUp() { ctrlDown_ = false; }

  // Bars: Vertical true for the vertical bar; positions along the bar in twips.
  void ArrowClick(bool vertical, int direction);
  void BarMouseDown(bool vertical, double pos);
  void BarMouseMove(bool vertical, double pos);
  void BarMouseUp(bool vertical);

  bool ScrollVisible() const { return scrollVisible_; }
  bool HScrollVisible() const { return hScrollVisible_; }
  bool CtrlDown() const { return ctrlDown_; }
  int32_t ContentHeight() const { return contentHeight_; }
  int32_t ContentWidth() const { return contentWidth_; }
  int32_t FirstRowTop() const { return firstRowTop_; }
  int32_t TextLeft() const { return textLeft_; }
  const ScrollBarLogic& VBar() const { return vbar_; }
  const ScrollBarLogic& HBar() const { return hbar_; }
  double RowHeight() const;
  Rect VBarRect() const { return vRect_; }
  Rect HBarRect() const { return hRect_; }

  static constexpr double kBar = 270;  // bar thickness and arrow size, twips (18 pixels)
  static constexpr Rgb kText{204, 204, 204}, kSelectedText{255, 153, 51};

 private:
  void LayOut();
  void PlaceBars();
  bool Selected(int32_t index) const;
  ScrollBarLogic& Bar(bool vertical) { return vertical ? vbar_ : hbar_; }

  SkinPainter& list_;
  SkinPainter& vpaint_;
  SkinPainter& hpaint_;
  ControlHost& host_;
  std::vector<std::string> items_;
  std::vector<double> widths_;  // each row's text width, measured when added
  std::vector<int16_t> selected_{0};
  ScrollBarLogic vbar_;
  ScrollBarLogic hbar_;
  double width_ = 0, height_ = 0;
  Rect vRect_, hRect_;
  bool scrollVisible_ = false, hScrollVisible_ = false;
  bool ctrlDown_ = false;
  int32_t contentHeight_ = 0, contentWidth_ = 0;
  int32_t firstRowTop_ = 90, textLeft_ = 0;
};

}  // namespace editor::controls
