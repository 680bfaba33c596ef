#include "platform/ui/Clock.h"

#include <chrono>
#include <ctime>
#include <random>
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

class RealRandom final : public Random {
 public:
  void Randomize() override {
    engine_.seed(static_cast<uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  }
  void Seed(uint32_t seed) override { engine_.seed(seed); }
  float Rnd() override {
    // 24 random bits give every float in [0, 1) with a step of 2^-24, never 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }
  void Fill(float* out, size_t count) override {
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }

 private:
  std::mt19937 engine_{12345u};
};

}  // namespace

std::unique_ptr<Clock> Clock::MakeDefault() { return std::make_unique<RealClock>(); }
std::unique_ptr<Random> Random::MakeDefault() { return std::make_unique<RealRandom>(); }

}  // namespace platform::ui
