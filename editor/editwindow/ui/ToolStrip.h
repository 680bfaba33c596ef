#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "editor/editwindow/ToolStrips.h"

namespace editor::editwindow::ui {

// The tool-picture handlers of the bookmark subsystem (ToolPicMouseDown, ToolPicMouseMove,
// ToolPicMouseUp: pressed, hover and normal looks and the tool tip of a picture button). Unbound,
// a strip gives its buttons those looks itself and shows the tip as the widget's tool tip.
struct ToolPicHandlers {
  std::function<void(QWidget* picture, int index)> MouseDown;
  std::function<void(QWidget* picture, int index, int button, double x, double y)> MouseMove;
  std::function<void(QWidget* picture, int index)> MouseUp;
};
ToolPicHandlers& StripToolPics();

// One unfolded tool strip of a channel picture: a row of 30 × 30 picture buttons ("picBmTool<i>"
// or "picFlagTool<i>" of the "ToolStrips" pictures) at their lefts. A button's index is its left
// strip index, plus 10 in the right channel's strip. Hover shows its status guide text, a press
// its pressed look, a release over the pressed button runs Clicked.
class ToolStrip : public QWidget {
  Q_OBJECT
 public:
  ToolStrip(const std::vector<StripButton>& buttons, const char* picturePrefix, int channel, QWidget* parent);
  std::function<void(int index)> Clicked;

  // The button index under Pos, or -1.
  int IndexAt(QPointF pos) const;
  int HoverIndex() const { return hover_; }
  int PressedIndex() const { return pressed_; }
  // Every pixel of Image scaled by the three factors, rounded and capped at 255 (the pressed look
  // 0.8, 0.85, 0.8; the hover look 1.15, 1.2, 1.15).
  static QImage Scaled(const QImage& image, double red, double green, double blue);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  const StripButton* ButtonAt(QPointF pos) const;
  std::vector<StripButton> buttons_;
  const char* prefix_;
  int offset_;  // 0 or 10
  int hover_ = -1, pressed_ = -1;
};

}  // namespace editor::editwindow::ui
