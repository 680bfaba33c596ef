// Reading and writing one key of a settings file of 19 sections × 20 keys, the size of the
// editor's own file.
#include <benchmark/benchmark.h>

#include <fstream>

#include "common/BenchCommon.h"
#include "platform/ini/Ini.h"

namespace {

// Opening with trunc starts each run from the same contents. Values are s * 100 + k, so
// Section18's Key19 holds 1819.
std::string MakeFile() {
  std::string path = qvbench::BenchTempDir() + "/bench.ini";
  std::ofstream out(path, std::ios::trunc);
  for (int s = 0; s < 19; ++s) {
    out << "[Section" << s << "]\r\n";
    for (int k = 0; k < 20; ++k) out << "Key" << k << "=" << (s * 100 + k) << "\r\n";
  }
  return path;
}

// The key read is the last line of the file, so a search from the top has to pass all the others.
// DoNotOptimize keeps the unused result from being dropped.
void BM_GetIniValue(benchmark::State& state) {
  const std::string path = MakeFile();
  for (auto _ : state) benchmark::DoNotOptimize(platform::ini::GetString(path, "Section18", "Key19", ""));
}

void BM_SetIniValue(benchmark::State& state) {
  const std::string path = MakeFile();
  // Counting up gives every write a new value, so no iteration stores the text already there.
  int i = 0;
  for (auto _ : state) platform::ini::WriteKey(path, "Section9", "Key10", std::to_string(++i));
}

BENCHMARK(BM_GetIniValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetIniValue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  struct Reporter : benchmark::ConsoleReporter {
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const auto& r : runs) {
        // Any benchmark not named exactly BM_GetIniValue is printed as ini_set_us. The "us" label
        // holds because both are registered in microseconds.
        const std::string n = r.benchmark_name() == "BM_GetIniValue" ? "ini_get_us" : "ini_set_us";
        qvbench::PrintFigure(n, r.GetAdjustedRealTime(), "us");
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
