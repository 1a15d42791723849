// Times MakePuzzle through its whole closing sequence on a console that draws nothing.
//
//   gridquill_bench [--words=FILE --count=N [--start=K]] [--hard] [--no-callgrind] [benchmark flags]
//
// Each iteration makes one puzzle with its own seed; besides the mean per puzzle the
// counters give the median and the slowest puzzle, how many were refused (a refusal
// would wait for a key; the silent keyboard ends it there), and per made puzzle the
// fill repair's figures: listed words found a second time through the fill before the
// repair (repeats_before) and after it (repeats_after, 0 unless no letter can help), and
// those spelt by placed letters alone (placed_only), which the fill cannot mend. Each list
// runs twice: as it is, and (".../avoid") with the built-in words to avoid, whose repair
// draws avoid_redraws letters a puzzle and leaves avoid_left spelt by placed letters.
//
// Afterwards, when valgrind is installed, each list's placement is run again under
// callgrind (the bench re-runs itself with --fit-cost-run) and the instructions of the
// placement are divided by its fit tests.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench_lists.h"
#include "bench_setup.h"
#include "console/console.h"
#include "console/scripted_device.h"
#include "core/app.h"
#include "core/random_source.h"
#include "generator/make_puzzle.h"
#include "output/memory_printer.h"

namespace {

using gq::bench::NamedList;

using gq::bench::BuiltInAvoidWords;
using gq::bench::HandOver;

// With `avoid`, the fill repair looks for the built-in words to avoid too: the same
// puzzles as without, for a comparison in one run.
void MakeOnePuzzleEach(benchmark::State& state, const std::vector<std::string>& words, bool avoid) {
  gq::SilentDevice device;
  gq::Console con(device);
  gq::MemoryPrinter printer;
  std::vector<double> millis;
  long long refused = 0;
  long long made = 0;
  long long before = 0, after = 0, placed_only = 0, avoid_redraws = 0, avoided = 0;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    gq::SeededSource random(seed++);
    gq::App app(con, printer, random, ".", ".");
    app.st.MonitorType = "1";
    HandOver(app.st, words);
    if (avoid) app.AvoidWords = BuiltInAvoidWords();
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    gq::GenerationReport report;
    try {
      gq::MakePuzzle(app, &report);
      if (app.st.PuzzleRefused == 0) {
        ++made;
        before += report.Fill.before;
        after += report.Fill.after;
        placed_only += report.Fill.placed_only;
        avoid_redraws += report.Fill.avoid_redraws;
        avoided += static_cast<long long>(report.Fill.avoided.size());
      }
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
  if (made > 0) {
    const double per = 1.0 / static_cast<double>(made);
    state.counters["repeats_before"] = static_cast<double>(before) * per;
    state.counters["repeats_after"] = static_cast<double>(after) * per;
    state.counters["placed_only"] = static_cast<double>(placed_only) * per;
    if (avoid) {
      state.counters["avoid_redraws"] = static_cast<double>(avoid_redraws) * per;
      state.counters["avoid_left"] = static_cast<double>(avoided) * per;
    }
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

bool HasFlag(int argc, char** argv, const char* name) {
  const size_t n = std::strlen(name);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], name, n) == 0 && (argv[i][n] == '=' || argv[i][n] == '\0')) return true;
  return false;
}

// The puzzles whose placement callgrind measures: the first seeds, as the timing uses.
constexpr int kCostPuzzles = 3;

// Under callgrind: makes the list's puzzles and prints how many fit tests they made.
int FitCostRun(const NamedList& list) {
  gq::SilentDevice device;
  gq::Console con(device);
  gq::MemoryPrinter printer;
  long long fit_tests = 0;
  for (std::uint32_t seed = 1; seed <= kCostPuzzles; ++seed) {
    gq::SeededSource random(seed);
    gq::App app(con, printer, random, ".", ".");
    app.st.MonitorType = "1";
    HandOver(app.st, list.words);
    gq::GenerationReport report;
    try {
      gq::MakePuzzle(app, &report);
    } catch (const gq::ScriptExhausted&) {
      // Refused: the report holds the fit tests made up to the refusal.
    }
    fit_tests += report.FitTests;
  }
  std::printf("%lld\n", fit_tests);
  return 0;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs this program under callgrind for each list, counting instructions inside the
// placement only, and prints instructions per fit test.
void ReportFitTestCost(const char* self, const std::vector<NamedList>& lists, const std::string& filter) {
  if (std::system("valgrind --version > /dev/null 2>&1") != 0) {
    std::printf("instructions per fit test: not measured (valgrind is not installed)\n");
    return;
  }
  std::printf("instructions per fit test (callgrind, placement of seeds 1-%d):\n", kCostPuzzles);
  const std::string dir = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp";
  for (const NamedList& list : lists) {
    // The lists the timing ran: Google Benchmark's filter, "-" in front for those not matching.
    if (!filter.empty()) {
      const bool negative = filter[0] == '-';
      const bool match =
          std::regex_search("MakePuzzle/" + list.name, std::regex(negative ? filter.substr(1) : filter));
      if (match == negative) continue;
    }
    const std::string base = dir + "/gq_fitcost_" + std::to_string(getpid());
    const std::string command = "valgrind --tool=callgrind --callgrind-out-file=" + base + ".out" +
                                " '--toggle-collect=*PlaceAllWords*' " + self +
                                " '--fit-cost-run=" + list.name + "' > " + base + ".txt 2> " + base + ".err";
    const bool ran = std::system(command.c_str()) == 0;
    const long long fit_tests = std::atoll(Slurp(base + ".txt").c_str());
    std::smatch m;
    const std::string out = Slurp(base + ".out");
    long long instructions = 0;
    if (std::regex_search(out, m, std::regex("\n(?:summary|totals): ([0-9]+)")))
      instructions = std::stoll(m[1]);
    if (ran && fit_tests > 0 && instructions > 0)
      std::printf("  %-28s %8.1f  (%lld instructions, %lld fit tests)\n", list.name.c_str(),
                  static_cast<double>(instructions) / static_cast<double>(fit_tests), instructions,
                  fit_tests);
    else
      std::printf("  %-28s not measured (callgrind failed: %s.err)\n", list.name.c_str(), base.c_str());
    std::remove((base + ".out").c_str());
    std::remove((base + ".txt").c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string words_file = TakeFlag(argc, argv, "--words");
  const std::string count_text = TakeFlag(argc, argv, "--count");
  const std::string start_text = TakeFlag(argc, argv, "--start");
  const bool hard = !TakeFlag(argc, argv, "--hard").empty();
  const std::string cost_run = TakeFlag(argc, argv, "--fit-cost-run");
  const bool callgrind = TakeFlag(argc, argv, "--no-callgrind").empty();
  // Options given by the user win over the bench's own defaults.
  const bool own_min_time = !HasFlag(argc, argv, "--benchmark_min_time");
  std::string filter;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_filter=", 19) == 0) filter = argv[i] + 19;

  std::vector<NamedList> lists = gq::bench::StandardLists();
  if (hard)
    for (auto& list : gq::bench::HardLists()) lists.push_back(std::move(list));
  if (!words_file.empty()) {
    const int count = count_text.empty() ? 201 : std::stoi(count_text);
    const int start = start_text.empty() ? 0 : std::stoi(start_text);
    auto words = gq::bench::WordsFromFile(words_file, std::clamp(count, 1, 201), start);
    lists.push_back({"file_" + std::to_string(words.size()) + "_words", words});
  }
  if (!cost_run.empty()) {
    for (const NamedList& list : lists)
      if (list.name == cost_run) return FitCostRun(list);
    std::fprintf(stderr, "no list named %s\n", cost_run.c_str());
    return 1;
  }
  for (const NamedList& list : lists) {
    for (bool avoid : {false, true}) {
      auto* bench =
          benchmark::RegisterBenchmark(("MakePuzzle/" + list.name + (avoid ? "/avoid" : "")).c_str(),
                                       MakeOnePuzzleEach, list.words, avoid)
              ->Unit(benchmark::kMillisecond);
      if (own_min_time) bench->MinTime(0.3);
    }
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (callgrind) {
    // The child must see the same lists: pass the list options on.
    std::string extra;
    if (hard) extra += " --hard";
    if (!words_file.empty())
      extra += " '--words=" + words_file + "' --count=" + (count_text.empty() ? "201" : count_text) +
               " --start=" + (start_text.empty() ? "0" : start_text);
    const std::string program = std::string(argv[0]) + extra;
    ReportFitTestCost(program.c_str(), lists, filter);
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "peak resident memory: %ld KiB\n", usage.ru_maxrss);
  return 0;
}
