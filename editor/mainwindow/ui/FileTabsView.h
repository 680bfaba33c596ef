#pragma once
#include <QWidget>

namespace editor::mainwindow::ui {

// The file-tab strip drawn on the main window (picFiletab): the strip's entries as the tab
// procedures leave them, the selected tab raised, a close button on each, the scroll arrows at
// both ends when the strip is wider than the window. A press on a tab shows its file, on its
// close button closes it, on an arrow scrolls by one tab. While it lives it is the window the
// tab procedures measure and redraw.
class FileTabsView : public QWidget {
  Q_OBJECT
 public:
  explicit FileTabsView(QWidget* parent = nullptr);
  ~FileTabsView() override;

  // Twips per pixel (15 at 96 dots per inch).
  static constexpr double kTwipsPerPixel = 15.0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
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
