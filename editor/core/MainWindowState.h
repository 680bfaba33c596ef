#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform::ui {
class Timer;
}

namespace editor::core {

// One loaded item of the recent-files menu: Index is the list position (1 newest to 5), which a
// click opens.
struct LastFileMenuItem {
  int Index = 0;
  std::string Caption;
  bool Enabled = true;
  bool operator==(const LastFileMenuItem&) const = default;
};

// Name of the picture store's player-panel picture Index (0 to 9), normal or disabled.
inline std::string PlayCtrlPicture(int index, bool disabled = false) {
  return (disabled ? "picPlayCtrlDis " : "picPlayCtrl ") + std::to_string(index);
}
inline const char* const kPauseContinuePicture = "picPauseContinue";
inline std::array<std::string, 10> PlayCtrlPictures() {
  std::array<std::string, 10> names;
  for (int i = 0; i < 10; ++i) names[static_cast<size_t>(i)] = PlayCtrlPicture(i);
  return names;
}

// What the core shows in the main window, kept as plain state; the main window binds its widgets
// to it and repaints them from OnChange.
struct MainWindowState {
  // FileLastFilesMnu: item 0 "Open Last File" and the loaded items 1 and above.
  std::string OpenLastFileCaption = "Open Last File";
  bool OpenLastFileVisible = true;
  bool OpenLastFileEnabled = false;
  std::vector<LastFileMenuItem> LastFileItems;
  // The status line's guide text (design caption "See tips here").
  std::string StatusGuidsLbl = "See tips here";
  // The frame's caption as a command set it (the batch names the file in work); empty: the
  // frame's own.
  std::string Caption;
  // The player panel's position read-out.
  std::string PlayPosLbl;
  // The player panel's status read-out: the component's status texts.
  std::string PlayStatusLbl;
  // Set by the transport when a play of the file starts; the player panel's buttons set the
  // other two.
  bool IsPlayStart = false;
  bool IsStopPressed = false;
  bool IsPausePressed = false;
  // The player panel's ten buttons, 0 to 9, by the name of the picture each shows: the picture
  // store's "picPlayCtrl <i>", "picPlayCtrlDis <i>" or "picPauseContinue".
  std::array<std::string, 10> picPlayCtrl = PlayCtrlPictures();
  // Pen drawing is on: set by the draw command, cleared when the editing window's pointer
  // returns to plain selecting.
  bool IsDrawStart = false;
  // Called after any of the above changed (empty: nobody listens).
  std::function<void()> OnChange;

  void Changed() const {
    if (OnChange) OnChange();
  }
};

// Set once the main window is shown.
extern bool MainWindowReady;

// The process's main-window state.
MainWindowState& MainWindow();

// The play-position timer: 40 ms, made disabled on first use from the current timer service.
// The player panel sets its tick (OnTick); the transport enables it; closing a playing slot
// disables it.
platform::ui::Timer& PlayPosTimer();
// Drops the timer (the next use makes a new one): at exit, and between tests.
void ResetPlayPosTimer();

}  // namespace editor::core
