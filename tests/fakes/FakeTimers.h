#pragma once
#include <memory>
#include <vector>

#include "platform/ui/Timers.h"

namespace qvtest {

class FakeTimer : public platform::ui::Timer {
 public:
  int interval = 0;
  bool enabled = false;
  bool singleShot = false;
  void SetInterval(int ms) override { interval = ms; }
  int Interval() const override { return interval; }
  void SetEnabled(bool on) override { enabled = on; }
  bool Enabled() const override { return enabled; }
  void SetSingleShot(bool once) override { singleShot = once; }
  // Runs one tick when enabled (a one-shot timer disables itself first). True when it ticked.
  bool Fire();
};

// Makes FakeTimers and keeps track of them; tests find a timer by creation order or interval.
class FakeTimerFactory : public platform::ui::TimerFactory {
 public:
  std::unique_ptr<platform::ui::Timer> Create() override;
  // Timers still alive, in creation order.
  std::vector<FakeTimer*> Alive() const;
  // The last live timer with this interval, or null.
  FakeTimer* WithInterval(int ms) const;
  // Fires every enabled timer once (in creation order); returns how many ticked.
  int FireAll();

 private:
  struct Entry {
    std::weak_ptr<bool> alive;
    FakeTimer* timer;
  };
  mutable std::vector<Entry> made_;
};

}  // namespace qvtest
