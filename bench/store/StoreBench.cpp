// An hour of 44.1 kHz 16-bit stereo PCM, registered as kind-4 pairs of BlockSize / 2 frames, is
// pushed through the store under a 64 MiB budget: every block is loaded, split in two, one sample
// is written into each half and the source is freed, so TrimMemory evicts to swap files. The
// process's peak resident memory must stay within 160 MiB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "common/BenchCommon.h"
#include "editor/store/BlockStore.h"

using namespace editor::store;

namespace {

constexpr int32_t kBudget = 67108864;
constexpr int64_t kFrames = 3600LL * 44100;
constexpr int32_t kDataStart = 45;
constexpr double kPeakLimitMb = 160.0;

std::string InstanceFolder() {
  static const std::string folder = [] {
    std::string f = qvbench::BenchTempDir() + "/qv1";
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

// Kind-4 pairs over the whole file, as the WAV loader makes them. Returns the block ids.
std::vector<int32_t> RegisterHour(BlockStore& store, const std::string& wav) {
  const int32_t source = store.RegisterSourceFile(wav, 2, 16);
  const int32_t frames = store.BlockSize() / 2;
  std::vector<int32_t> ids;
  for (int64_t first = 1; first <= kFrames; first += frames) {
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(frames, kFrames - first + 1));
    const int32_t offset = static_cast<int32_t>(kDataStart + (first - 1) * 4);
    int32_t pair[2];
    for (int c = 0; c < 2; ++c) {
      pair[c] = store.BlockNewInSource(source, offset + 2 * c, n, static_cast<int32_t>(first));
      ids.push_back(pair[c]);
    }
    store.RegisterStereoPair(pair[0], pair[1]);
  }
  return ids;
}

int64_t g_largestResident = 0;

void BM_StoreFillOneHour(benchmark::State& state) {
  const std::string wav = qvbench::HourSineWav();
  BlockStore store(InstanceFolder(), kBudget);
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<int32_t> sources = RegisterHour(store, wav);
    std::vector<int32_t> halves;
    state.ResumeTiming();
    for (int32_t id : sources) {
      store.BlockLoad(id);  // the left block of a pair brings in the right one
      const auto& b = store.Block(id);
      int32_t first = 0, second = 0;
      store.BlockSplit(id, b.Start + b.Length / 2, first, second);
      for (int32_t half : {first, second}) {
        store.BlockWritableSamples(half)[0] = 1;
        halves.push_back(half);
      }
      store.BlockFree(id);
      g_largestResident = std::max(g_largestResident, store.ResidentBytes());
    }
    state.PauseTiming();
    for (int32_t id : halves) store.BlockFree(id);
    store.CollectGarbageFiles();
    state.ResumeTiming();
  }
  store.BlockStoreShutdown();
  state.counters["largest_resident_mb"] = static_cast<double>(g_largestResident) / 1048576.0;
}

void BM_BlockNewFreeChurn(benchmark::State& state) {
  BlockStore store(InstanceFolder(), kBudget);
  for (int i = 0; i < 100000; ++i) store.BlockNew(1000, BlockKind::Silence);
  uint32_t x = 12345;
  for (auto _ : state) {
    x = x * 1664525u + 1013904223u;
    const int32_t id = 1 + static_cast<int32_t>(x % 100000u);
    store.BlockFree(id);
    benchmark::DoNotOptimize(store.BlockNew(1000, BlockKind::Silence));
  }
}

BENCHMARK(BM_StoreFillOneHour)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BlockNewFreeChurn)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double peakMb = static_cast<double>(qvbench::PeakRssBytes()) / 1048576.0;
  qvbench::PrintFigure("store_fill_1h_peak_rss_mb", peakMb, "MB");
  if (peakMb > kPeakLimitMb) {
    std::fprintf(stderr, "store_fill_1h_peak_rss_mb %.1f passes the limit of %.0f MB\n", peakMb, kPeakLimitMb);
    return 1;
  }
  return 0;
}
