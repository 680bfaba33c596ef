/*
 * Implements timers with QTimer, which needs a running event loop in the thread that created it.
 */
#include "platform/ui/Timers.h"

#include <QTimer>

namespace platform::ui {
namespace {

class QtTimer final : public Timer {
 public:
  QtTimer() {
    // OnTick is looked up at each tick, so it may be assigned or replaced after construction.
    // Capturing this is sound because timer_ is a member and its connection ends with it.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (OnTick) OnTick();
    });
  }
  void SetInterval(int ms) override { timer_.setInterval(ms); }
  int Interval() const override { return timer_.interval(); }
  void SetEnabled(bool on) override {
    if (on)
      timer_.start();
    else
      timer_.stop();
  }
  bool Enabled() const override { return timer_.isActive(); }
  // QTimer stops a single-shot timer before it signals, so Enabled() is already false inside
  // OnTick, and OnTick may start it again.
  void SetSingleShot(bool once) override { timer_.setSingleShot(once); }

 private:
  QTimer timer_;
};

class QtTimerFactory final : public TimerFactory {
 public:
  std::unique_ptr<Timer> Create() override { return std::make_unique<QtTimer>(); }
};

}  // namespace

std::unique_ptr<TimerFactory> TimerFactory::MakeDefault() {
  return std::make_unique<QtTimerFactory>();
}

}  // namespace platform::ui
