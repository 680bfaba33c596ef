// Writes a version 2 tag into a 200 MB MP3-like file that has none, so Update makes a new room in
// front of the audio through a copy of the whole file (id3v2_update_grow_200mb_ms, with the
// growth of the process's peak resident memory beside it), then rewrites the tag in its room
// without copying (id3v2_update_inplace_ms, the median of 21 updates).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "common/BenchCommon.h"
#include "editor/tags/MP3ID3v2.h"

namespace {

constexpr int64_t kFileBytes = 200LL * 1000 * 1000;

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double Mb(int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// A file of Bytes that starts with an MPEG sync pair and holds no tag, written 1 MiB at a time.
void WriteAudioLike(const std::string& path, int64_t bytes) {
  std::ofstream out(path, std::ios::binary);
  std::vector<char> chunk(1 << 20);
  for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>((i * 31 + 7) & 0x7F);
  chunk[0] = '\xFF', chunk[1] = '\xFB';
  for (int64_t left = bytes; left > 0;) {
    const auto n = static_cast<std::streamsize>(std::min<int64_t>(left, static_cast<int64_t>(chunk.size())));
    out.write(chunk.data(), n);
    left -= n;
    chunk[0] = chunk[1] = 'a';
  }
}

void UpdateTag(benchmark::State& state) {
  const std::string path = qvbench::BenchTempDir() + "/tags-200mb.mp3";
  for (auto _ : state) {
    WriteAudioLike(path, kFileBytes);
    const int64_t peakBefore = qvbench::PeakRssBytes();
    editor::tags::cMP3ID3v2 tag;
    tag.MP3File(path);
    tag.Title("A title");
    tag.Artist("An artist");
    auto t0 = std::chrono::steady_clock::now();
    tag.Update();
    const double growMs = MsSince(t0);
    const double growthMb = Mb(qvbench::PeakRssBytes() - peakBefore);

    std::vector<double> inPlace;
    for (int i = 0; i < 21; ++i) {
      tag.MP3File(path);
      tag.Title("Title " + std::to_string(i));
      t0 = std::chrono::steady_clock::now();
      tag.Update();
      inPlace.push_back(MsSince(t0));
    }
    std::sort(inPlace.begin(), inPlace.end());
    qvbench::PrintFigure("id3v2_update_grow_200mb_ms", growMs, "ms");
    qvbench::PrintFigure("id3v2_update_grow_200mb_peak_rss_growth_mb", growthMb, "MB");
    qvbench::PrintFigure("id3v2_update_inplace_ms", inPlace[inPlace.size() / 2], "ms");
    if (growthMb >= 8) state.SkipWithError("the copy grew the peak resident memory by 8 MiB or more");
  }
  std::remove(path.c_str());
}

}  // namespace

BENCHMARK(UpdateTag)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
