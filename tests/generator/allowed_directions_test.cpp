// Placement restricted to the allowed reading directions: every word reads an allowed way,
// and the full set changes nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/directions.h"
#include "files/puz_writer.h"
#include "generator/generator_support.h"
#include "generator/make_puzzle.h"
#include "generator/puzzle_check.h"

namespace gq {
namespace {

using test::FindPaths;
using test::GenApp;
using test::HandOver;
using test::Reversed;

struct ParseCase {
  const char* text;
  bool valid;
  unsigned forward;
  unsigned backward;
};

class ParseDirectionsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDirectionsTest, GivesTheSetOrRefuses) {
  const ParseCase& c = GetParam();
  const auto set = ParseDirections(c.text);
  ASSERT_EQ(set.has_value(), c.valid) << c.text;
  if (!c.valid) return;
  EXPECT_EQ(set->forward, c.forward) << c.text;
  EXPECT_EQ(set->backward, c.backward) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ParseDirectionsTest,
    testing::Values(ParseCase{"1", true, 0b0011, 0}, ParseCase{"2", true, 0b1111, 0},
                    ParseCase{"3", true, 0b1111, 0b1111}, ParseCase{"E", true, 0b0001, 0},
                    ParseCase{"w,n", true, 0, 0b0011}, ParseCase{"SE,NW", true, 0b0100, 0b0100},
                    ParseCase{"SW,NE,S", true, 0b1010, 0b1000}, ParseCase{"E,E", true, 0b0001, 0},
                    ParseCase{"E,S,SE,SW,W,N,NW,NE", true, 0b1111, 0b1111}, ParseCase{"", false, 0, 0},
                    ParseCase{"0", false, 0, 0}, ParseCase{"4", false, 0, 0}, ParseCase{"12", false, 0, 0},
                    ParseCase{"E,", false, 0, 0}, ParseCase{",E", false, 0, 0},
                    ParseCase{"E,,S", false, 0, 0}, ParseCase{"E S", false, 0, 0},
                    ParseCase{"EAST", false, 0, 0}, ParseCase{"1,E", false, 0, 0},
                    ParseCase{"X", false, 0, 0}));

// Real words, none a palindrome and none the reverse of another, so that the letters a
// word was written with tell which way it reads.
const std::vector<std::string> kWords = {
    "GARDEN", "SPARROW", "ROBIN", "THRUSH", "WREN",  "STARLING", "FINCH",  "OWL",    "HERON",  "CROW",
    "MAGPIE", "PIGEON",  "SWIFT", "LINNET", "RAVEN", "BUNTING",  "MARTIN", "PLOVER", "CURLEW", "DUNNOCK"};

struct Reading {
  int code;
  bool backward;
};

// How each listed word lies in a made puzzle: it was written forwards or reversed, along
// the paths whose marks and letters spell what was written.
std::vector<Reading> Readings(const PuzzleState& st) {
  const std::set<std::string> typed(kWords.begin(), kWords.end());
  std::vector<Reading> readings;
  for (int i = 1; i <= st.WordCount; ++i) {
    // After placement a grid word holds the reverse of the letters written.
    const std::string written = Reversed(st.GridWords[static_cast<size_t>(i)]);
    const bool backward = typed.count(written) == 0;
    EXPECT_TRUE(typed.count(backward ? Reversed(written) : written) == 1) << written;
    const auto paths = FindPaths(st, written);
    EXPECT_FALSE(paths.empty()) << written;
    for (const auto& p : paths) readings.push_back({p.code, backward});
  }
  return readings;
}

struct SetCase {
  const char* name;
  const char* set;
};

class AllowedDirectionsTest : public testing::TestWithParam<SetCase> {};

TEST_P(AllowedDirectionsTest, EveryPlacedWordReadsAnAllowedWay) {
  const DirectionSet allowed = *ParseDirections(GetParam().set);
  std::set<std::pair<int, bool>> seen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SeededSource source(seed);
    GenApp g(source);
    g.app.Directions = allowed;
    HandOver(g.app.st, kWords);
    MakePuzzle(g.app);
    ASSERT_EQ(g.app.st.PuzzleRefused, 0) << "seed " << seed;
    for (const Reading& r : Readings(g.app.st)) {
      EXPECT_TRUE(r.backward ? allowed.Backward(r.code) : allowed.Forward(r.code))
          << "seed " << seed << ": code " << r.code << (r.backward ? " backwards" : " forwards");
      seen.insert({r.code, r.backward});
    }
  }
  // Over so many puzzles each allowed reading turns up: the restriction does not shut out
  // more than it should.
  for (int code = 0; code < 4; ++code) {
    EXPECT_EQ(seen.count({code, false}) == 1, allowed.Forward(code)) << "code " << code << " forwards";
    EXPECT_EQ(seen.count({code, true}) == 1, allowed.Backward(code)) << "code " << code << " backwards";
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, AllowedDirectionsTest,
                         testing::Values(SetCase{"Level1", "1"}, SetCase{"Level2", "2"},
                                         SetCase{"Level3", "3"}, SetCase{"AcrossOnly", "E"},
                                         SetCase{"BackwardsOnly", "W,N,NW,NE"}, SetCase{"UpOnly", "N"},
                                         SetCase{"DiagonalsBothWays", "SE,NW,SW,NE"},
                                         SetCase{"Mixed", "S,NE,W"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a generation leaves: the file bytes (grid, marks, lines) and the draws it made.
struct Made {
  std::string bytes;
  long long draws;
};

Made MakeWith(std::uint32_t seed, const DirectionSet* allowed) {
  test::WatchedSource source(seed);
  GenApp g(source);
  if (allowed != nullptr) g.app.Directions = *allowed;
  HandOver(g.app.st, kWords);
  g.app.st.PuzzleName = "BIRDS";
  MakePuzzle(g.app);
  return {WritePuzzleFile(g.app.st), source.Draws()};
}

TEST(AllowedDirections, AllOfThemIsExactlyTheUsualPlacement) {
  for (const char* text : {"3", "NE,NW,N,W,SW,SE,S,E"}) {
    const DirectionSet all = *ParseDirections(text);
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      const Made usual = MakeWith(seed, nullptr);
      const Made with = MakeWith(seed, &all);
      EXPECT_EQ(with.bytes, usual.bytes) << text << " seed " << seed;
      EXPECT_EQ(with.draws, usual.draws) << text << " seed " << seed;
    }
  }
  // And a restriction does change the puzzle, so the comparison above can fail.
  const DirectionSet level1 = *ParseDirections("1");
  EXPECT_NE(MakeWith(1, &level1).bytes, MakeWith(1, nullptr).bytes);
}

// A first word wider than the grid, with no upright reading allowed, goes in once the grid
// has grown wide enough; one that never can ends at the row limit instead of trying forever.
TEST(AllowedDirections, AFirstWordWiderThanTheGridGrowsIt) {
  const DirectionSet across = *ParseDirections("E");
  {
    SeededSource source(3);
    GenApp g(source);
    g.app.Directions = across;
    HandOver(g.app.st, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    MakePuzzle(g.app);
    ASSERT_EQ(g.app.st.PuzzleRefused, 0);
    EXPECT_EQ(g.app.st.GridCols, 26);
    EXPECT_EQ(g.app.st.GridRows, 1);
  }
  {
    SeededSource source(3);
    GenApp g(source);
    g.app.Directions = across;
    HandOver(g.app.st, {"ABCDEFGHIJKLMNOPQRSTUVWXYZA"});
    g.keys.Press("X");  // the refusal waits for a key
    MakePuzzle(g.app);
    EXPECT_EQ(g.app.st.PuzzleRefused, 1);
    EXPECT_EQ(g.app.st.GridRows, 100);
  }
}

}  // namespace
}  // namespace gq
