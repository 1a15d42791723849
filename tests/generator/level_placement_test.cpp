// What a level asks of both placers: only the level's directions, and at expert more reversed
// and diagonal words than the same directions give without the preference.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench_lists.h"
#include "core/levels.h"
#include "generator/generator_support.h"
#include "generator/make_puzzle.h"
#include "generator/planner.h"
#include "lines/placed_words.h"

namespace gq {
namespace {

using test::GenApp;
using test::HandOver;

bool Hard(const std::string& direction) { return direction != "E" && direction != "S"; }

struct Spread {
  int words = 0;
  int hard = 0;     // reversed or diagonal
  int busiest = 0;  // the most words of more than one letter in one reading, in one puzzle
  double Share() const { return words == 0 ? 0.0 : static_cast<double>(hard) / words; }
};

// Makes puzzles of `words` over `seeds` seeds at `level` (directions and preference only)
// with `layout`, checks every word reads one of the allowed ways, and counts the hard ones.
Spread MakeMany(const std::vector<std::string>& words, const Level& level, const GridRequest& layout,
                int seeds, bool favour) {
  Spread spread;
  const DirectionSet allowed = LevelDirections(level);
  for (int seed = 1; seed <= seeds; ++seed) {
    SeededSource source(static_cast<std::uint32_t>(seed));
    GenApp g(source);
    g.app.Directions = allowed;
    g.app.FavourHard = favour;
    g.app.Layout = layout;
    HandOver(g.app.st, words);
    MakePuzzle(g.app);
    EXPECT_EQ(g.app.st.PuzzlePresent, 1) << level.name << " seed " << seed;
    std::map<std::string, int> by_reading;
    for (const WordPlace& p : WordPlaces(g.app.st)) {
      if (p.letters.size() > 1) spread.busiest = std::max(spread.busiest, ++by_reading[p.direction]);
      EXPECT_TRUE(p.placed) << p.word;
      const std::optional<DirectionSet> one = ParseDirections(p.direction);
      EXPECT_TRUE(one.has_value()) << p.direction;
      // A word of one letter reads every way; any other reads one the level allows.
      if (one && p.letters.size() > 1) {
        EXPECT_TRUE((one->forward & ~allowed.forward) == 0 && (one->backward & ~allowed.backward) == 0)
            << level.name << ": " << p.word << " reads " << p.direction;
      }
      ++spread.words;
      spread.hard += Hard(p.direction) ? 1 : 0;
    }
  }
  return spread;
}

GridRequest Auto() {
  GridRequest r;
  r.size = GridRequest::Size::kAuto;
  return r;
}

GridRequest Fixed(int cols, int rows) {
  GridRequest r;
  r.size = GridRequest::Size::kFixed;
  r.cols = cols;
  r.rows = rows;
  return r;
}

// Each level's words read only its ways, in the grown grid and in the search's, and the
// expert's preference shows in both: more reversed and diagonal words than at hard, which
// allows the same eight readings without it.
TEST(LevelPlacement, BothPlacersKeepTheLevelsDirectionsAndTheExpertsPreference) {
  const std::vector<std::string> words = bench::RandomWords(11, 30, 4, 9);
  struct Case {
    const char* placer;
    GridRequest layout;
    bool roomy;
  };
  for (const Case& c : {Case{"grown", GridRequest{}, true}, Case{"auto", Auto(), false},
                        Case{"fixed 20x20", Fixed(20, 20), true}}) {
    SCOPED_TRACE(c.placer);
    for (const Level& level : Levels()) {
      const Spread spread = MakeMany(words, level, c.layout, 6, level.favour_hard);
      if (level.directions == "1") {
        EXPECT_EQ(spread.hard, 0) << level.name;
      }
    }
    const Spread plain = MakeMany(words, *LevelOf("hard"), c.layout, 12, false);
    const Spread favoured = MakeMany(words, *LevelOf("expert"), c.layout, 12, true);
    EXPECT_GT(favoured.Share(), plain.Share() + 0.08)
        << "hard " << plain.hard << "/" << plain.words << ", expert " << favoured.hard << "/"
        << favoured.words;
    // Favoured readings do not crowd where the grid has room (the smallest grid of --size
    // auto may leave a word one place only): none takes more than twice its even share.
    if (c.roomy) {
      EXPECT_LE(favoured.busiest, 2 * 30 / 8) << "without the preference " << plain.busiest;
    }
  }
}

// The preference ranks below the crossings and the spread over the readings: a word still
// goes where it crosses most, and no reading takes more than twice its even share.
TEST(LevelPlacement, ThePlannersPreferenceKeepsTheSpread) {
  const std::vector<std::string> words = bench::RandomWords(7, 40, 4, 8);
  const DirectionSet every = *ParseDirections("3");
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    const PlanResult plan = PlanWords(GridMask::Full(22, 22), words, every, seed, 5'000'000, {}, true);
    ASSERT_TRUE(plan.placed);
    std::array<int, 8> count{};
    for (const PlannedWord& p : plan.words) ++count[static_cast<std::size_t>(p.code + (p.reversed ? 4 : 0))];
    for (int reading = 0; reading < 8; ++reading)
      EXPECT_LE(count[static_cast<std::size_t>(reading)], 2 * 40 / 8) << "reading " << reading;
  }
}

}  // namespace
}  // namespace gq
