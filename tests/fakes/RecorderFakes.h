#pragma once
// Header only; link editor_core. The two recorder windows and the main window's record lock as
// one recording fake: each window answers its set-up from a script and keeps its shown state.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/core/Recorders.h"

namespace qvtest {

class FakeRecorder : public editor::core::RecorderWindow {
 public:
  FakeRecorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  bool formAnswer = true;    // InitilizeForm: false as if the user cancelled
  bool driverAnswer = true;  // InitilizeDriver: false as if capture could not start
  bool visible = false;
  bool loaded = false;
  bool userCloseAnswer = true;  // QueryUserClose: false as if the window held a take

  bool Visible() override { return visible; }
  void Show() override {
    Log("Show");
    loaded = visible = true;
  }
  void SetFocus() override { Log("SetFocus"); }
  bool InitilizeForm() override {
    Log("InitilizeForm");
    loaded = true;
    return formAnswer;
  }
  bool InitilizeDriver() override {
    Log("InitilizeDriver");
    return driverAnswer;
  }
  bool QueryUserClose() override { return userCloseAnswer; }
  void Unload() override {
    Log("Unload");
    loaded = visible = false;
  }

 private:
  void Log(const char* what) { log_.push_back(name_ + "." + what); }
  std::string name_;
  std::vector<std::string>& log_;
};

class FakeRecorders : public editor::core::RecorderWindowSet {
 public:
  std::vector<std::string> log;  // "Recd_Frm.InitilizeForm", "EnterRecordMode", ...
  FakeRecorder recd{"Recd_Frm", log}, recdDx9{"RecdDx9_Frm", log};
  bool recordMode = false;
  // Passes the two lock calls on to the main window's lock, as the program's recorder sets do.
  bool forwardLock = false;

  editor::core::RecorderWindow& Recd_Frm() override { return recd; }
  editor::core::RecorderWindow& RecdDx9_Frm() override { return recdDx9; }
  void EnterRecordMode() override {
    log.push_back("EnterRecordMode");
    recordMode = true;
    if (forwardLock && editor::core::RecordModeLock().Enter) editor::core::RecordModeLock().Enter();
  }
  void LeaveRecordMode() override {
    log.push_back("LeaveRecordMode");
    recordMode = false;
    if (forwardLock && editor::core::RecordModeLock().Leave) editor::core::RecordModeLock().Leave();
  }
  // Each start of Recd_Frm's RecApiTimer, with the thread it ran on.
  std::vector<std::thread::id> timerStarts;
  void EnableRecApiTimer() override { timerStarts.push_back(std::this_thread::get_id()); }
};

// Installs a FakeRecorders for the object's lifetime and restores the previous set after.
class ScopedFakeRecorders {
 public:
  ScopedFakeRecorders() : fake(new FakeRecorders), previous_(editor::core::RecorderWindows::Install(std::unique_ptr<FakeRecorders>(fake))) {}
  ~ScopedFakeRecorders() { editor::core::RecorderWindows::Install(std::move(previous_)); }
  ScopedFakeRecorders(const ScopedFakeRecorders&) = delete;
  ScopedFakeRecorders& operator=(const ScopedFakeRecorders&) = delete;
  FakeRecorders* fake;

 private:
  std::unique_ptr<editor::core::RecorderWindowSet> previous_;
};

}  // namespace qvtest
