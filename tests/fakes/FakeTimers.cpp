/*
 * Lets tests tick timers by hand, with the factory tracking which ones still exist.
 */
#include "fakes/FakeTimers.h"

namespace qvtest {
namespace {
// A FakeTimer that tells the factory when it is gone.
class TrackedTimer : public FakeTimer {
 public:
  // Destroyed with the timer, which expires the factory's weak pointer and drops the timer from
  // Alive.
  std::shared_ptr<bool> token = std::make_shared<bool>(true);
};
}  // namespace

bool FakeTimer::Fire() {
  if (!enabled) return false;
  // Cleared before the handler runs, so a handler that enables the timer again is not overruled.
  if (singleShot) enabled = false;
  if (OnTick) OnTick();
  return true;
}

std::unique_ptr<platform::ui::Timer> FakeTimerFactory::Create() {
  auto t = std::make_unique<TrackedTimer>();
  made_.push_back({t->token, t.get()});
  return t;
}

std::vector<FakeTimer*> FakeTimerFactory::Alive() const {
  std::vector<FakeTimer*> out;
  for (const auto& e : made_)
    if (!e.alive.expired()) out.push_back(e.timer);
  return out;
}

FakeTimer* FakeTimerFactory::WithInterval(int ms) const {
  FakeTimer* found = nullptr;
  for (FakeTimer* t : Alive())
    if (t->interval == ms) found = t;
  return found;
}

int FakeTimerFactory::FireAll() {
  int n = 0;
  // Alive returns a snapshot, so timers created by a tick wait for the next FireAll.
  for (FakeTimer* t : Alive())
    if (t->Fire()) ++n;
  return n;
}

}  // namespace qvtest
