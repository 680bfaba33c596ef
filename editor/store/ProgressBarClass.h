#pragma once
#include <cstdint>

namespace editor::store {

// The one status-bar progress bar shared by all long operations. A long operation owns a
// sub-range of it. None of the members reports a failure.
class ProgressBarClass {
 public:
  virtual ~ProgressBarClass() = default;

  // Windows colour value (0x00BBGGRR) of the filled part, read when painting; callers set it
  // before a run and may restore it afterwards.
  int32_t ProgressBarColor = 0;

  // Whether the bar is shown. True shows the bar and its label and hides the status guide line;
  // False the reverse.
  virtual bool MakeVisible() const = 0;
  virtual void MakeVisible(bool visible) = 0;

  // 0 to 1. Repaints: a non-zero value fills that fraction of the bar; 0 shows the waiting text.
  virtual void CurrentProgress(float fraction) = 0;
  // The last value written (0 before any).
  virtual float CurrentProgress() const = 0;
};

// The program's bar, set by the start-up once the main window exists; null before (and in
// processes without windows), where long operations show no progress.
ProgressBarClass* AppProgressBar();
void SetAppProgressBar(ProgressBarClass* bar);

}  // namespace editor::store
