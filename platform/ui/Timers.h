#pragma once
#include <functional>
#include <memory>

#include "platform/service/Service.h"

namespace platform::ui {

// A timer of the user-interface thread: while enabled it calls OnTick every IntervalMs
// (once, for a one-shot timer, which then disables itself). Setting the interval or enabling
// restarts the count. Ticks run on the thread's event loop, never concurrently with other code.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int ms) = 0;
  virtual int Interval() const = 0;
  virtual void SetEnabled(bool on) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetSingleShot(bool once) = 0;
  std::function<void()> OnTick;
};

class TimerFactory {
 public:
  virtual ~TimerFactory() = default;
  virtual std::unique_ptr<Timer> Create() = 0;
  // Real timers over the Qt event loop.
  static std::unique_ptr<TimerFactory> MakeDefault();
};
using Timers = Service<TimerFactory>;

// A new disabled timer from the current factory.
inline std::unique_ptr<Timer> NewTimer(int intervalMs, std::function<void()> onTick,
                                       bool singleShot = false) {
  auto t = Timers::Get().Create();
  t->SetInterval(intervalMs);
  t->SetSingleShot(singleShot);
  t->OnTick = std::move(onTick);
  return t;
}

}  // namespace platform::ui
