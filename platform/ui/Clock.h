#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/service/Service.h"

namespace platform::ui {

// A local calendar date and time of day (month 1 to 12, hour 0 to 23).
struct LocalDateTime {
  int32_t Year = 2000;
  int32_t Month = 1;
  int32_t Day = 1;
  int32_t Hour = 0;
  int32_t Minute = 0;
  int32_t Second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

// Time as the programs read it. Tests install a fake that fixes the time and skips waits.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since local midnight, with fractions.
  virtual double SecondsSinceMidnight() = 0;
  // The local date and time, to the second.
  virtual LocalDateTime LocalNow() = 0;
  // Milliseconds of a monotonic clock (only differences mean anything).
  virtual int64_t MonotonicMs() = 0;
  // Blocks the calling thread for Ms milliseconds.
  virtual void Wait(int ms) = 0;
  static std::unique_ptr<Clock> MakeDefault();
};
using Clocks = Service<Clock>;

// Random numbers as the programs use them: Rnd in [0, 1) in single precision.
class Random {
 public:
  virtual ~Random() = default;
  // Seeds from the clock.
  virtual void Randomize() = 0;
  virtual void Seed(uint32_t seed) = 0;
  virtual float Rnd() = 0;
  // Out[0 .. Count) = the next Count values of Rnd, in order.
  virtual void Fill(float* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = Rnd();
  }
  static std::unique_ptr<Random> MakeDefault();
};
using Randoms = Service<Random>;

inline double SecondsSinceMidnight() { return Clocks::Get().SecondsSinceMidnight(); }
inline LocalDateTime LocalNow() { return Clocks::Get().LocalNow(); }
inline int64_t MonotonicMs() { return Clocks::Get().MonotonicMs(); }
inline void Wait(int ms) { Clocks::Get().Wait(ms); }
inline float Rnd() { return Randoms::Get().Rnd(); }
inline void Randomize() { Randoms::Get().Randomize(); }

}  // namespace platform::ui
