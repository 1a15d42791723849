// Times `gridquill make` with many -o outputs into one folder: each output is
// checked against the others once and the folder swept for stale temporary
// files only when someone else changed it, so the time grows with the count,
// not with its square (the complexity line says which).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace {

void MakeWithManyOutputs(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "gridquill-bench-outputs";
  const auto count = static_cast<int>(state.range(0));
  std::vector<std::string> args{"make", "--seed", "1", "words.txt"};
  for (int i = 0; i < count; ++i) args.insert(args.end(), {"-o", "out" + std::to_string(i) + ".prn"});
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "words.txt") << "cat\ndog\nemu\n";
    state.ResumeTiming();
    std::istringstream in;
    std::ostringstream out, err;
    gq::cli::Io io(in, out, err, dir);
    if (gq::cli::Main(args, io, [](const gq::cli::FullScreenOptions&) { return 0; }) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  std::filesystem::remove_all(dir);
  state.SetComplexityN(count);
}

BENCHMARK(MakeWithManyOutputs)
    ->RangeMultiplier(2)
    ->Range(500, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
