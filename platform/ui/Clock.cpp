#include "platform/ui/Clock.h"

#include <chrono>
#include <ctime>
#include <algorithm>
#include <cstdint>
#include <thread>

namespace platform::ui {
namespace {

class RealClock final : public Clock {
 public:
  double SecondsSinceMidnight() override {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double frac = duration<double>(now.time_since_epoch()).count();
    frac -= static_cast<double>(static_cast<int64_t>(frac));
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
  }
  LocalDateTime LocalNow() override {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec};
  }
  int64_t MonotonicMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void Wait(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

// The 32-bit Mersenne Twister (the same numbers as std::mt19937 for the same seed), with its
// state renewed 624 numbers at a time so that a run of numbers is taken in one loop.
class RealRandom final : public Random {
 public:
  RealRandom() { Seed(12345u); }
  void Randomize() override {
    Seed(static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  }
  void Seed(uint32_t seed) override {
    state_[0] = seed;
    for (uint32_t i = 1; i < kN; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    next_ = kN;
  }
  float Rnd() override {
    if (next_ == kN) Renew();
    return ToUnit(state_[next_++]);
  }
  void Fill(float* out, size_t count) override {
    while (count > 0) {
      if (next_ == kN) Renew();
      const size_t take = std::min<size_t>(count, kN - next_);
      for (size_t i = 0; i < take; ++i) out[i] = ToUnit(state_[next_ + i]);
      next_ += static_cast<uint32_t>(take);
      out += take;
      count -= take;
    }
  }

 private:
  static constexpr uint32_t kN = 624, kM = 397;
  // 24 random bits give every float in [0, 1) with a step of 2^-24, never 1.
  static float ToUnit(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return static_cast<float>(y >> 8) * (1.0f / 16777216.0f);
  }
  static uint32_t Twist(uint32_t upper, uint32_t lower, uint32_t far) {
    const uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
  }
  // Each word from itself, the next and the one M ahead (around the end), in three stretches.
  void Renew() {
    uint32_t i = 0;
    for (; i < kN - kM; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kM]);
    for (; i < kN - 1; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kM - kN]);
    state_[kN - 1] = Twist(state_[kN - 1], state_[0], state_[kM - 1]);
    next_ = 0;
  }
  uint32_t state_[kN];
  uint32_t next_ = kN;
};

}  // namespace

std::unique_ptr<Clock> Clock::MakeDefault() { return std::make_unique<RealClock>(); }
std::unique_ptr<Random> Random::MakeDefault() { return std::make_unique<RealRandom>(); }

}  // namespace platform::ui
