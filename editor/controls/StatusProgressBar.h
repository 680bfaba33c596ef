#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "editor/controls/SkinPainter.h"
#include "editor/core/base/Progress.h"
#include "platform/ui/Timers.h"

namespace editor::controls {

// The three items of the main window's bottom panel that the progress bar drives: the picture
// `ProgBarPic` (measured in pixels), the label `ProgressLbl` and the status guide line
// `StatusGuidsLbl`.
class ProgressPanel {
 public:
  virtual ~ProgressPanel() = default;
  // Drawing surface of ProgBarPic; Clear shows its background picture again.
  virtual SkinPainter& BarSurface() = 0;
  // Inner width of ProgBarPic in pixels.
  virtual double BarInnerWidth() const = 0;
  // Horizontal twips per pixel of the screen (15 at 96 DPI).
  virtual double TwipsPerPixel() const = 0;
  virtual void SetBarVisible(bool visible) = 0;
  virtual bool BarVisible() const = 0;
  virtual void SetLabelVisible(bool visible) = 0;
  virtual void SetGuideVisible(bool visible) = 0;
  virtual void SetLabelCaption(const std::string& caption) = 0;
  // Repaints the label at once.
  virtual void RefreshLabel() = 0;
};

// The one progress indicator of the editor, shared by every long operation (`AppProgressBar`).
// Each assignment of CurrentProgress stores the value and turns the label's phase at once, but the
// bar and label are painted at most once per kPaintIntervalMs of the monotonic clock: a write that
// comes sooner after the last paint arms one one-shot timer for the rest of the interval, which
// paints the latest state (MakeVisible(true) paints a waiting state first). Long runs write every
// few thousand samples, far more often than anyone can see.
// Values are not clamped; 0 shows the waiting text instead of a bar. ProgressBarColor is kept
// for the callers and does not change the drawing. Only the user-interface thread uses it.
class StatusProgressBar final : public editor::core::ProgressBarClass {
 public:
  // Reads the full width of ProgBarPic once (whole pixels, halves to even) and hides the picture
  // and the label; the status guide line stays as it is.
  explicit StatusProgressBar(ProgressPanel& panel);

  void CurrentProgress(float value) override;
  // The last value written (0 before any): where a caller's share of a run begins.
  float CurrentProgress() const override { return progress_; }
  // True shows the picture and the label and hides the status guide line; false the reverse.
  void MakeVisible(bool visible) override;
  bool MakeVisible() const override { return panel_.BarVisible(); }

  int32_t FullWidth() const { return fullWidth_; }
  // True while a written state waits for the timer to paint it.
  bool PaintPending() const { return pending_; }

  static constexpr int kPaintIntervalMs = 30;
  static constexpr const char* kWaitingText = "Processing... Please wait...";
  static constexpr Rgb kTextColour{204, 204, 204};

 private:
  // Draws the stored value and label phase now and notes the time.
  void Paint();

  ProgressPanel& panel_;
  float progress_ = 0;
  int32_t fullWidth_ = 0;
  bool labelPhase_ = false;
  bool painted_ = false;  // false until the first paint: the first write always paints
  int64_t lastPaintMs_ = 0;
  bool pending_ = false;
  std::unique_ptr<platform::ui::Timer> timer_;  // made on the first write that must wait
};

// Makes the shared instance and installs it as the application's AppProgressBar(): start-up
// does this once, right after the main window is loaded (the panel must outlive it).
StatusProgressBar& CreateAppProgressBar(ProgressPanel& panel);

}  // namespace editor::controls
