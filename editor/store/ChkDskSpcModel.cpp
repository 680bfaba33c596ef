/*
 * Re-measures the temp folder's free space on a timer and turns the result into a message, a
 * colour and a button state for a view. Each tick updates the values first and calls OnChanged
 * last. A button click stores the answer in ButtonClicked and then hides, so whoever showed the
 * model reads the answer afterwards. The default service has no window: it prints the shortage and
 * cancels at once.
 */
#include "editor/store/ChkDskSpcModel.h"

#include <cstdio>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/TempFolders.h"

namespace editor::store {
namespace {
// Built on first use, so a hook can be set at any point of start-up.
std::function<void()>& ClearUndoHook() {
  static std::function<void()> hook;
  return hook;
}

class HeadlessDiskSpaceDialog final : public DiskSpaceDialogService {
 public:
  void ShowModal(ChkDskSpcModel& m) override {
    std::fprintf(stderr, "[%s] %s (needed %s, available %s)\n", ChkDskSpcModel::kCaption,
                 ChkDskSpcModel::kNotSufficient, m.DskSpcNeedLbl0.c_str(), m.DskSpcAvalLbl.c_str());
    m.CancelBtnClick();
  }
};
}  // namespace

std::string MegabyteText(int64_t bytes) {
  return editor::core::FormatFixed(static_cast<double>(bytes) / 1048576.0, 2) + " mb";
}

void SetClearUndoDataHook(std::function<void()> hook) { ClearUndoHook() = std::move(hook); }

std::unique_ptr<DiskSpaceDialogService> DiskSpaceDialogService::MakeDefault() {
  return std::make_unique<HeadlessDiskSpaceDialog>();
}

ChkDskSpcModel::ChkDskSpcModel(int64_t need, int64_t extra, int64_t free)
    : DiskSpaceNeeded1(need), DiskSpaceNeeded2(extra), DiskSpaceNeeded0(need + extra), DiskSpaceAvailable(free) {
  DskSpcNeedLbl1 = MegabyteText(need);
  DskSpcNeedLbl2 = MegabyteText(extra);
  DskSpcNeedLbl0 = MegabyteText(DiskSpaceNeeded0);
  DskSpcAvalLbl = MegabyteText(free);
  timer_ = platform::ui::NewTimer(800, [this] { ChkTimer1Tick(); });
  timer_->SetEnabled(true);
}

// The timer's callback holds this object's address, so ticks are stopped before the members go.
ChkDskSpcModel::~ChkDskSpcModel() { timer_->SetEnabled(false); }

void ChkDskSpcModel::ChkTimer1Tick() {
  const int64_t free = editor::core::GetTempFreeSpace();
  DiskSpaceAvailable = free;
  DskSpcAvalLbl = MegabyteText(free);
  // Both comparisons are strict. With 200 bytes for blocks and 100 extra, 301 free lets the user
  // continue, 300 gives the risky retry, and 100 disables the button.
  if (free > DiskSpaceNeeded0) {
    TryAgainBtn = kOkContinue;
    TryAgainBtnEnabled = true;
    Msg1Lbl = kEnough;
    Msg1LblColor = kGreen;
  } else if (free > DiskSpaceNeeded2) {
    TryAgainBtn = kTryAgain;
    TryAgainBtnEnabled = true;
    Msg1Lbl = kRisky;
    Msg1LblColor = kRed;
  } else {
    TryAgainBtn = kCanNotContinue;
    TryAgainBtnEnabled = false;
    Msg1Lbl = kNotSufficient;
    Msg1LblColor = kBlack;
  }
  if (OnChanged) OnChanged();
}

void ChkDskSpcModel::TryAgainBtnClick() {
  ButtonClicked = 1;
  Hide();
}

void ChkDskSpcModel::CancelBtnClick() {
  ButtonClicked = 0;
  Hide();
}

void ChkDskSpcModel::ClearUndoDataBtnClick() {
  timer_->SetEnabled(false);
  // A destructor does the restart, so ticks resume even when the hook throws.
  struct Restart {
    platform::ui::Timer& t;
    ~Restart() { t.SetEnabled(true); }
  } restart{*timer_};
  if (auto& hook = ClearUndoHook()) hook();
}

void ChkDskSpcModel::Hide() {
  Hidden = true;
  if (OnHide) OnHide();
}

}  // namespace editor::store
