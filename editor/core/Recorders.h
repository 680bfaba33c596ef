#pragma once
#include <functional>
#include <memory>

#include "platform/service/Service.h"

// The two recorder windows as the main window sees them, and the main window's record lock. The
// recording subsystem installs its windows at start-up; until then (and in tests without windows)
// the set is empty: its recorders open nothing and say nothing.
namespace editor::core {

// One recorder window: loaded on demand, shown by making it visible.
class RecorderWindow {
 public:
  virtual ~RecorderWindow() = default;
  virtual bool Visible() = 0;
  virtual void Show() = 0;
  virtual void SetFocus() = 0;
  // The recording set-up; false when the user cancelled it.
  virtual bool InitilizeForm() = 0;
  // Starts capture. The older recorder chooses its engine itself (WhichOne 0) and its caller does
  // not examine the outcome; the current one answers false when capture cannot start.
  virtual bool InitilizeDriver() = 0;
  // The window goes (it is hidden first when shown).
  virtual void Unload() = 0;
  // The user asks to close (the window's title bar, or the main window closing): false when the
  // window refuses because it holds a take (it has said so). Windows without a take agree.
  virtual bool QueryUserClose() { return true; }
};

class RecorderWindowSet {
 public:
  virtual ~RecorderWindowSet() = default;
  // The recorder used below DirectX version 9.
  virtual RecorderWindow& Recd_Frm() = 0;
  // The current recorder; the main window refuses to close while it is shown.
  virtual RecorderWindow& RecdDx9_Frm() = 0;
  // Locks the main window while a recorder is open (its editing menus off, the tool bar covered);
  // the recorders lift the lock when they close.
  virtual void EnterRecordMode() = 0;
  virtual void LeaveRecordMode() = 0;
  // Starts Recd_Frm's 10 ms RecApiTimer, which handles a recorded buffer (the waveIn callback's
  // hand-off). User-interface thread. The empty set: nothing to start.
  virtual void EnableRecApiTimer() {}
  // The empty set: its recorders are never shown and their set-up answers false.
  static std::unique_ptr<RecorderWindowSet> MakeDefault();
};
using RecorderWindows = platform::ui::Service<RecorderWindowSet>;
inline RecorderWindowSet& Recorders() { return RecorderWindows::Get(); }

// The main window's record lock as the frame binds it while it lives (Owner identifies the binder;
// empty functions: no frame). Every recorder set forwards EnterRecordMode and LeaveRecordMode here.
struct MainWindowRecordLock {
  const void* Owner = nullptr;
  std::function<void()> Enter, Leave;
};
MainWindowRecordLock& RecordModeLock();

}  // namespace editor::core
