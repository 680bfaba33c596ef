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
// strip index, plus 10 in the right channel's strip. Hover shows its status guide text, a release
// over the pressed button runs Clicked. The buttons' hover, press and release go through the
// tool-picture procedures (ToolPicMouseMove, ToolPicMouseDown, ToolPicMouseUp), whose picture
// manager draws the highlighted and dimmed looks over them and whose tip timers show the button's
// tip in the frame's tip window; the strip shows no tool tip of its own.
class ToolStrip : public QWidget {
  Q_OBJECT
 public:
  ToolStrip(const std::vector<StripButton>& buttons, const char* picturePrefix, int channel, QWidget* parent);
  ~ToolStrip() override;
  std::function<void(int index)> Clicked;

  // The button index under Pos, or -1.
  int IndexAt(QPointF pos) const;
  int HoverIndex() const { return hover_; }
  // The tip timers (and through them the tip window) the buttons use: the frame's, shared by
  // every tool picture; null: the strip's own, bound to no window, so no tip shows.
  void ShareTipTimers(editor::mainwindow::TooltipTimers* timers);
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
  // The pointer, the screen and the tip's label sized for Picture's tip.
  editor::bookmarks::ToolTipScreen TipScreen(const ButtonPicture& picture) const;

  std::vector<StripButton> buttons_;
  std::vector<std::unique_ptr<ButtonPicture>> pictures_;  // one a button, in the same order
  ButtonPicture* lit_ = nullptr;                           // the picture the procedures hover
  editor::mainwindow::TooltipTimers tips_;  // its own, until the frame's are shared
  editor::mainwindow::TooltipTimers* timers_ = &tips_;
  int offset_;  // 0 or 10
  int hover_ = -1, pressed_ = -1;
};

}  // namespace editor::editwindow::ui
