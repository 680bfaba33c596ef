#pragma once
#include <QMimeData>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "editor/editwindow/EditKeys.h"
#include "editor/editwindow/RulerPlay.h"
#include "editor/editwindow/ViewScroll.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/editwindow/WaveHover.h"

namespace editor::display {
class DisplayMod;
struct Surface;
}  // namespace editor::display
namespace editor::mainwindow {
class MotherModel;
}

namespace editor::editwindow::ui {

class WaveEditor_Frm;
class WaveToolStrips;

// One picture of the editing window: shows a display picture; the channel pictures also show the
// selection's edge lines and flag squares and take the mouse.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  PictureView(WaveEditor_Frm& window, editor::display::Surface& surface, int channel, QWidget* parent);
  editor::display::Surface& Surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  WaveEditor_Frm& window_;
  editor::display::Surface& surface_;
  int channel_;  // 1 or 2; 0 for the ruler and the strip
};

// A view-shift arrow at one end of the scroll strip (0 right, forward; 1 left, backward): a press
// shifts the view by a tenth and repeats while held; the pointer over it lights it.
class ScrollArrow : public QWidget {
  Q_OBJECT
 public:
  ScrollArrow(WaveEditor_Frm& window, int index, QWidget* parent);
  // The picture on show: the hover form while the pointer is over the arrow.
  const QImage& Picture() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  WaveEditor_Frm& window_;
  int index_;
};

// The editing window: the frame's central widget. While it exists it is the window the view
// controller drives and the display draws for (it installs itself as both and restores the
// previous ones when it goes).
class WaveEditor_Frm : public QWidget, public EditPictures, public HoverView {
  Q_OBJECT
 public:
  explicit WaveEditor_Frm(editor::mainwindow::MotherModel* frame = nullptr, QWidget* parent = nullptr);
  ~WaveEditor_Frm() override;

  WaveEditorModel& Model() { return model_; }
  editor::display::DisplayMod& Display();
  // Channel picture 1 or 2, the ruler, the strip.
  PictureView* Wave_Pic(int k) { return wavePic_[static_cast<size_t>(k)]; }
  PictureView* ScalePic() { return scalePic_; }
  PictureView* HScrollPic() { return stripPic_; }
  // The bookmark and selection flag strips over the channel pictures.
  WaveToolStrips& Strips() { return *strips_; }

  // The pictures take the window's size and the shown file is drawn again.
  void ForcedFormResize();
  // The pictures take the places and sizes of the display's last layout, and repaint.
  void SyncPictures();
  // The shown slot's format and channel states reach the frame's menus and status texts.
  void MainMenuSetForSelSingleOrBothChan();
  EditKeys& Keys() { return keys_; }
  ViewScroll& Scroll() { return scroll_; }
  RulerPlay& Ruler() { return ruler_; }
  // The pointer is over the strip, the channel pictures or the frame's bottom panel: both
  // scroll arrows show their resting pictures.
  void RestArrows();
  // The arrows show their pictures for the hover flags again.
  void UpdateArrows();
  // Arrow 0 (right) or 1 (left) of the strip.
  ScrollArrow* ArrowImg(int index) { return arrowImg_[static_cast<size_t>(index)]; }
  // The strip's icon over its grip: the pan icon, the drag icon while the grip is dragged.
  void SetStripIcon(PointerKind kind);
  QCursor StripCursor() const;
  // A key pressed or released in the editing window or passed on unchanged by the frame and its
  // pictures: the key, then its typed character, go to the window's keys.
  void HandleKey(QKeyEvent* e);
  void HandleKeyRelease(QKeyEvent* e);
  // One tick of the frequency strip's timer (100 ms while the strip is being completed).
  void FreqDispTick();
  void MainMenuSetAllForThisWindow();
  // "Draw (with mouse)" and the "Draw with Pencil" button while the shown file is not in pen
  // drawing, "Draw Done" and its button while it is.
  void MainMenuSetForDraw();
  void ShowFormatOnStatusBar();

  std::string Caption;  // the shown file's caption
  // Called with the caption when it changes (the frame shows it in its title).
  std::function<void(const std::string&)> OnCaption;
  // A file dropped on the window; true when it was opened.
  std::function<bool(const std::string&)> OnDropFile;
  // The read-outs changed (selection, view, file information).
  std::function<void()> OnReadOuts;
  // The position read-outs changed: the frame prints its position box.
  std::function<void()> OnDispPos;
  int32_t PlayLineX[3] = {-2, -2, -2};
  // The mouse-position lines of channel pictures 1 and 2 (shown while the pointer is over the ruler).
  int32_t MouseLineX = -2;
  // Left of the play mark in the overview strip; out of sight below 0.
  double ScrollPlayMarkX = -2;
  bool MouseLineShown[3] = {false, false, false};

  // EditPictures
  void ShowDragBand(int k, int xa, int xb) override;
  void ShowDragSelection(int32_t start, int32_t end) override;
  void PaintPenDot(int k, int x, int y) override;
  void PaintZoomMark(int k, int x, int y) override;
  void SetEdgeLinesGrabbed(bool startEdge, bool grabbed) override;
  void MoveEdgeLines(bool startEdge, double left) override;
  void SetPointer(PointerKind kind) override;
  void SetBusy(bool busy) override;

  // RulerView
  void SetDisplayPos(int index, const std::string& text) override;
  void ShowMouseLines(int32_t x, bool first, bool second) override;
  bool RulerHover() override;
  void SetRulerHover(bool on) override;
  void DrawDispPos() override;
  void HideMouseLines();

  // HoverView
  void LeaveTipPanels() override;
  void ClearBandLevels() override;
  void FoldFlagStrip() override;
  void ShowBookmarkSquares(int32_t left, int32_t top) override;
  void HideBookmarkSquares() override;
  void DrawPlayScale() override;

 protected:
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  struct Installed;
  WaveEditorModel model_;
  EditKeys keys_;
  ViewScroll scroll_;
  RulerPlay ruler_;
  editor::mainwindow::MotherModel* frame_;
  WaveHover hover_{*this};
  std::array<PictureView*, 3> wavePic_{};
  PictureView* scalePic_ = nullptr;
  PictureView* stripPic_ = nullptr;
  std::array<ScrollArrow*, 2> arrowImg_{};
  std::unique_ptr<WaveToolStrips> strips_;
  PointerKind stripIcon_ = PointerKind::Pan;
  std::unique_ptr<Installed> installed_;
};

// The local path of the first file of a drop, or empty.
std::string FirstDroppedFile(const QMimeData* data);

}  // namespace editor::editwindow::ui
