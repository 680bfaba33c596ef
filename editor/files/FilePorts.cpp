/*
 * Supplies the default progress bar, which draws nothing.
 */
#include "editor/files/FilePorts.h"

namespace editor::files {
namespace {

// Starts hidden at 0 and returns the fraction exactly as it was set, without limiting its range,
// so callers can read back their own progress.
class StateOnlyBar final : public ProgressBar {
 public:
  void MakeVisible(bool v) override { visible_ = v; }
  bool IsVisible() const override { return visible_; }
  void SetCurrentProgress(float f) override { progress_ = f; }
  float CurrentProgress() const override { return progress_; }

 private:
  bool visible_ = false;
  float progress_ = 0;
};

}  // namespace

std::unique_ptr<ProgressBar> ProgressBar::MakeDefault() { return std::make_unique<StateOnlyBar>(); }

}  // namespace editor::files
