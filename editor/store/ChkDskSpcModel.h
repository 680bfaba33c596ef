#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/service/Service.h"
#include "platform/ui/Timers.h"

namespace editor::store {

// What the disk-space dialog ChkDskSpcFrm shows and does, without a window: its public values,
// the texts and states of its changing controls, its 800 ms re-check timer ChkTimer1 (running
// from load, on the timer service) and its buttons. The dialog is a view over it.
class ChkDskSpcModel {
 public:
  static constexpr const char* kCaption = " Disk Free Space:";
  static constexpr const char* kNotSufficient =
      "Disk free space available is not sufficient for this operation.";
  static constexpr const char* kEnough = "Free space is enough, try again now.";
  static constexpr const char* kRisky = "Free space is not enough, trying now is risky.";
  static constexpr const char* kCanNotContinue = "Can not continue";
  static constexpr const char* kTryAgain = "Try again";
  static constexpr const char* kOkContinue = "Ok, Continue";
  static constexpr int32_t kBlack = 0, kRed = 255, kGreen = 65280;  // Windows colour values

  // Loads the dialog for Need bytes of blocks without a swap copy, Extra bytes of the command
  // and Free bytes measured: sets the public values and labels, disables TryAgainBtn, sets
  // ButtonClicked to 0 and starts ChkTimer1.
  ChkDskSpcModel(int64_t need, int64_t extra, int64_t free);
  ~ChkDskSpcModel();
  ChkDskSpcModel(const ChkDskSpcModel&) = delete;
  ChkDskSpcModel& operator=(const ChkDskSpcModel&) = delete;

  // Public members of the dialog, in order.
  int32_t ButtonClicked = 0;
  int64_t DiskSpaceNeeded1 = 0;   // blocks without a swap copy
  int64_t DiskSpaceNeeded2 = 0;   // the command's extra bytes
  int64_t DiskSpaceNeeded0 = 0;   // total
  int64_t DiskSpaceAvailable = 0; // last measured free space

  // Texts and states of the controls that change.
  std::string DskSpcNeedLbl1, DskSpcNeedLbl2, DskSpcNeedLbl0, DskSpcAvalLbl;
  std::string Msg1Lbl = kNotSufficient;
  int32_t Msg1LblColor = kBlack;
  std::string TryAgainBtn = kCanNotContinue;
  bool TryAgainBtnEnabled = false;
  bool Hidden = false;

  // ChkTimer1's tick: measures the free space again and updates the button and message.
  void ChkTimer1Tick();
  void TryAgainBtnClick();   // ButtonClicked 1, hide
  void CancelBtnClick();     // ButtonClicked 0, hide (the close box does the same)
  // Stops ChkTimer1, lets the user release undo backup data, starts ChkTimer1 again.
  void ClearUndoDataBtnClick();
  platform::ui::Timer& ChkTimer1() { return *timer_; }

  // Called after the values change (the view refreshes) and when the dialog hides.
  std::function<void()> OnChanged;
  std::function<void()> OnHide;

 private:
  void Hide();
  std::unique_ptr<platform::ui::Timer> timer_;
};

// "x.xx mb" of a byte count: Bytes / 1,048,576 with two decimals, display rounding.
std::string MegabyteText(int64_t bytes);

// What "Clear undo backup data" runs: the current document's UndoClearFiles_UserAssisted, bound
// by the documents once they exist. Empty: the button does nothing.
void SetClearUndoDataHook(std::function<void()> hook);

// Shows ChkDskSpcFrm over a model modally and returns when it is hidden.
class DiskSpaceDialogService {
 public:
  virtual ~DiskSpaceDialogService() = default;
  virtual void ShowModal(ChkDskSpcModel& model) = 0;
  // Without a window system: reports the shortage on stderr and answers Cancel.
  static std::unique_ptr<DiskSpaceDialogService> MakeDefault();
};
using DiskSpaceDialogs = platform::ui::Service<DiskSpaceDialogService>;

}  // namespace editor::store
