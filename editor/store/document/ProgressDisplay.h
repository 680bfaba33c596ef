#pragma once
#include <cstdint>

#include "editor/store/ProgressBarClass.h"

namespace editor::store {

// The application's progress bar for one run of a document operation: shown with Color and
// progress 0 when made, hidden when it ends, on every exit. No bar, no display.
class ProgressDisplay {
 public:
  explicit ProgressDisplay(int32_t color) : bar_(AppProgressBar()) {
    if (!bar_) return;
    bar_->MakeVisible(true);
    bar_->ProgressBarColor = color;
    bar_->CurrentProgress(0);
  }
  ~ProgressDisplay() { Hide(); }
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void Set(float fraction) {
    if (bar_) bar_->CurrentProgress(fraction);
  }
  void Hide() {
    if (bar_) bar_->MakeVisible(false);
    bar_ = nullptr;
  }

 private:
  ProgressBarClass* bar_;
};

}  // namespace editor::store
