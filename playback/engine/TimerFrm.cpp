/*
 * Makes the three shared timers and tracks, per timer, which engine owns its tick. An engine gets
 * the instance, claims a timer, then releases it.
 */
#include "playback/engine/TimerFrm.h"

namespace playback {

TimerFrm::TimerFrm()
    : timer0_(platform::ui::NewTimer(1, nullptr)),
      timer1_(platform::ui::NewTimer(1, nullptr)),
      timer2_(platform::ui::NewTimer(40, nullptr)) {
  timer0_->SetEnabled(false);
  timer1_->SetEnabled(false);
  timer2_->SetEnabled(false);
}

std::shared_ptr<TimerFrm> TimerFrm::Instance() {
  // Held weakly, so the timers go with their last holder and the next call makes a fresh set.
  static std::weak_ptr<TimerFrm> current;
  if (auto frm = current.lock()) return frm;
  auto frm = std::make_shared<TimerFrm>();
  current = frm;
  return frm;
}

const void*& TimerFrm::OwnerOf(platform::ui::Timer& timer) {
  if (&timer == timer0_.get()) return owner0_;
  if (&timer == timer1_.get()) return owner1_;
  return owner2_;
}

void TimerFrm::Claim(platform::ui::Timer& timer, const void* owner, std::function<void()> tick) {
  OwnerOf(timer) = owner;
  timer.OnTick = std::move(tick);
}

void TimerFrm::Release(platform::ui::Timer& timer, const void* owner) {
  const void*& held = OwnerOf(timer);
  // A former owner's late release must not stop the timer its new owner is using.
  if (held != owner) return;
  timer.SetEnabled(false);
  timer.OnTick = nullptr;
  held = nullptr;
}

}  // namespace playback
