// Times Finish's hand-over of a 3-minute take (composer_take_finish_180s_ms, limit 300): both
// channel files read into the recording and the recording copied into a new audio track. The
// files are written again before each run (not timed) because reading deletes them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/BenchCommon.h"
#include "composer/engine/Records.h"
#include "composer/songwindow/RecorderTake.h"

namespace {

void WriteChannel(const std::string& path, int32_t samples, int step) {
  std::vector<int16_t> v(static_cast<size_t>(samples));
  for (int32_t i = 0; i < samples; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>((i * step) % 30000 - 15000);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * 2));
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("qv-take-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string left = (dir / "QvkTmp1.WavL").string(), right = (dir / "QvkTmp1.WavR").string();
  const int32_t samples = 900 * 8820;  // 900 halves of 0.2 s
  std::vector<double> ms;
  for (int run = 0; run < 7; ++run) {
    WriteChannel(left, samples, 3);
    WriteChannel(right, samples, 7);
    const auto t0 = std::chrono::steady_clock::now();
    composer::engine::WaveRec recorded;
    if (!composer::songwindow::ReadTakeFiles(left, right, recorded)) {
      std::fprintf(stderr, "the take could not be read\n");
      return 1;
    }
    composer::engine::TrackRec track;
    track.Kind = composer::engine::AudioTrack;
    track.AudioWave = recorded;
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (track.AudioWave.Count != samples - 1) return 1;
  }
  fs::remove_all(dir);
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  qvbench::PrintFigure("composer_take_finish_180s_ms", median, "ms");
  if (median >= 300) {
    std::fprintf(stderr, "composer_take_finish_180s_ms %.2f is past its limit of 300\n", median);
    return 1;
  }
  return 0;
}
