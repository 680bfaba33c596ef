#pragma once
#include <memory>

#include "platform/ui/Timers.h"

namespace playback {

// The component's hidden window of three timers, all off when made: Timer2 (40 ms, the block
// queue engine's poll), Timer1 (1 ms, used by nothing) and Timer0 (1 ms, the stop timer of the
// loop buffer and block queue engines, interval set when armed). One instance, shared by the
// engines that use it and made on first use; only one engine is bound at a time, and the engine
// that last claimed a timer's tick owns it.
class TimerFrm {
 public:
  // The instance, made on first use with platform::ui's timer factory of that moment; it lives
  // while an engine holds it.
  static std::shared_ptr<TimerFrm> Instance();

  platform::ui::Timer& Timer0() { return *timer0_; }
  platform::ui::Timer& Timer1() { return *timer1_; }
  platform::ui::Timer& Timer2() { return *timer2_; }

  // Binds Tick to Timer's ticks for Owner; Release drops it only while Owner still holds it.
  void Claim(platform::ui::Timer& timer, const void* owner, std::function<void()> tick);
  void Release(platform::ui::Timer& timer, const void* owner);

  TimerFrm();

 private:
  std::unique_ptr<platform::ui::Timer> timer0_, timer1_, timer2_;
  const void* owner0_ = nullptr;
  const void* owner1_ = nullptr;
  const void* owner2_ = nullptr;
  const void*& OwnerOf(platform::ui::Timer& timer);
};

}  // namespace playback
