#pragma once
#include <cstdint>
#include <string>

namespace editor::mainwindow {

// The player panel's ten transport buttons, 0 to 9: reverse replay, play selection, play view,
// play all, replay, pause or continue, stop, record, loop, U-turn. Each click goes through the
// transport (PlayCommand) on the current file; the pictures live in the main-window state
// (MainWindow().picPlayCtrl). User-interface thread only.
class TransportButtons {
 public:
  // A new file tab: every button shows its disabled picture.
  static void InitPlayCtrl();
  // After a hover: the resting pictures come back (5 and 8 keep theirs).
  void DrawPlayerNormCtrl();
  // Pause and continue at once, so a new tempo or gear reaches the running play.
  void PlayOperation();

  // Mouse events of button Index; Button 1 left, 2 right.
  void MouseDown(int index, int button);
  void MouseMove(int index);
  void Click(int index);

  // The hovered button's tooltip.
  std::string ToolTip;

  bool PlayCtrlPressed = false;
  bool PlayCtrlHighlighted = false;
};

// Tooltip and status-line text of button Index.
const char* PlayButtonToolTip(int index);
const char* PlayButtonStatus(int index);
// The hover picture's name in the picture store ("picPlayCtrlO 3").
std::string PlayCtrlHoverPicture(int index);

// The loop flag (Settings().LoopOn) reaches the loop button's picture, the tool button "Play Loop",
// Setting/"LoopOn" and the playback component. An error on the way is shown, not passed on.
void ApplyPlayLoopState();

// The item the record button clicks.
inline constexpr const char* kRecordItem = "Record_Mnu";

}  // namespace editor::mainwindow
