// The bookmark manager's refill (sort, rows, properties) and the region table of the save dialog,
// over 10,000 and 20,000 bookmarks given in reverse order of their start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "common/BenchCommon.h"
#include "editor/bookmarks/BokMrkModel.h"
#include "editor/bookmarks/BokMrkSavModel.h"
#include "editor/core/slots/MonkSlot.h"

namespace {

using editor::core::BookmarkArray;

// Count bookmarks, the later ones first: ranges of 50 samples every 100.
BookmarkArray Reversed(int32_t count) {
  // The list starts with one empty element because bookmarks count from 1; the result holds count
  // + 1 elements.
  BookmarkArray items(1);
  for (int32_t k = count; k >= 1; --k) {
    editor::core::BookmarkRec b;
    b.Name = "B" + std::to_string(k);
    b.Type = 2;
    b.PositionFrom = k * 100;
    // Both ends belong to the range: k = 3 gives 300 to 349, which is 50 samples, and the next
    // range starts at 400.
    b.PositionTo = k * 100 + 49;
    b.Height = 80;
    items.push_back(b);
  }
  return items;
}

// Makes slot 1 exist and be the current one. The refill is given no slot, so its bookmarks have to
// be placed here first. The array and the slot count only grow, so calling this before each run is
// harmless.
editor::core::MonkSlot& CurrentSlot() {
  if (editor::core::MonkSlots.size() < 2) editor::core::MonkSlots.resize(2);
  editor::core::MonkSlotCount = std::max(editor::core::MonkSlotCount, 1);
  editor::core::CurrentMonkNo = 1;
  return editor::core::MonkSlots[1];
}

void Refill(benchmark::State& state) {
  for (auto _ : state) {
    for (int32_t count : {10000, 20000}) {
      const BookmarkArray items = Reversed(count);
      constexpr int kRuns = 10;
      double ms = 0;
      for (int i = 0; i < kRuns; ++i) {
        auto& slot = CurrentSlot();
        // The reversed list is put back before each run, outside the timed stretch, so no run
        // starts from an order left by the previous one.
        slot.BookmarkList = items;
        slot.BookmarkCount = count;
        editor::bookmarks::BokMrkModel m;
        const auto t0 = std::chrono::steady_clock::now();
        m.FillBookmarkList();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // Rows has no unused first element, unlike the bookmark list, so its size must equal count
        // exactly.
        if (m.Rows.size() != static_cast<size_t>(count)) return state.SkipWithError("the list was not refilled");
      }
      qvbench::PrintFigure(count == 10000 ? "bookmark_refill_10k_ms" : "bookmark_refill_20k_ms", ms / kRuns, "ms");
    }
  }
}

void Regions(benchmark::State& state) {
  for (auto _ : state) {
    for (int32_t count : {10000, 20000}) {
      const BookmarkArray items = Reversed(count);
      constexpr int kRuns = 20;
      std::vector<int32_t> from, to;
      const auto t0 = std::chrono::steady_clock::now();
      // The length passed lies past the last bookmark: for 10,000 it is 1,001,000, while the last
      // range ends at 1,000,049. Both output vectors are reused across the runs.
      for (int i = 0; i < kRuns; ++i) editor::bookmarks::BuildRegionTable(items, count, count * 100 + 1000, from, to);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      benchmark::DoNotOptimize(from.data());
      qvbench::PrintFigure(count == 10000 ? "bookmark_regions_10k_ms" : "bookmark_regions_20k_ms", ms / kRuns, "ms");
    }
  }
}

}  // namespace

// One iteration is fixed because the body prints its figures on each pass; the averaging is done
// by the kRuns loops inside.
BENCHMARK(Refill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Regions)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
