#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::ui {
class Timer;
}

namespace editor::mainwindow {

// The tab the file-tab menu's move items act on (set by a right press on a tab).
extern int32_t PopupTab;

// The mouse on the file tab strip `picFiletab` and its two scroll arrows. Places are twips inside
// the strip (the tabs start at its left edge); buttons 1 left, 2 right. User-interface thread only.
class FileTabMouse {
 public:
  FileTabMouse();
  ~FileTabMouse();
  FileTabMouse(const FileTabMouse&) = delete;
  FileTabMouse& operator=(const FileTabMouse&) = delete;

  // The tab under X (1-based; may lie beyond TabCount or below 1).
  static int32_t TabAt(double x);
  // Whether (X, Y) lies inside the close box of Tab (bounds strict).
  static bool InCloseBox(int32_t tab, double x, double y);

  // A press on a tab switches to its file, starts a drag, or on its close box closes it; a right
  // press opens the file-tab menu.
  void MouseDown(int button, double x, double y);
  // The drag marker follows the pointer; otherwise the strip's tool tip follows the tab under it.
  void MouseMove(double x, double y);
  // The end of a drag: the dragged tab moves to the tab under the pointer and stays selected.
  void MouseUp(double x, double y);

  // The arrows: 1 toward the start (left arrow), 2 toward the end (right arrow). The first step
  // comes 1000 ms after the press, then one every 100 ms while held; a release stops it.
  void ArrowDown(int32_t direction);
  void ArrowUp(int32_t direction);
  void ScrollTick();
  platform::ui::Timer& ScrollTimer();

  bool IsTabDragging = false;
  int32_t DragFromTab = -1;
  // The drag marker `picFileTabDrag` (90 × 180 twips, red): shown while a tab is dragged.
  bool DragMarkerVisible = false;
  double DragMarkerLeft = 0;
  int32_t ScrollDirection = 0;
  // The strip's one tool tip: "" none.
  std::string ToolTip;
  // Closes the frame's tip windows (the tab menu's tip).
  std::function<void()> LeaveTips;

 private:
  std::unique_ptr<platform::ui::Timer> scrollTimer_;
};

// The file-tab menu's commands (the close box and the tab menu's "Close" reach index 0): on the
// file of tab CloseTab, 0 close asking to save, 1 save as and close, 2 close without saving; and
// tab PopupTab one place toward the end or the start, the selection staying on its file.
void FileFoldPicClosePopMnu_Click(int32_t index);
void FileFoldPicForPopMnu_Click();
void FileFoldPicBackPopMnu_Click();

}  // namespace editor::mainwindow
