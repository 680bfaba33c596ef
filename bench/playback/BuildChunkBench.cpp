// One refill of the service engine: BuildPlayChunk of a 4 s half of 48 kHz stereo audio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "common/BenchCommon.h"
#include "editor/core/base/PackedString.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/StoreHooks.h"
#include "playback/engine/BuildPlayChunk.h"
#include "playback/engine/SharedPlayState.h"

namespace {

using editor::store::SerializedBlockList;

constexpr int32_t kRate = 48000;
constexpr int32_t kFrames = 10 * kRate;  // 10 s, so the half is always full

// List writes the numbers in this field order after the packed path, so reordering the fields
// would also upset the brace lists below.
struct Entry {
  std::string path;
  int32_t length, kind, start, offset, channels, bits;
};

// Flattens the entries: value 0 is the length of the rest, value 1 the number of entries, then for
// each entry its packed path and six numbers.
SerializedBlockList List(const std::vector<Entry>& entries) {
  SerializedBlockList list{0, static_cast<int32_t>(entries.size())};
  for (const Entry& e : entries) {
    const auto packed = editor::core::TextToLongArray(e.path);
    list.insert(list.end(), packed.begin(), packed.end());
    list.insert(list.end(), {e.length, e.kind, e.start, e.offset, e.channels, e.bits});
  }
  // Known only once the paths are packed, and it leaves itself out: one path packed into 5 values
  // gives 2 + 5 + 6 = 13 values in all and a 12 here.
  list[0] = static_cast<int32_t>(list.size()) - 1;
  return list;
}

// Writes bare 16-bit samples with no header, wrapping at the 16-bit range. The stream is a
// temporary, so the file is closed before the function returns.
void WriteSwap(const std::string& path, int32_t samples, int16_t seed) {
  std::vector<int16_t> v(static_cast<size_t>(samples));
  for (int32_t i = 0; i < samples; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>(seed + i * 7);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(v.data()), 2 * samples);
}

// Turns a list into store blocks and hands their ids to a new carrier. It works on the installed
// store, so main installs one before the benchmarks run.
std::unique_ptr<editor::store::BlkCarrBuffClass> Carrier(const SerializedBlockList& list) {
  std::vector<int32_t> ids;
  editor::store::Store().BlocksDeserialize(list, ids, false);
  auto c = std::make_unique<editor::store::BlkCarrBuffClass>();
  c->BuffBlocksPutFresh(ids);
  return c;
}

// Left and right lists of each source.
std::map<std::string, std::pair<SerializedBlockList, SerializedBlockList>> MakeSources() {
  const std::string dir = qvbench::BenchTempDir();
  std::map<std::string, std::pair<SerializedBlockList, SerializedBlockList>> sources;

  const std::string wav = dir + "/stereo.wav";
  qvbench::WriteSineWav(wav, kFrames / static_cast<double>(kRate), kRate, 2);
  // Offsets count bytes from 1: the left samples start at 45, behind a 44-byte header, and the
  // right ones two bytes later, since the channels are interleaved.
  sources["wav"] = {List({{wav, kFrames, 4, 1, 45, 2, 16}}), List({{wav, kFrames, 4, 1, 47, 2, 16}})};

  const std::string l = dir + "/tm1.tmp", r = dir + "/tm2.tmp";
  WriteSwap(l, kFrames, 1);
  WriteSwap(r, kFrames, 2);
  sources["swap"] = {List({{l, kFrames, 3, 1, 1, 0, 0}}), List({{r, kFrames, 3, 1, 1, 0, 0}})};

  // 10,000 blocks of 20 frames per channel, alternating between two swap files.
  const std::string a = dir + "/tm3.tmp", b = dir + "/tm4.tmp";
  WriteSwap(a, 4 * 200000, 3);
  WriteSwap(b, 4 * 200000, 4);
  std::vector<Entry> left, right;
  for (int32_t k = 0; k < 10000; ++k) {
    const std::string& file = k % 2 == 0 ? a : b;
    // Block 3, for example, lies in b with start 61; its left samples begin at byte 1 + 2 * 60 =
    // 121 and its right ones at 1 + 2 * 400060 = 800121. Neighbouring blocks never share a file,
    // and the 10,000 blocks make 200,000 frames, enough for a half of 192,000.
    const int32_t start = 20 * k + 1;
    left.push_back({file, 20, 3, start, 1 + 2 * 20 * k, 0, 0});
    right.push_back({file, 20, 3, start, 1 + 2 * (400000 + 20 * k), 0, 0});
  }
  sources["10k"] = {List(left), List(right)};
  return sources;
}

void BM_BuildChunk(benchmark::State& state, std::string source) {
  // Built on the first call only; later calls, for other sources or more iterations, reuse the
  // same files and lists.
  static const auto sources = MakeSources();
  auto& s = playback::Shared();
  playback::ResetSharedPlayState();
  s.PlayBits = 16;
  s.PlayChannels = 2;
  s.PlayRate = kRate;
  s.PlayLength = source == "10k" ? 200000 : kFrames;
  // The sizes follow from each other: 192,000 frames are 384,000 samples in stereo and 768,000
  // bytes at 16 bits.
  s.HalfFrames = 4 * kRate;
  s.HalfSamples = 2 * s.HalfFrames;
  s.PlayChunkSize = 2 * s.HalfSamples;
  s.PlayCarrierL = Carrier(sources.at(source).first);
  s.PlayCarrierR = Carrier(sources.at(source).second);
  for (auto _ : state) {
    // Sends every iteration back to the first frame, so each one builds the same 4 s.
    s.ChunkReadPosition = 1;
    int32_t h = 1;
    // A build that fails or falls short of a whole half would time less work than the figure
    // stands for, so it is reported as an error.
    if (!playback::BuildPlayChunk(h) || s.ChunkFrames != s.HalfFrames) state.SkipWithError("short build");
    benchmark::DoNotOptimize(s.PlayChunk.data());
  }
  // Resets the shared state while the store is still installed; main takes the store away after
  // the last benchmark.
  playback::ResetSharedPlayState();
}

BENCHMARK_CAPTURE(BM_BuildChunk, wav, std::string("wav"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildChunk, swap, std::string("swap"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildChunk, 10k, std::string("10k"))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The component's store: reads in place, deletes nothing.
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(
      qvbench::BenchTempDir(), 64 << 20, editor::store::ComponentStoreHooks(nullptr)));
  benchmark::Initialize(&argc, argv);
  struct Reporter : benchmark::ConsoleReporter {
    double slowest = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const auto& r : runs) {
        const std::string name = r.benchmark_name();
        // "BM_BuildChunk/wav" gives "wav", and so the figure build_chunk_4s_wav_ms.
        const std::string which = name.substr(name.find('/') + 1);
        const double ms = r.GetAdjustedRealTime();
        qvbench::PrintFigure("build_chunk_4s_" + which + "_ms", ms, "ms");
        slowest = std::max(slowest, ms);
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The summary figure is the slowest source, not an average, so one slow kind of source can't
  // hide behind the others.
  qvbench::PrintFigure("build_chunk_4s_ms", reporter.slowest, "ms");
  benchmark::Shutdown();
  editor::store::InstallStore(nullptr);
  return 0;
}
