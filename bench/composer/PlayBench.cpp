// Times the composer's player: WriteWaveMemo building the image of a 240 s 44100 Hz stereo wave
// and starting it through the real QuilvatoneService4.so on SDL's dummy device
// (composer_playimage_240s_ms, limit 150; passing it fails the program).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/BenchCommon.h"
#include "common/BuildFolderSystem.h"
#include "composer/Timing.h"
#include "composer/engine/PlayMod.h"

using namespace composer::engine;

int main() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::system::Install(std::make_unique<qvbench::BuildFolderSystem>());
  WaveRec w;
  w.Bits = 16;
  w.Channels = 2;
  w.Rate = 44100;
  w.Count = 240 * 44100;
  w.Left.assign(static_cast<size_t>(w.Count) + 1, 0);
  w.Right.assign(static_cast<size_t>(w.Count) + 1, 0);
  for (int32_t i = 1; i <= w.Count; ++i) {
    const double v = 8000 * std::sin(2 * M_PI * 330 * i / 44100.0);
    w.Left[static_cast<size_t>(i)] = static_cast<int16_t>(v);
    w.Right[static_cast<size_t>(i)] = static_cast<int16_t>(-v);
  }
  InitSoundDevice(true);
  if (SoundDeviceState != 1) {
    std::fprintf(stderr, "sound output could not be switched on\n");
    return 1;
  }
  PlayDllClass& player = ComposerPlayer();
  const double ms = qvbench::MedianMs(5, [&] {
    player.WriteWaveMemo(w.Bits, w.Channels, w.Rate, w.Count, w.Left, w.Right, true, false);
  });
  const bool started = PlayState == PlayPlaying;
  InitSoundDevice(false);
  ReleasePlayer();
  qvbench::PrintFigure("composer_playimage_240s_ms", ms, "ms");
  if (!started) {
    std::fprintf(stderr, "the image did not start\n");
    return 1;
  }
  if (ms >= 150) {
    std::fprintf(stderr, "composer_playimage_240s_ms %.1f is past its limit of 150\n", ms);
    return 1;
  }
  return 0;
}
