#pragma once
#include <QObject>
#include <QPoint>

class QWidget;

namespace platform::ui {

// Drags a frameless window by a handle on it (the transparent label over a skinned dialog's
// title strip): a press of any mouse button on the handle starts the drag at the pointer's
// position (whole pixels), each move while dragging moves the window by the pointer's offset from
// that position, so the grabbed point stays under the pointer, and a release ends the drag.
class TitleDrag : public QObject {
  Q_OBJECT
 public:
  // Installs itself on Handle as an event filter (owned by Handle); moves Handle's window.
  explicit TitleDrag(QWidget* handle);
  bool Dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* handle_;
  bool dragging_ = false;
  QPoint press_;
};

}  // namespace platform::ui
