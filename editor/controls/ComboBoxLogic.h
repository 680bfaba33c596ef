#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/controls/ListBoxLogic.h"

namespace editor::controls {

// The behaviour of the skinned drop-down `ComboBox` without a window: a closed box ("picCombo")
// showing the chosen item beside an arrow, and a list ("picList") that opens below it, inside
// the control, which grows downward over what lies below. With IsFixedHeight the open list is
// HeightFix twips high and scrolls with the skinned scroll bar ("picScroll"). Surfaces in twips.
class ComboBoxLogic {
 public:
  ComboBoxLogic(SkinPainter& box, SkinPainter& list, SkinPainter& strip, ControlHost& host);

  int16_t ItemCount = 0;
  int16_t mouseIndex = -1;
  int16_t SelectedIndex = 0;  // brought into 0..ItemCount − 1 by every updateCombo
  bool IsFixedHeight = false;
  int32_t HeightFix = 0;
  std::function<void()> ItemChosen;
  std::function<void()> MouseHover;
  PlacePartFn PlacePart;
  // The control takes a new height (twips); the host then calls Resize with it.
  std::function<void(double height)> SetControlHeight;

  void updateCombo();
  void HideList();
  void Add(const std::string& text);
  void Clear();

  // The control was resized (twips).
  void Resize(double width, double height);
  // Closed box and arrow: a press and a release on them open or close the list.
  void BoxMouseDown() { boxPressed_ = true; }
  void BoxMouseUp(double x, double y);
  void BoxMouseMove() {
    if (MouseHover) MouseHover();
  }
  // Escape: closes an open list; returns true when it did (the key is then used up).
  bool Escape();
  // The focus left the control.
  void FocusLost();

  // The open list, positions in twips of the list.
  void ListMouseMove(double y);
  void ListMouseDown(double y);
  void ListMouseUp(double x, double y);
  void ArrowClick(int direction);
  void StripMouseDown(double y) { bar_.Press(y); }
  void StripMouseMove(double y);
  void StripMouseUp() { bar_.Release(); }

  bool ListVisible() const { return listVisible_; }
  bool ScrollVisible() const { return scrollVisible_; }
  double BoxHeight() const { return boxHeight_; }
  double ListHeight() const { return listHeight_; }
  int32_t ContentHeight() const { return contentHeight_; }
  int32_t FirstRowTop() const { return firstRowTop_; }
  const ScrollBarLogic& Bar() const { return bar_; }
  double RowHeight() const;
  const std::vector<std::string>& Items() const { return items_; }

  static constexpr double kArrowWidth = 300;
  static constexpr Rgb kText{192, 192, 192};

 private:
  void ArrangeList();
  void DrawList();
  int32_t RowAt(double y) const;

  SkinPainter& box_;
  SkinPainter& list_;
  SkinPainter& strip_;
  ControlHost& host_;
  std::vector<std::string> items_;
  ScrollBarLogic bar_;
  double width_ = 0, boxHeight_ = 0, listHeight_ = 0;
  bool listVisible_ = false;
  bool scrollVisible_ = false;
  bool boxPressed_ = false;
  bool listPressed_ = false;
  int32_t contentHeight_ = 0;
  int32_t firstRowTop_ = 0;
};

}  // namespace editor::controls
