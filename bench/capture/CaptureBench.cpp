// One hour of 44.1 kHz stereo captured on the deterministic capture device in 0.1 s halves, as
// fast as the capture thread takes them, into a take in a temp folder. The figure is the 99th
// percentile of one half's handling: the device's copy into the buffer, then the capture
// thread's copy, split, peaks and two appends (the feed returns once the thread has finished).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/BenchCommon.h"
#include "platform/audio/ManualCapture.h"
#include "services/service3/Service3.h"

namespace s3 = services::service3;

int main() {
  constexpr int kRate = 44100;
  constexpr int kHalfFrames = kRate / 10;
  constexpr int kHalves = 36000;  // one hour
  constexpr uintmax_t kTakeBytes = uintmax_t{kHalves} * kHalfFrames * 2;

  auto device = std::make_unique<platform::audio::ManualCapture>();
  platform::audio::ManualCapture* manual = device.get();
  auto previous = platform::audio::CaptureDevices::Install(std::move(device));

  const std::string left = qvbench::BenchTempDir() + "/capture-left.raw";
  const std::string right = qvbench::BenchTempDir() + "/capture-right.raw";
  if (s3::Service02(0, 2, kRate, 16, 4 * 2 * kHalfFrames) != 1 || s3::Service04() != 1 ||
      s3::Service09(left.c_str(), right.c_str()) != 1) {
    std::fprintf(stderr, "capture could not be opened\n");
    return 1;
  }
  // Two halves of a 440/660 Hz sine, fed by turns.
  std::vector<std::vector<int16_t>> halves(2);
  for (int h = 0; h < 2; ++h)
    for (int i = 0; i < kHalfFrames; ++i) {
      const double t = (h * kHalfFrames + i) / static_cast<double>(kRate);
      halves[h].push_back(static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440 * t)));
      halves[h].push_back(static_cast<int16_t>(12000 * std::sin(2 * M_PI * 660 * t)));
    }
  std::vector<double> micros;
  micros.reserve(kHalves);
  for (int h = 0; h < kHalves; ++h) {
    const auto start = std::chrono::steady_clock::now();
    manual->Feed(halves[h % 2]);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  int32_t state = 0, captured = 0, armed = 0, written = 0;
  s3::Service01(&state, &captured, &armed, &written);
  s3::Service10();
  s3::Service03();
  platform::audio::CaptureDevices::Install(std::move(previous));

  const uintmax_t leftBytes = std::filesystem::file_size(left);
  const uintmax_t rightBytes = std::filesystem::file_size(right);
  std::filesystem::remove(left);
  std::filesystem::remove(right);
  std::sort(micros.begin(), micros.end());
  const double p99 = micros[micros.size() * 99 / 100];
  qvbench::PrintFigure("capture_half_p99_us", p99, "us");
  if (leftBytes != kTakeBytes || rightBytes != kTakeBytes || written != kHalves) {
    std::fprintf(stderr, "take of %ju and %ju bytes, %d halves written; expected %ju bytes each\n",
                 leftBytes, rightBytes, written, kTakeBytes);
    return 1;
  }
  if (p99 >= 5000) {
    std::fprintf(stderr, "capture_half_p99_us %.1f is not under 5000\n", p99);
    return 1;
  }
  return 0;
}
