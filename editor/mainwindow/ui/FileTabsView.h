#pragma once
#include <QWidget>

#include "editor/mainwindow/FileTabMouse.h"

namespace editor::mainwindow::ui {

// The file-tab strip drawn on the main window (picFiletab): the strip's entries as the tab
// procedures leave them, the selected tab raised, a close button on each, the two scroll arrows
// at the right end when the strip is wider than the window. The mouse is FileTabMouse's: a press
// on a tab shows its file and starts a drag (the red marker picFileTabDrag shows where it goes),
// on its close button closes it, a right press opens the file-tab menu; a held arrow scrolls.
// While it lives it is the window the tab procedures measure and redraw.
class FileTabsView : public QWidget {
  Q_OBJECT
 public:
  explicit FileTabsView(QWidget* parent = nullptr);
  ~FileTabsView() override;

  // Twips per pixel (15 at 96 dots per inch).
  static constexpr double kTwipsPerPixel = 15.0;

  FileTabMouse& Mouse() { return mouse_; }
  // The drag marker.
  QWidget* picFileTabDrag() { return marker_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // 1 the left arrow, 2 the right arrow, 0 the tabs.
  int ArrowAt(double x) const;
  void ShowMarker();
  FileTabMouse mouse_;
  QWidget* marker_ = nullptr;
  int heldArrow_ = 0;
};

// The fold-tab row (FileFramePic with its FileFoldPic tabs) drawn from the row's tabs: an open tab
// shows its edge and caption (the current file's in yellow), a folded one only its edge.
class FoldTabsView : public QWidget {
  Q_OBJECT
 public:
  explicit FoldTabsView(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace editor::mainwindow::ui
