// Times `gridquill book` whole in the process: sources read and checked, every puzzle
// made, laid out and drawn into the PDF on the disk. 100 puzzles of 20 words on
// 8.5 x 11 in with 4 keys a page is the book the command is held to; the larger
// books (beyond the page limit, lifted here) show the time growing with the puzzles
// while the memory stays flat: run one alone under /usr/bin/time -v, e.g.
//   gridquill_bench --benchmark_filter='BookOf/1000$'
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench_lists.h"
#include "cli/book_command.h"
#include "cli/cli.h"

namespace {

// A file of `count` lists of 20 words each under "## TITLE" lines.
std::filesystem::path WriteLists(int count) {
  const auto dir = std::filesystem::temp_directory_path() / "gridquill-bench-book";
  std::filesystem::create_directories(dir);
  const auto path = dir / ("lists-" + std::to_string(count) + ".txt");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int p = 1; p <= count; ++p) {
    out << "## List " << p << "\n";
    for (const std::string& word : gq::bench::RandomWords(static_cast<unsigned>(p), 20, 4, 10))
      out << word << '\n';
  }
  return path;
}

void BookOf(benchmark::State& state) {
  const int puzzles = static_cast<int>(state.range(0));
  const std::filesystem::path lists = WriteLists(puzzles);
  gq::cli::BookRequest request;
  request.output = (lists.parent_path() / "book.pdf").string();
  request.seed = 1;
  request.keys_per_page = 4;
  request.sources = {lists.string()};
  request.most_pages = 1 << 20;
  std::istringstream in;
  std::ostringstream out, err;
  gq::cli::Io io(in, out, err, lists.parent_path());
  for (auto _ : state) {
    err.str("");
    if (gq::cli::MakeBook(io, request) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(request.output));
  state.SetComplexityN(puzzles);
}

BENCHMARK(BookOf)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
