#pragma once
#include <vector>

#include "editor/store/ProgressBarClass.h"

namespace qvtest {

// A progress bar that records what it is told: every change of visibility, and every progress
// value with the colour set when it was given. Install it with editor::store::SetAppProgressBar.
class RecordingProgressBar : public editor::store::ProgressBarClass {
 public:
  struct Progress {
    float value;
    int32_t color;
  };
  bool visible = false;
  std::vector<bool> visibility;  // every MakeVisible(…) written
  std::vector<Progress> progress;

  bool MakeVisible() const override { return visible; }
  void MakeVisible(bool v) override {
    visible = v;
    visibility.push_back(v);
  }
  void CurrentProgress(float fraction) override { progress.push_back({fraction, ProgressBarColor}); }
};

// Installs a RecordingProgressBar as the application's bar for the lifetime of the object.
class ScopedProgressBar {
 public:
  ScopedProgressBar() : previous_(editor::store::AppProgressBar()) { editor::store::SetAppProgressBar(&bar); }
  ~ScopedProgressBar() { editor::store::SetAppProgressBar(previous_); }
  ScopedProgressBar(const ScopedProgressBar&) = delete;
  ScopedProgressBar& operator=(const ScopedProgressBar&) = delete;
  RecordingProgressBar bar;

 private:
  editor::store::ProgressBarClass* previous_;
};

}  // namespace qvtest
