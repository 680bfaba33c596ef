#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class Timer;
}
namespace editor::core {
struct MonkSlot;
}

namespace editor::editwindow {

class WaveHover;

// The pointers the channel pictures show.
enum class PointerKind {
  Crosshair,   // selecting
  SizeWE,      // over or dragging a selection edge
  ZoomStart,   // zoom by two corners, first corner
  ZoomEnd,     // second corner
  ZoomIn,      // zoom in (left) or out (right) at a click
  Pan,         // open hand
  PanDrag,     // closed hand while a pan drag is held
  Pen,         // drawing with the pen
  SelStart,    // the next click sets the selection's start
  SelEnd,      // the next click sets the selection's end
};

// What the model draws into the editing window's pictures between two full redraws. Pictures are
// 1 (left or only channel) and 2 (right). The window binds it to the display's pictures.
class EditPictures {
 public:
  virtual ~EditPictures() = default;
  // Picture K shows its back buffer with the columns Xa to Xb - 1 inverted.
  virtual void ShowDragBand(int k, int xa, int xb) = 0;
  // The read-outs show Start to End as the selection being made.
  virtual void ShowDragSelection(int32_t start, int32_t end) = 0;
  // Column X of picture K is restored from its back buffer, then the pixel (X, Y) takes the pen colour.
  virtual void PaintPenDot(int k, int x, int y) = 0;
  // The first-corner mark with its top-left corner at (X, Y) in picture K.
  virtual void PaintZoomMark(int k, int x, int y) = 0;
  // The start (or end) edge lines of both pictures: 3 px wide and 1 px left while Grabbed, else 1 px
  // at the selection's edge.
  virtual void SetEdgeLinesGrabbed(bool startEdge, bool grabbed) = 0;
  // Left of the grabbed start (or end) edge lines while they follow the pointer.
  virtual void MoveEdgeLines(bool startEdge, double left) = 0;
  virtual void SetPointer(PointerKind kind) = 0;
  // The wait pointer while a stroke is written.
  virtual void SetBusy(bool busy) = 0;
};

// The editing window's mouse handling over the shown slot (VisibleMonkNo). Pictures are 1 and 2;
// buttons 1 left, 2 right; X and Y are pixels of the pressed picture. User-interface thread only.
class WaveEditorModel {
 public:
  explicit WaveEditorModel(EditPictures& pictures);
  ~WaveEditorModel();
  WaveEditorModel(const WaveEditorModel&) = delete;
  WaveEditorModel& operator=(const WaveEditorModel&) = delete;

  void MouseDown(int index, int button, double x, double y);
  void MouseMove(int index, double x, double y);
  void MouseUp(int index, double x, double y);
  void DblClick(int index);

  // The pointer of the slot's mode (PointerShown becomes the mode shown); the mouse line's colour
  // and whether it shows.
  void ResetMousePtrIcon();
  PointerKind Pointer() const { return pointer_; }
  // The mouse line's colour, 0xRRGGBB.
  uint32_t MouseLineColor() const { return mouseLineColor_; }
  // The display colour of entry 7 or 8 (line cursors), 0xRRGGBB; bound by the window.
  std::function<uint32_t(int entry)> DisplayColorOf = [](int) { return 0xFFFF00u; };
  // After each pointer reset, with the shown slot's MouseMode and MouseSubMode: the frame's
  // quick-view pan picture and its pen flag follow them (bound by the window).
  std::function<void(int32_t mode, int32_t subMode)> OnPointerReset;
  // A number in [0, 1) deciding whether a pointer tip shows; tests inject their own.
  std::function<double()> Random;

  // A command cleared the selection: the press in progress ends here.
  void ClearSelectionSub();

  // The hover steps of each move (read-outs, mouse line, bookmark square); the window binds them.
  WaveHover* Hover = nullptr;

  // The right press that is no zoom shows the pop-up menu (bound by the window's owner).
  std::function<void(int index, double x, double y)> OnPopupMenu;

  // --- State, readable by the window and by tests ----------------------------------------------
  bool MouseIsDown = false;
  bool MouseMoved = false;
  bool MouseMoveWait = false;
  bool HadRangeAtPress = false;
  bool DraggingStartEdge = false, DraggingEndEdge = false;
  int32_t MouseDownSample = 0;
  int32_t MouseDownLevel = 0;
  int32_t DragSelStart = 0, DragSelEnd = 0;
  std::vector<int32_t> PenSamples, PenLevels;  // the points of the last stroke
  std::unique_ptr<platform::ui::Timer> MouseMoveWaitTimer;  // 70 ms after a press

  // Sample, pixel and level conversions of the shown slot's last redraw.
  static int32_t SampleAt(const editor::core::MonkSlot& slot, double x);
  static int32_t PixelOf(const editor::core::MonkSlot& slot, int32_t sample);
  static int32_t LevelAt(const editor::core::MonkSlot& slot, double y);

 // Moves are ignored until the 70 ms wait after a press ends (the ruler's presses use it too).
  void StartWait();

 private:
  void PressSelect(editor::core::MonkSlot& slot, int index, int32_t s, double x);
  void PressZoomPan(editor::core::MonkSlot& slot, int index, int button, int32_t s, double x, double y);
  void PressPen(editor::core::MonkSlot& slot, int index, int32_t s, int32_t v);
  // The move's step of the slot's mouse mode.
  void MoveStep(editor::core::MonkSlot& slot, int index, double x, int32_t s, int32_t v);
  void MoveSelect(editor::core::MonkSlot& slot, int32_t s);
  void MovePan(editor::core::MonkSlot& slot, int32_t s);
  void MovePen(editor::core::MonkSlot& slot, int index, int32_t s, int32_t v);
  void AddPenPoint(editor::core::MonkSlot& slot, int index, int32_t sample, int32_t& value);
  void CommitPenDrawing(editor::core::MonkSlot& slot, int index);
  void ReleaseSelect(editor::core::MonkSlot& slot, int32_t e);
  void ReleaseEdge(editor::core::MonkSlot& slot, int32_t e);
  // Which edges lie within 2 px of X (only when the selection touches the view).
  void NearEdges(const editor::core::MonkSlot& slot, double x, bool& start, bool& end) const;

  EditPictures& pictures_;
  PointerKind pointer_ = PointerKind::Crosshair;
  uint32_t mouseLineColor_ = 0;
};

// The bit range of a sample format: 127 for 8-bit, 32767 for 16-bit.
int32_t SampleLimit(int32_t bits);

}  // namespace editor::editwindow
