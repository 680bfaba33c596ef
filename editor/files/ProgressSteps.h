#pragma once
// Internal: progress written in whole steps. Every write to the application's bar repaints the
// status bar at once, so the MP3 stages write only when the value has moved 1 % of the bar since
// their last write (and always the last value of a stage).
#include "editor/core/base/Progress.h"

namespace editor::files {

class ProgressSteps {
 public:
  explicit ProgressSteps(editor::core::ProgressDisplay& display) : display_(display) {}
  void Set(float value, bool last = false) {
    if (last || value - written_ >= kStep) {
      display_.Set(value);
      written_ = value;
    }
  }

 private:
  static constexpr float kStep = 0.01f;
  editor::core::ProgressDisplay& display_;
  float written_ = -1.0f;
};

}  // namespace editor::files
