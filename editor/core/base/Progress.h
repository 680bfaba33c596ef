#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/service/Service.h"

namespace editor::core {

// How the shared progress bar is split between a loader or writer and an outside stage before or
// after it (a decoder, an encoder). ProgressShare (0..1) is the stage's part; ProgressBase is
// 1 - ProgressShare, set by the WAV loader and the WAV range writer when they start.
extern float ProgressShare;
extern float ProgressBase;

// Length in bytes of the MP3 file being decoded: the divisor of Mp3DecodeProgress. Set by the MP3
// loader.
extern int32_t DecodeSourceBytes;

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
using AppProgressBars = platform::ui::Service<platform::ui::Borrowed<ProgressBarClass>>;
inline ProgressBarClass* AppProgressBar() { return AppProgressBars::Get().item; }
inline void SetAppProgressBar(ProgressBarClass* bar) { AppProgressBars::Get().item = bar; }

// The application's progress bar for one run of a long operation: the bar is shown when the
// display is made and hidden when it ends, on every exit (or earlier by Hide). No bar, no display.
class ProgressDisplay {
 public:
  // An empty display, showing nothing until a display is moved into it.
  ProgressDisplay() : bar_(nullptr) {}
  // Shows the bar in Color at progress 0.
  explicit ProgressDisplay(int32_t color) : bar_(AppProgressBar()) {
    if (!bar_) return;
    bar_->MakeVisible(true);
    bar_->ProgressBarColor = color;
    bar_->CurrentProgress(0);
  }
  // Shows the bar at Start in the colour it has.
  static ProgressDisplay At(float start) {
    ProgressDisplay d(Borrow{});
    if (d.bar_) {
      d.bar_->MakeVisible(true);
      d.bar_->CurrentProgress(start);
    }
    return d;
  }
  // A stage inside an operation that may already show the bar: a hidden bar is shown and hidden
  // again at the end; a shown one stays shown and its progress goes on from where it is.
  static ProgressDisplay Join() {
    ProgressDisplay d(Borrow{});
    if (d.bar_ && d.bar_->MakeVisible()) {
      d.hide_ = false;
    } else if (d.bar_) {
      d.bar_->MakeVisible(true);
    }
    return d;
  }
  // Join in Color at progress 0; a bar that was shown gets its colour back at the end.
  static ProgressDisplay Join(int32_t color) {
    ProgressDisplay d = Join();
    if (!d.bar_) return d;
    if (!d.hide_) d.savedColor_ = d.bar_->ProgressBarColor;
    d.bar_->ProgressBarColor = color;
    d.bar_->CurrentProgress(0);
    return d;
  }

  ~ProgressDisplay() { Hide(); }
  ProgressDisplay(ProgressDisplay&& other) noexcept
      : bar_(other.bar_), hide_(other.hide_), savedColor_(other.savedColor_) {
    other.bar_ = nullptr;
  }
  ProgressDisplay& operator=(ProgressDisplay&& other) noexcept {
    if (this != &other) {
      Hide();
      bar_ = other.bar_;
      hide_ = other.hide_;
      savedColor_ = other.savedColor_;
      other.bar_ = nullptr;
    }
    return *this;
  }
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void Set(float fraction) {
    if (bar_) bar_->CurrentProgress(fraction);
  }
  // The bar's progress now (0 without a bar).
  float Current() const { return bar_ ? bar_->CurrentProgress() : 0.0f; }
  // Ends the display early: the bar is hidden (or, when it was shown before, gets its colour back).
  void Hide() {
    if (!bar_) return;
    if (hide_) {
      bar_->MakeVisible(false);
    } else if (savedColor_) {
      bar_->ProgressBarColor = *savedColor_;
    }
    bar_ = nullptr;
  }

 private:
  struct Borrow {};
  explicit ProgressDisplay(Borrow) : bar_(AppProgressBar()) {}

  ProgressBarClass* bar_;
  bool hide_ = true;
  std::optional<int32_t> savedColor_;  // a colour to give back at the end
};

// The MPEG decoder's progress callback: sets the application's bar to BytesConsumed /
// DecodeSourceBytes × ProgressShare. The other arguments and the result are not used.
int32_t Mp3DecodeProgress(int32_t frames, int32_t bytesConsumed, int32_t fileSize);

}  // namespace editor::core
