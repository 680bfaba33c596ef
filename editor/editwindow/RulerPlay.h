#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace editor::editwindow {

class WaveEditorModel;

// What the ruler changes in the editing window between two redraws; the window binds it.
class RulerView {
 public:
  virtual ~RulerView() = default;
  // Read-out Index of the position box: 1 time, 2 sample height, 3 sample number, 4 mouse-at.
  virtual void SetDisplayPos(int index, const std::string& text) = 0;
  // Both mouse-position lines move to X (pixels of the channel pictures); First and Second say
  // which of them show.
  virtual void ShowMouseLines(int32_t x, bool first, bool second) = 0;
  // The ruler is painted with its hover pictures while this is on.
  virtual bool RulerHover() = 0;
  virtual void SetRulerHover(bool on) = 0;
  // The frame prints its position box from the read-outs.
  virtual void DrawDispPos() = 0;
};

// The time ruler as a play control over the shown file (VisibleMonkNo): a left click plays from
// the clicked sample, a left drag marks a range and plays it in the drag's direction, a click
// inside the marked range replays it from there, a right press moves the nearer end of the range
// to the pointer and opens the ruler's pop-up. Plays go through the transport and only while
// Setting/"QuickPlay" is on. X is in the ruler's pixels; buttons 1 left, 2 right, 4 middle (which
// only notes that the ruler was used). With an empty file only the pointer move's status text and
// read-outs change; with no shown file nothing.
// User-interface thread only.
class RulerPlay {
 public:
  // Window: its 70 ms wait after a press is shared with the channel pictures.
  RulerPlay(WaveEditorModel& window, RulerView& view);

  void MouseDown(int button, double x);
  void MouseMove(double x);
  void MouseUp(double x);

  // The pop-up's "Play from here": the range becomes the point at the press sample and plays on
  // in the last play's direction.
  void Playfromhere();
  // "Replay from here" and "Replay upto here": the range the right press left plays in the last
  // play's direction, on the channels the file's selection names.
  void Replayhere();

  // After a right press: the enabled states of the pop-up's replay items ("Play from here" is
  // always enabled). The window mirrors them into the frame's menu items.
  bool ReplayFromEnabled = false;
  bool ReplayUptoEnabled = false;
  std::function<void()> OnPopupState;

  // --- State, readable by the window and by tests ----------------------------------------------
  bool RulerPressed = false;  // a left press is under way
  bool RulerDragged = false;  // the pointer moved with the left button held
  int32_t PressSample = 0;    // the sample under the last left or right press

 private:
  void Play(int32_t forward, int32_t backward, int32_t arg);
  void Redraw();
  WaveEditorModel& window_;
  RulerView& view_;
};

// The pop-up's items, in menu order.
inline constexpr const char* kPlayFromHere = "Play from here";
inline constexpr const char* kReplayFromHere = "Replay from here";
inline constexpr const char* kReplayUptoHere = "Replay upto here";
// The pointer's status text over the ruler.
inline constexpr const char* kRulerStatus = "Time scale. Click or select on this scale to play";

}  // namespace editor::editwindow
