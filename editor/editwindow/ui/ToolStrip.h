#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/bookmarks/ToolPictures.h"
#include "editor/editwindow/ToolStrips.h"
#include "editor/mainwindow/TooltipTimers.h"

namespace editor::editwindow::ui {

// One unfolded tool strip of a channel picture: a row of 30 × 30 picture buttons ("picBmTool<i>"
// or "picFlagTool<i>" of the "ToolStrips" pictures) at their lefts. A button's index is its left
// strip index, plus 10 in the right channel's strip. Hover shows its status guide text and its tip
// as the widget's tool tip, a release over the pressed button runs Clicked. The buttons' hover,
// press and release go through the tool-picture procedures (ToolPicMouseMove, ToolPicMouseDown,
// ToolPicMouseUp), whose picture manager draws the highlighted and dimmed looks over them.
class ToolStrip : public QWidget {
  Q_OBJECT
 public:
  ToolStrip(const std::vector<StripButton>& buttons, const char* picturePrefix, int channel, QWidget* parent);
  ~ToolStrip() override;
  std::function<void(int index)> Clicked;

  // The button index under Pos, or -1.
  int IndexAt(QPointF pos) const;
  int HoverIndex() const { return hover_; }
  int PressedIndex() const { return pressed_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  class ButtonPicture;
  const StripButton* ButtonAt(QPointF pos) const;
  ButtonPicture* PictureAt(QPointF pos) const;
  // The procedures' move over Picture at Pos (strip pixels); a picture the pointer left is told
  // first, so the next one lights at once.
  void MoveOver(ButtonPicture* picture, QPointF pos);
  editor::bookmarks::ToolTipScreen TipScreen() const;

  std::vector<StripButton> buttons_;
  std::vector<std::unique_ptr<ButtonPicture>> pictures_;  // one a button, in the same order
  ButtonPicture* lit_ = nullptr;                           // the picture the procedures hover
  // The procedures' tip timers; the strip's tip is the widget's tool tip, so no tip window is bound.
  editor::mainwindow::TooltipTimers tips_;
  int offset_;  // 0 or 10
  int hover_ = -1, pressed_ = -1;
};

}  // namespace editor::editwindow::ui
