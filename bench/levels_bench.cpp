// The levels on the bench lists: how the words read at each level (the share of reversed
// and diagonal words, which the expert level favours), how many decoys the fill takes
// against how many the level asks for, and the time a puzzle takes, in the grown grid and
// in the search's (--size auto). Each iteration is one puzzle with its own seed, with the
// built-in words to avoid.
//
//   Levels/LEVEL/PLACER/LIST   LEVEL none (no --level), easy, medium, hard or expert;
//                              PLACER grown or auto
//   counters: hard_pct (words read reversed or diagonally), reversed_pct, diagonal_pct,
//             decoys (written per puzzle), decoys_asked, median_ms, max_ms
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
#include "core/levels.h"
#include "core/random_source.h"
#include "generator/make_puzzle.h"
#include "lines/placed_words.h"
#include "output/memory_printer.h"

namespace {

using gq::GridRequest;

using gq::bench::BuiltInAvoidWords;
using gq::bench::HandOver;

// `level` null: the puzzle without a level.
void AtLevel(benchmark::State& state, const std::vector<std::string>& words, const gq::Level* level,
             GridRequest layout) {
  gq::SilentDevice device;
  gq::Console con(device);
  gq::MemoryPrinter printer;
  std::vector<double> millis;
  long long placed = 0, reversed = 0, diagonal = 0, hard = 0, decoys = 0, asked = 0, made = 0;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    gq::SeededSource random(seed++);
    gq::App app(con, printer, random, ".", ".");
    app.st.MonitorType = "1";
    app.AvoidWords = BuiltInAvoidWords();
    if (level != nullptr) {
      app.Directions = gq::LevelDirections(*level);
      app.Fill = level->fill;
      app.FavourHard = level->favour_hard;
      app.WordsPerDecoy = level->words_per_decoy;
      layout.room = level->auto_room;
    }
    app.Layout = layout;
    HandOver(app.st, words);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    try {
      gq::MakePuzzle(app);
    } catch (const gq::ScriptExhausted&) {
      // A refusal waits for a key that never comes.
    }
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    state.PauseTiming();
    if (app.st.PuzzlePresent == 1 && app.st.PuzzleRefused == 0) {
      ++made;
      for (const gq::WordPlace& p : gq::WordPlaces(app.st)) {
        if (!p.placed || p.letters.size() < 2) continue;
        ++placed;
        const bool back =
            p.direction == "W" || p.direction == "N" || p.direction == "NW" || p.direction == "NE";
        const bool slant = p.direction.size() == 2;
        reversed += back ? 1 : 0;
        diagonal += slant ? 1 : 0;
        hard += back || slant ? 1 : 0;
      }
      decoys += static_cast<long long>(app.st.Decoys.size());
      asked += gq::DecoyCount(app.WordsPerDecoy, app.st.WordCount);
    }
    state.ResumeTiming();
  }
  std::sort(millis.begin(), millis.end());
  if (!millis.empty()) {
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["max_ms"] = millis.back();
  }
  if (placed > 0) {
    state.counters["hard_pct"] = 100.0 * static_cast<double>(hard) / static_cast<double>(placed);
    state.counters["reversed_pct"] = 100.0 * static_cast<double>(reversed) / static_cast<double>(placed);
    state.counters["diagonal_pct"] = 100.0 * static_cast<double>(diagonal) / static_cast<double>(placed);
  }
  if (made > 0) {
    state.counters["decoys"] = static_cast<double>(decoys) / static_cast<double>(made);
    state.counters["decoys_asked"] = static_cast<double>(asked) / static_cast<double>(made);
  }
}

const bool kRegistered = [] {
  std::vector<gq::bench::NamedList> lists = gq::bench::StandardLists();
  const std::vector<gq::bench::NamedList> sized = gq::bench::SizedLists();
  // The lists a user makes puzzles of; the ones built to be slow stay in the generator's bench.
  std::erase_if(lists, [](const gq::bench::NamedList& l) {
    return l.name != "12_mixed" && l.name != "60_of_8" && l.name != "201_of_9" &&
           l.name != "201_mixed_3_15" && l.name != "201_of_9_greek";
  });
  lists.insert(lists.end(), sized.begin(), sized.end());
  std::vector<const gq::Level*> levels = {nullptr};
  for (const gq::Level& level : gq::Levels()) levels.push_back(&level);
  for (const gq::Level* level : levels) {
    const std::string name = level == nullptr ? "none" : std::string(level->name);
    for (const gq::bench::NamedList& list : lists) {
      GridRequest grown;
      benchmark::RegisterBenchmark(("Levels/" + name + "/grown/" + list.name).c_str(), AtLevel, list.words,
                                   level, grown)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(8);
      // The search on the lists it takes in time: up to 60 words.
      if (list.words.size() > 60) continue;
      GridRequest automatic;
      automatic.size = GridRequest::Size::kAuto;
      benchmark::RegisterBenchmark(("Levels/" + name + "/auto/" + list.name).c_str(), AtLevel, list.words,
                                   level, automatic)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(8);
    }
  }
  return true;
}();

}  // namespace
