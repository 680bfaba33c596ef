/*
 * Provides the recorder windows used when no real ones are installed, and the process-wide lock
 * through which record mode reaches the main window.
 */
#include "editor/core/Recorders.h"

namespace editor::core {
namespace {

// A recorder that is not there: set-up and capture answer false.
class NoRecorder final : public RecorderWindow {
 public:
  // Only visibility is tracked, so Show and Unload still read back consistently though no window
  // exists.
  bool Visible() override { return visible_; }
  void Show() override { visible_ = true; }
  void SetFocus() override {}
  bool InitilizeForm() override { return false; }
  bool InitilizeDriver() override { return false; }
  void Unload() override { visible_ = false; }

 private:
  bool visible_ = false;
};

class NoRecorders final : public RecorderWindowSet {
 public:
  RecorderWindow& Recd_Frm() override { return recd_; }
  RecorderWindow& RecdDx9_Frm() override { return recdDx9_; }
  void EnterRecordMode() override {
    // Either lock function may be unset, and calling an empty one would throw.
    if (RecordModeLock().Enter) RecordModeLock().Enter();
  }
  void LeaveRecordMode() override {
    if (RecordModeLock().Leave) RecordModeLock().Leave();
  }

 private:
  // Two separate objects, so showing one recorder leaves the other hidden.
  NoRecorder recd_, recdDx9_;
};

}  // namespace

MainWindowRecordLock& RecordModeLock() {
  // Created on first use and shared by every caller, so functions set here stay in place whichever
  // window set is installed.
  static MainWindowRecordLock lock;
  return lock;
}

std::unique_ptr<RecorderWindowSet> RecorderWindowSet::MakeDefault() { return std::make_unique<NoRecorders>(); }

}  // namespace editor::core
