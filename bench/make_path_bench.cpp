// Times the whole path of `gridquill make`: a 201-word file read from the disk,
// its lines checked, the puzzle generated, and the puzzle file's bytes made.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "bench_lists.h"
#include "cli/cli_app.h"
#include "cli/word_file.h"
#include "files/disk.h"
#include "files/puz_writer.h"
#include "generator/make_puzzle.h"

namespace {

// A word file as a user keeps one: a comment, then one word a line in lower case.
std::filesystem::path WriteWordFile() {
  const auto path = std::filesystem::temp_directory_path() / "gridquill-bench-201-words.txt";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "# 201 words for the make path\n";
  for (std::string word : gq::bench::RandomWords(2024, 201, 3, 12)) {
    for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
    out << word << '\n';
  }
  return path;
}

void MakePath201Words(benchmark::State& state) {
  static const std::filesystem::path path = WriteWordFile();
  std::uint32_t seed = 1;
  std::size_t bytes_out = 0;
  for (auto _ : state) {
    auto cli = gq::cli::MakeCliApp(seed++, path.parent_path());
    std::string bytes;
    if (gq::DiskOf(cli->app).Read(path.parent_path(), path.filename().string(), 1 << 20, bytes) !=
        gq::DiskStatus::Ok) {
      state.SkipWithError("cannot read the word file");
      break;
    }
    if (!gq::cli::ReadWordFile(bytes, cli->app.st).empty()) {
      state.SkipWithError("the word file was refused");
      break;
    }
    cli->app.st.PuzzleName = "BENCH";
    gq::MakePuzzle(cli->app);
    if (cli->app.st.PuzzleRefused == 1) {
      state.SkipWithError("the generator refused the list");
      break;
    }
    const std::string puz = gq::WritePuzzleFile(cli->app.st);
    bytes_out += puz.size();
    benchmark::DoNotOptimize(puz.data());
  }
  state.counters["puz_bytes"] =
      benchmark::Counter(static_cast<double>(bytes_out), benchmark::Counter::kAvgIterations);
}

BENCHMARK(MakePath201Words)->Unit(benchmark::kMillisecond);

}  // namespace
