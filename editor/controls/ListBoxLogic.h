#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/controls/ControlHost.h"
#include "editor/controls/ScrollBarLogic.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// Places one part of a control (a window of its own) at Box, in the control's units, and shows
// or hides it.
using PlacePartFn = std::function<void(std::string_view part, const Rect& box, bool visible)>;

// The behaviour of the skinned `ListBox` without a window: one line of text per row on a skin
// background, the hovered row and the selected row on pictures of their own, and the skinned
// scroll bar on the right while the rows do not fit. Two surfaces in twips: the rows ("picList",
// with the mouse capture for hover) and the strip ("picScroll", with the arrow areas
// "picUpScroll" and "picDownScroll"). Public variables are plain data; the host calls Update.
class ListBoxLogic {
 public:
  ListBoxLogic(SkinPainter& list, SkinPainter& strip, ControlHost& listHost);

  int16_t ItemCount = 0;
  int16_t SelectIndex = 0;   // not range-checked: a value outside the rows selects none
  int16_t mouseIndex = -1;
  bool isFontChange = false;
  std::string fontNameU;
  int16_t fontSizeU = 9;
  bool IsFontBold = false;
  std::function<void()> MouseClick;
  PlacePartFn PlacePart;

  void Add(const std::string& text);
  void Clear();
  void Update();
  void focusSelectedItem();

  // Showing: applies the font variables when isFontChange holds, then arranges the parts.
  void Shown(double width, double height);
  // Control size in twips.
  void ArrangeParts(double width, double height);

  void ListMouseMove(double x, double y);
  void ListMouseDown(double y);
  void ListMouseUp();
  void ArrowClick(int direction) {  // −1 up, +1 down
    bar_.ArrowClick(direction);
    Update();
  }
  void StripMouseDown(double y) { bar_.Press(y); }
  void StripMouseMove(double y) {
    if (bar_.Move(y)) Update();
  }
  void StripMouseUp() { bar_.Release(); }

  const FontSpec& Font() const { return font_; }
  const ScrollBarLogic& Bar() const { return bar_; }
  bool ScrollVisible() const { return scrollVisible_; }
  int32_t ContentHeight() const { return contentHeight_; }
  int32_t FirstRowTop() const { return firstRowTop_; }
  double RowHeight() const;  // h: one line of text in the row font, twips
  const std::vector<std::string>& Items() const { return items_; }
  Rect Surface() const { return surface_; }

  static constexpr double kStripWidth = 240;
  static constexpr double kArrowHeight = 210;
  static constexpr double kTopMargin = 90;
  static constexpr Rgb kText{204, 204, 204}, kHoverText{255, 215, 173}, kSelectedText{255, 153, 51};

 private:
  int32_t RowAt(double y) const;

  SkinPainter& list_;
  SkinPainter& strip_;
  ControlHost& host_;
  FontSpec font_{"Arial", 11.25, true};
  std::vector<std::string> items_;
  ScrollBarLogic bar_;
  Rect surface_;
  double width_ = 0, height_ = 0;
  bool scrollVisible_ = false;
  bool captured_ = false;
  int32_t contentHeight_ = 0;
  int32_t firstRowTop_ = static_cast<int32_t>(kTopMargin);
};

}  // namespace editor::controls
