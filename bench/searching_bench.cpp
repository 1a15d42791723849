// The searching modes where a user waits: --size auto, a drawn shape at its own size, a
// fixed shape too small for its list, and lists no grid of the size can take. Each
// iteration is one puzzle with its own seed; median_ms and max_ms are per puzzle, and a
// refusal counts as done when it is shown (refused says how many were).
//
//   Search/auto/LIST              --size auto (fill_pct: the share of the cells words cover;
//                                 busiest: the busiest reading's words over its even share)
//   Search/SHAPE/LIST             --shape SHAPE at the size it settles on
//   Search/star_15x15/LIST        --shape star --size 15x15
//   Search/refuse/LIST/COLSxROWS  a list the grid cannot take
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

// Twenty words of the zoo example, as a user types them.
const std::vector<std::string> kZoo = {"LION",     "TIGER",     "ELEPHANT",  "GIRAFFE",  "ZEBRA",
                                       "HIPPOPOTAMUS", "RHINOCEROS", "GORILLA", "CHIMPANZEE", "KANGAROO",
                                       "KOALA",    "PENGUIN",   "FLAMINGO",  "CROCODILE", "POLAR BEAR",
                                       "SEA LION", "MEERKAT",   "LEMUR",     "OKAPI",    "RED PANDA"};

using gq::bench::HandOver;

void OnePuzzleEach(benchmark::State& state, const std::vector<std::string>& words, GridRequest layout) {
  gq::SilentDevice device;
  gq::Console con(device);
  gq::MemoryPrinter printer;
  std::vector<double> millis;
  long long refused = 0;
  double cols = 0, rows = 0, fill = 0, busiest = 0;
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
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    if (app.st.PuzzleRefused == 1) {
      ++refused;
      continue;
    }
    cols += app.st.GridCols;
    rows += app.st.GridRows;
    const gq::FillRate rate = gq::FillRateOf(app.st);
    fill += 100.0 * rate.lettered / std::max(1, rate.cells);
    busiest += gq::bench::BusiestReadingShare(app.st, 8);
  }
  std::sort(millis.begin(), millis.end());
  if (!millis.empty()) {
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["max_ms"] = millis.back();
  }
  state.counters["refused"] = static_cast<double>(refused);
  const long long made = static_cast<long long>(millis.size()) - refused;
  if (made > 0) {
    state.counters["cols"] = cols / static_cast<double>(made);
    state.counters["rows"] = rows / static_cast<double>(made);
    state.counters["fill_pct"] = fill / static_cast<double>(made);
    state.counters["busiest"] = busiest / static_cast<double>(made);
  }
}

GridRequest Request(GridRequest::Size size, const std::string& shape, int cols = 0, int rows = 0) {
  GridRequest r;
  r.size = size;
  r.shape = shape;
  r.cols = cols;
  r.rows = rows;
  return r;
}

void Register(const std::string& name, const std::vector<std::string>& words, const GridRequest& layout,
              int iterations) {
  benchmark::RegisterBenchmark(name.c_str(), OnePuzzleEach, words, layout)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(iterations);
}

const bool kRegistered = [] {
  using Size = GridRequest::Size;
  const std::vector<std::string> thirty = gq::bench::RandomWords(30, 30, 4, 10);
  const std::vector<std::string> twenty = gq::bench::RandomWords(420, 20, 4, 10);
  Register("Search/auto/30_of_4_10", thirty, Request(Size::kAuto, ""), 21);
  Register("Search/auto/zoo_20", kZoo, Request(Size::kAuto, ""), 21);
  for (const gq::bench::NamedList& list : gq::bench::SizedLists())
    Register("Search/auto/" + list.name, list.words, Request(Size::kAuto, ""), 15);
  for (const char* shape : {"circle", "diamond", "heart", "star", "triangle", "hexagon"}) {
    Register(std::string("Search/") + shape + "/zoo_20", kZoo, Request(Size::kAuto, shape), 5);
    Register(std::string("Search/") + shape + "/20_of_4_10", twenty, Request(Size::kAuto, shape), 5);
  }
  Register("Search/star_15x15/zoo_20", kZoo, Request(Size::kFixed, "star", 15, 15), 5);
  Register("Search/star_15x15/20_of_4_10", twenty, Request(Size::kFixed, "star", 15, 15), 5);
  // Three words, one of a letter: the star that takes them is found, however long it looks.
  Register("Search/star/3_with_one_letter", {"W", "ABCDEFGHIJ", "KLMNOPQRSU"}, Request(Size::kAuto, "star"), 3);
  // 400 letters in 100 cells, and 201 words of nine letters that 26 columns cannot take.
  Register("Search/refuse/40_of_10/10x10", gq::bench::RandomWords(4010, 40, 10, 10),
           Request(Size::kFixed, "", 10, 10), 3);
  Register("Search/refuse/201_of_9/auto", gq::bench::RandomWords(201, 201, 9, 9), Request(Size::kAuto, ""), 2);
  return true;
}();

}  // namespace
