// Exact placement results for fixed lists and seeds, so that a faster fit test or driver
// cannot change a single cell, mark or draw unnoticed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "generator/generator_support.h"
#include "generator/make_puzzle.h"

namespace gq {
namespace {

// Words of characters from `alphabet` with lengths lo..hi (repeats allowed: the placement
// does not care), the same on every platform.
std::vector<std::string> Words(unsigned seed, int count, int lo, int hi,
                               const std::string& alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ") {
  std::mt19937 rng(seed);
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    const int len = lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    std::string w;
    for (int k = 0; k < len; ++k) w += alphabet[rng() % alphabet.size()];
    words.push_back(w);
  }
  return words;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// FNV-1a over what the generator leaves behind: sizes, grid words, letters and marks.
std::uint64_t Digest(const PuzzleState& st) {
  std::uint64_t h = 14695981039346656037ull;
  auto bytes = [&h](const void* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      h ^= static_cast<const unsigned char*>(p)[i];
      h *= 1099511628211ull;
    }
  };
  auto text = [&](const std::string& s) {
    const std::uint64_t n = s.size();
    bytes(&n, sizeof n);
    bytes(s.data(), s.size());
  };
  auto number = [&](std::int64_t v) { bytes(&v, sizeof v); };
  number(st.GridCols);
  number(st.GridRows);
  for (const auto& w : st.GridWords) text(w);
  for (const auto& column : st.CellLetter)
    for (const auto& cell : column) text(cell);
  for (const auto& column : st.CellEnds)
    for (int mark : column) number(mark);
  for (const auto& column : st.CellLinks)
    for (int mark : column) number(mark);
  return h;
}

std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

struct GoldenCase {
  const char* name;
  std::vector<std::string> words;
  std::uint32_t seed;
  int cols, rows;   // after trimming, or as refused
  long long draws;  // by the placement and the fill, not counting the fill repair
  std::uint64_t digest;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class PlacementGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PlacementGolden, GivesTheRecordedPuzzle) {
  const GoldenCase& c = GetParam();
  test::WatchedSource source(c.seed);
  test::GenApp g(source);
  test::HandOver(g.app.st, c.words);
  g.keys.Press("X");  // answers the refusal screen, if the list is refused
  GenerationReport report;
  MakePuzzle(g.app, &report);
  const PuzzleState& st = g.app.st;
  EXPECT_EQ(st.GridCols, c.cols);
  EXPECT_EQ(st.GridRows, c.rows);
  // The repair draws once for every letter it replaces, after everything else.
  EXPECT_EQ(source.Draws() - report.Fill.redraws, c.draws);
  EXPECT_EQ(Hex(Digest(st)), Hex(c.digest));
}

INSTANTIATE_TEST_SUITE_P(
    Placement, PlacementGolden,
    ::testing::Values(
        GoldenCase{"Mixed", Words(1, 12, 3, 15), 11, 16, 17, 13811, 0xd37d9060bd845e4dull},
        GoldenCase{"SixtyOfEight", Words(2, 60, 8, 8), 12, 26, 24, 68159, 0xfc59152d7feafae9ull},
        GoldenCase{"TwoHundredOneOfNine", Words(3, 201, 9, 9), 13, 26, 88, 397824, 0x4238b5b6a5c8062eull},
        // Many crossings, and clashes on a cell that holds the other letter.
        GoldenCase{"TwoLetters", Words(4, 40, 2, 9, "AB"), 14, 18, 17, 549, 0xa4405b75589c221bull},
        // A 26-letter word: the grid grows, and long words draw starts off the grid.
        GoldenCase{"Growth", Join(Words(5, 30, 10, 20), Words(6, 1, 26, 26)), 15, 26, 26, 34418,
                   0x491b3da57fa78340ull},
        GoldenCase{"UprightOnly", Join(Words(7, 3, 27, 78), Words(8, 25, 3, 12)), 16, 25, 73, 18986,
                   0xeb72e2d5743df4dbull},
        GoldenCase{"RefusedDuringGrowth", Words(10, 4, 78, 78), 18, 26, 100, 418334, 0xb14230b84cdb53d7ull}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gq
