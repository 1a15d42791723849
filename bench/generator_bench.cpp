// Times MakePuzzle through its whole closing sequence on a console that draws nothing.
//
//   gridquill_bench [--words=FILE --count=N [--start=K]] [--hard] [benchmark flags]
//
// Each iteration makes one puzzle with its own seed; besides the mean per puzzle the
// counters give the median and the slowest puzzle, and how many were refused (a refusal
// would wait for a key; the silent keyboard ends it there).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_lists.h"
#include "console/console.h"
#include "console/scripted_device.h"
#include "generator/make_puzzle.h"
#include "output/memory_printer.h"
#include "shell/app.h"
#include "shell/random_source.h"
#include "words/clean_word.h"

namespace {

using gq::bench::NamedList;

// Puts the typed words into both lists as word entry hands them over.
void HandOver(gq::PuzzleState& st, const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    st.WordList[i + 1] = words[i];
    st.GridWords[i + 1] = gq::GridForm(words[i]);
  }
  st.WordCount = static_cast<int>(words.size()) + 1;
}

void MakeOnePuzzleEach(benchmark::State& state, const std::vector<std::string>& words) {
  gq::SilentDevice device;
  gq::Console con(device);
  gq::MemoryPrinter printer;
  std::vector<double> millis;
  long long refused = 0;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    gq::SeededSource random(seed++);
    gq::App app(con, printer, random, ".", ".");
    app.st.MonitorType = "1";
    HandOver(app.st, words);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    try {
      gq::MakePuzzle(app);
    } catch (const gq::ScriptExhausted&) {
      // A refused list waits for a key, which the silent keyboard never gives: the time
      // up to the refusal screen is what the refusal cost.
      ++refused;
    }
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(app.st.PuzzleLines[1].data());
    millis.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
  }
  std::sort(millis.begin(), millis.end());
  if (!millis.empty()) {
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["max_ms"] = millis.back();
    state.counters["refused"] = static_cast<double>(refused);
  }
}

std::string TakeFlag(int& argc, char** argv, const char* name) {
  const size_t n = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, n) == 0 && (argv[i][n] == '=' || argv[i][n] == '\0')) {
      std::string value = argv[i][n] == '=' ? argv[i] + n + 1 : "1";
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      return value;
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string words_file = TakeFlag(argc, argv, "--words");
  const std::string count_text = TakeFlag(argc, argv, "--count");
  const std::string start_text = TakeFlag(argc, argv, "--start");
  const bool hard = !TakeFlag(argc, argv, "--hard").empty();

  std::vector<NamedList> lists = gq::bench::StandardLists();
  if (hard)
    for (auto& list : gq::bench::HardLists()) lists.push_back(std::move(list));
  if (!words_file.empty()) {
    const int count = count_text.empty() ? 201 : std::stoi(count_text);
    const int start = start_text.empty() ? 0 : std::stoi(start_text);
    auto words = gq::bench::WordsFromFile(words_file, std::clamp(count, 1, 201), start);
    lists.push_back({"file_" + std::to_string(words.size()) + "_words", words});
  }
  for (const NamedList& list : lists) {
    benchmark::RegisterBenchmark(("MakePuzzle/" + list.name).c_str(), MakeOnePuzzleEach, list.words)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.3);
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "peak resident memory: %ld KiB\n", usage.ru_maxrss);
  return 0;
}
