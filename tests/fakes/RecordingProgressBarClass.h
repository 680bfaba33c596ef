#pragma once
#include <vector>

#include "editor/core/base/Progress.h"

namespace qvtest {

// A progress bar that records what it is told: every change of visibility, and every progress
// value with the colour set when it was given. Install it with editor::core::SetAppProgressBar.
class RecordingProgressBarClass : public editor::core::ProgressBarClass {
 public:
  struct Progress {
    float value;
    int32_t color;
  };
  bool visible = false;
  std::vector<bool> visibility;  // every MakeVisible(…) written
  std::vector<Progress> progress;
  float current = 0;  // the last value written

  bool MakeVisible() const override { return visible; }
  void MakeVisible(bool v) override {
    visible = v;
    visibility.push_back(v);
  }
  void CurrentProgress(float fraction) override {
    current = fraction;
    progress.push_back({fraction, ProgressBarColor});
  }
  float CurrentProgress() const override { return current; }
};

// Installs a RecordingProgressBarClass as the application's bar for the lifetime of the object.
class ScopedAppProgressBar {
 public:
  ScopedAppProgressBar() : previous_(editor::core::AppProgressBar()) { editor::core::SetAppProgressBar(&bar); }
  ~ScopedAppProgressBar() { editor::core::SetAppProgressBar(previous_); }
  ScopedAppProgressBar(const ScopedAppProgressBar&) = delete;
  ScopedAppProgressBar& operator=(const ScopedAppProgressBar&) = delete;
  RecordingProgressBarClass bar;

 private:
  editor::core::ProgressBarClass* previous_;
};

}  // namespace qvtest
