#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/ui/Clock.h"

namespace qvtest {

// A clock that stands still until the test moves it; Wait advances it instead of sleeping.
class FakeClock : public platform::ui::Clock {
 public:
  double secondsSinceMidnight = 0;
  int64_t monotonicMs = 1000000;
  int64_t waitedMs = 0;  // total of all waits
  platform::ui::LocalDateTime localNow{2026, 12, 16, 9, 8, 31};  // not moved by waits

  platform::ui::LocalDateTime LocalNow() override { return localNow; }

  double SecondsSinceMidnight() override { return secondsSinceMidnight; }
  int64_t MonotonicMs() override { return monotonicMs; }
  void Wait(int ms) override {
    waitedMs += ms;
    monotonicMs += ms;
    secondsSinceMidnight += ms / 1000.0;
  }
  void Advance(int ms) { Wait(ms); }
};

// Random numbers from a list the test gives (then repeating the last), or 0.5. Each Seed is
// recorded and starts the list again from its first value, so a seeded source repeats its draws;
// Randomize does not restart it.
class FakeRandom : public platform::ui::Random {
 public:
  std::deque<float> values;
  std::vector<uint32_t> seeds;
  int randomizeCalls = 0;
  void Randomize() override { ++randomizeCalls; }
  void Seed(uint32_t seed) override;
  float Rnd() override;

 private:
  float last_ = 0.5f;
  std::deque<float> drawn_;  // values taken since the last Seed
};

}  // namespace qvtest
