// The planning placer beside the growth generator, on the same lists: the time per puzzle,
// the grid each makes and how much of it the words cover (fill_pct), and the refusal of a
// list that cannot fit.
//
//   Growth/LIST                  the growth generator, its trimmed grid (cols, rows, side =
//                                the square it fits in)
//   Planner/LIST/COLSxROWS       the planning placer in a fixed grid
//   PlannerAuto/LIST             --size auto: the grid it settles on
//
// placed_only counts listed words spelt again by placed letters alone (the planner must
// make none); steps is the planner's work, which its bound counts; busiest is the words of
// the busiest of the eight readings over its even share (at most 2 for the planner).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_lists.h"
#include "bench_setup.h"
#include "console/console.h"
#include "console/scripted_device.h"
#include "core/app.h"
#include "core/fill_rate.h"
#include "core/random_source.h"
#include "generator/make_puzzle.h"
#include "output/memory_printer.h"

namespace {

using gq::GridRequest;
using gq::bench::NamedList;

using gq::bench::HandOver;

// One puzzle per iteration, each with its own seed, with the grid `layout` asks for (grown
// when it asks for none).
void OnePuzzleEach(benchmark::State& state, const std::vector<std::string>& words, GridRequest layout) {
  gq::SilentDevice device;
  gq::Console con(device);
  gq::MemoryPrinter printer;
  std::vector<double> millis;
  long long made = 0, refused = 0, placed_only = 0, steps = 0;
  double fill = 0, cols = 0, rows = 0, busiest = 0;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    gq::SeededSource random(seed++);
    gq::App app(con, printer, random, ".", ".");
    app.st.MonitorType = "1";
    app.Layout = layout;
    HandOver(app.st, words);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    gq::GenerationReport report;
    try {
      gq::MakePuzzle(app, &report);
    } catch (const gq::ScriptExhausted&) {
      // A refusal waits for a key that never comes: its time is the time to the refusal.
    }
    const auto end = std::chrono::steady_clock::now();
    millis.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    steps += report.PlanSteps;
    if (app.st.PuzzleRefused == 1) {
      ++refused;
      continue;
    }
    ++made;
    const gq::FillRate rate = gq::FillRateOf(app.st);
    fill += 100.0 * rate.lettered / std::max(1, rate.cells);
    cols += app.st.GridCols;
    rows += app.st.GridRows;
    placed_only += report.Fill.placed_only;
    busiest += gq::bench::BusiestReadingShare(app.st, 8);
  }
  std::sort(millis.begin(), millis.end());
  if (!millis.empty()) {
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["max_ms"] = millis.back();
  }
  state.counters["refused"] = static_cast<double>(refused);
  state.counters["steps"] =
      static_cast<double>(steps) / static_cast<double>(std::max<long long>(1, made + refused));
  if (made > 0) {
    const double per = 1.0 / static_cast<double>(made);
    state.counters["fill_pct"] = fill * per;
    state.counters["cols"] = cols * per;
    state.counters["rows"] = rows * per;
    state.counters["side"] = std::max(cols, rows) * per;
    state.counters["placed_only"] = static_cast<double>(placed_only) * per;
    state.counters["busiest"] = busiest * per;
  }
}

GridRequest Fixed(int cols, int rows) {
  GridRequest r;
  r.size = GridRequest::Size::kFixed;
  r.cols = cols;
  r.rows = rows;
  return r;
}

GridRequest Auto() {
  GridRequest r;
  r.size = GridRequest::Size::kAuto;
  return r;
}

void Register(const std::string& name, const std::vector<std::string>& words, const GridRequest& layout,
              double min_time) {
  benchmark::RegisterBenchmark(name.c_str(), OnePuzzleEach, words, layout)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(min_time);
}

// Registered before main runs, as BENCHMARK() would.
const bool kRegistered = [] {
  const std::vector<std::string> thirty = gq::bench::RandomWords(30, 30, 4, 10);
  Register("Growth/30_of_4_10", thirty, {}, 0.3);
  Register("Planner/30_of_4_10/15x15", thirty, Fixed(15, 15), 0.3);
  for (const NamedList& list : gq::bench::SizedLists()) {
    Register("Growth/" + list.name, list.words, {}, 0.3);
    Register("PlannerAuto/" + list.name, list.words, Auto(), 0.3);
  }
  const std::vector<std::string> nines = gq::bench::RandomWords(201, 201, 9, 9);
  Register("Growth/201_of_9", nines, {}, 0.3);
  Register("Planner/201_of_9/26x78", nines, Fixed(26, 78), 0.3);
  // 400 letters in 100 cells: refused once the bound is spent (the bound and the larger
  // sizes it tries to suggest one).
  std::vector<std::string> tens = gq::bench::RandomWords(4010, 40, 10, 10);
  Register("Planner/40_of_10/10x10", tens, Fixed(10, 10), 0.1);
  return true;
}();

}  // namespace
