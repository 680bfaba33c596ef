// The playback component through its real process: the round trip of PlayCurrentPosition while
// playing (the editor polls it every 40 ms; it should stay far below 1 ms), and WriteWaveMemo of
// a 10,000-block list alternating between two swap files.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "common/BenchCommon.h"
#include "common/BuildFolderSystem.h"
#include "editor/core/PlayDllClassProxy.h"
#include "editor/core/base/PackedString.h"
#include "platform/system/System.h"

namespace {

using qvbench::BuildFolderSystem;

// With 441 samples each, the list covers 4,410,000 samples, 100 s of sound.
constexpr int32_t kBlocks = 10000;
constexpr int32_t kBlockSamples = 441;  // 10 ms at 44.1 kHz

// Writes a 16-bit ramp that wraps round in the cast. The stream is a temporary, so the file is
// closed and complete before the path is returned.
std::string WriteSwapFile(const std::string& name, int32_t samples) {
  const std::string path = qvbench::BenchTempDir() + "/" + name;
  std::vector<int16_t> data(static_cast<size_t>(samples));
  for (int32_t i = 0; i < samples; ++i) data[static_cast<size_t>(i)] = static_cast<int16_t>(i * 7);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(2 * data.size()));
  return path;
}

// A serialized block list of kBlocks kind-3 blocks taking turns between two swap files.
std::vector<int32_t> TenThousandBlockList() {
  const int32_t perFile = kBlocks / 2 * kBlockSamples;
  const std::string files[2] = {WriteSwapFile("tm1.tmp", perFile), WriteSwapFile("tm2.tmp", perFile)};
  // Word 0 is a placeholder until the length is known; word 1 is the number of blocks.
  std::vector<int32_t> list{0, kBlocks};
  for (int32_t k = 0; k < kBlocks; ++k) {
    auto packed = editor::core::TextToLongArray(files[k % 2]);
    list.insert(list.end(), packed.begin(), packed.end());
    // Byte offsets count from 1, and k / 2 is the block's place within its own file. Blocks 0 and
    // 1 both start at byte 1, blocks 2 and 3 at 883. Block 9999 starts at 4,409,119 and ends on
    // the file's last byte, 4,410,000.
    const int32_t offset = 1 + 2 * (k / 2) * kBlockSamples;
    list.insert(list.end(), {kBlockSamples, 3, 1 + k * kBlockSamples, offset, 0, 0});
  }
  // The count of words after this one. The empty list in Load, {1, 0}, follows the same rule: one
  // more word, no blocks.
  list[0] = static_cast<int32_t>(list.size()) - 1;
  return list;
}

// Installs the build's program folder before the proxy is made, and names the temp folder that
// also holds the swap files.
struct Component {
  Component() {
    platform::system::Install(std::make_unique<BuildFolderSystem>());
    dll = std::make_unique<editor::core::PlayDllClassProxy>();
    int32_t window = 1;
    dll->DxObj(window);
    dll->AppTmpDir(qvbench::BenchTempDir());
    list = TenThousandBlockList();
  }
  void Load() {
    int32_t bits = 16, channels = 1, rate = 44100, frames = kBlocks * kBlockSamples;
    // Each call passes fresh copies, so the shared list stays as built whatever the callee does
    // with its arguments. The copying counts in the write figure.
    std::vector<int32_t> left = list, right{1, 0};
    dll->WriteWaveMemo(bits, channels, rate, frames, left, right);
  }
  std::unique_ptr<editor::core::PlayDllClassProxy> dll;
  std::vector<int32_t> list;
};

// Built at the first benchmark's call, by which time main has made the Qt application.
Component& Shared() {
  static Component c;
  return c;
}

void BM_WriteWaveMemo10k(benchmark::State& state) {
  auto& c = Shared();
  for (auto _ : state) c.Load();
}

// Loading and starting happen before the loop and are not timed; only the position query is.
void BM_PositionRoundTrip(benchmark::State& state) {
  auto& c = Shared();
  c.Load();
  c.dll->PlayAgain();
  for (auto _ : state) benchmark::DoNotOptimize(c.dll->PlayCurrentPosition());
  c.dll->StopPlay();
}

// The reporter labels its figures "ms", so both benchmarks must keep this unit.
BENCHMARK(BM_PositionRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWaveMemo10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Without colour, so each figure line begins with BENCH.
  struct Reporter : benchmark::ConsoleReporter {
    Reporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const auto& r : runs) {
        // Every name but the first falls to the write figure, so a further benchmark needs a case
        // of its own here.
        const std::string n = r.benchmark_name() == "BM_PositionRoundTrip"
                                  ? "component_position_roundtrip_ms"
                                  : "component_writewavememo_10k_ms";
        qvbench::PrintFigure(n, r.GetAdjustedRealTime(), "ms");
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
