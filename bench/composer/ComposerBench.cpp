// Times the composer engine's mixer and WAV reader on inputs made here. Each figure is the median
// of a few runs; the mixer's figure has a limit, and passing it fails the program.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "common/BenchCommon.h"
#include "composer/engine/Mixer.h"
#include "composer/engine/WavFile.h"

using namespace composer::engine;

namespace {

double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// One second of 44100 Hz 16-bit stereo, a different tone for each wave.
WaveRec StepWave(int n) {
  WaveRec w;
  w.Bits = 16;
  w.Channels = 2;
  w.Rate = 44100;
  w.Count = 44100;
  w.Left.assign(44101, 0);
  w.Right.assign(44101, 0);
  const double f = 110.0 + 7.0 * n;
  for (int i = 1; i <= w.Count; ++i) {
    const double v = 2000.0 * std::sin(2 * M_PI * f * i / 44100.0);
    w.Left[static_cast<size_t>(i)] = static_cast<int16_t>(v);
    w.Right[static_cast<size_t>(i)] = static_cast<int16_t>(-v);
  }
  return w;
}

}  // namespace

int main() {
  constexpr int kTracks = 8, kSlots = 1280, kSteps = 16, kTempo = 320;
  std::vector<WaveRec> waves(1);
  for (int i = 0; i < kTracks * kSteps; ++i) waves.push_back(StepWave(i));
  std::vector<WavePlacement> placements(1);
  for (int t = 0; t < kTracks; ++t) {
    for (int s = 1; s <= kSlots; ++s) {
      const int32_t pos = static_cast<int32_t>(std::nearbyint((s - 1) * (60.0 / kTempo) * 44100));
      placements.push_back({pos, 1 + t * kSteps + (s - 1) % kSteps});
    }
  }
  WaveRec mixed;
  const double mixMs = MedianMs(5, [&] { MixWaveList(waves, placements, 100, 0, 100, mixed); });
  qvbench::PrintFigure("composer_mixwavelist_1280_slots_ms", mixMs, "ms");

  const std::string wav = qvbench::BenchTempDir() + "/sixty.wav";
  qvbench::WriteSineWav(wav, 60.0);
  int32_t frames = 0;
  const double loadMs = MedianMs(5, [&] { frames = LoadWaveFile(wav).Count; });
  qvbench::PrintFigure("composer_wav_load_60s_ms", loadMs, "ms");

  if (frames != 60 * 44100) {
    std::fprintf(stderr, "the 60 s file loaded as %d frames\n", frames);
    return 1;
  }
  if (mixMs > 800.0) {
    std::fprintf(stderr, "composer_mixwavelist_1280_slots_ms %.1f passes the limit of 800 ms\n", mixMs);
    return 1;
  }
  return 0;
}
