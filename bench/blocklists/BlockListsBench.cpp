// Serializing a 10,000-block list and reading it back in another store, as the play requests
// and the clipboard do. The blocks are swap-file regions of one file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "common/BenchCommon.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"

using namespace editor::store;

namespace {

constexpr int32_t kBlocks = 10000;
constexpr int32_t kLength = 1000;

std::string Folder(const std::string& name) {
  std::string f = qvbench::BenchTempDir() + "/" + name;
  std::filesystem::create_directories(f);
  return f;
}

// A store whose list holds 10,000 swap blocks over one file.
struct Sender {
  BlockStore store{Folder("qv1"), 67108864};
  std::vector<int32_t> ids{0};
  Sender() {
    const std::string file = store.InstanceFolder() + "/tm1.tmp";
    std::ofstream(file, std::ios::binary) << std::string(2 * static_cast<size_t>(kBlocks) * kLength, '\0');
    const int32_t entry = store.AdoptSwapFile(file);
    for (int32_t i = 0; i < kBlocks; ++i) {
      ids.push_back(store.BlockNewInSwap(entry, 1 + 2 * static_cast<int64_t>(i) * kLength, kLength, 1 + i * kLength));
    }
  }
};

Sender& TheSender() {
  static Sender s;
  return s;
}

void BM_BlocksSerialize(benchmark::State& state) {
  Sender& s = TheSender();
  SerializedBlockList list;
  for (auto _ : state) {
    s.store.BlocksSerialize(s.ids, list);
    benchmark::DoNotOptimize(list.data());
  }
}

void BM_BlocksDeserialize(benchmark::State& state) {
  Sender& s = TheSender();
  SerializedBlockList list;
  s.store.BlocksSerialize(s.ids, list);
  BlockStore component(Folder("component"), 67108864, ComponentStoreHooks({}));
  for (auto _ : state) {
    std::vector<int32_t> ids;
    component.BlocksDeserialize(list, ids, false);
    state.PauseTiming();
    {
      BlkCarrBuffClass carrier(component);
      carrier.BuffBlocksPutFresh(ids);
    }
    state.ResumeTiming();
  }
}

BENCHMARK(BM_BlocksSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlocksDeserialize)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
