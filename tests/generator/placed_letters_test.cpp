// What placed letters may spell and how the words spread over the readings: no word to
// avoid across placed words, from either placer, and no reading crowded by the planner.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/directions.h"
#include "files/puzzle_fixture.h"
#include "generator/generator_support.h"
#include "generator/make_puzzle.h"
#include "generator/planner.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::GenApp;
using test::HandOver;


// 201 words of nine random capitals, none holding a word to avoid either way (such a word
// could only be mended by leaving the listed word out).
std::vector<std::string> NineLetterWords(const std::vector<std::string>& avoid) {
  std::vector<std::string> words;
  std::uint32_t x = 201;
  while (words.size() < 201) {
    std::string w;
    for (int k = 0; k < 9; ++k) {
      x = x * 1664525u + 1013904223u;
      w += static_cast<char>('A' + (x >> 24) % 26);
    }
    const std::string back(w.rbegin(), w.rend());
    bool clean = std::find(words.begin(), words.end(), w) == words.end();
    for (const std::string& a : avoid)
      clean = clean && w.find(a) == std::string::npos && back.find(a) == std::string::npos;
    if (clean) words.push_back(w);
  }
  return words;
}

// Before, two of three such puzzles warned that placed letters spelt TURD or TITS.
TEST(PlacedLetters, NoWordToAvoidAcrossPlacedWordsOverManySeeds) {
  const std::vector<std::string> avoid = test::BuiltInAvoidWords();
  ASSERT_GT(avoid.size(), 20u);
  const std::vector<std::string> words = NineLetterWords(avoid);
  int redrawn = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SeededSource source(seed);
    GenApp g(source);
    g.app.AvoidWords = avoid;
    HandOver(g.app.st, words);
    GenerationReport report;
    MakePuzzle(g.app, &report);
    ASSERT_EQ(g.app.st.PuzzlePresent, 1) << seed;
    for (const AvoidedWord& w : report.Fill.avoided) EXPECT_FALSE(w.placed_only) << seed << " " << w.word;
    redrawn += report.AvoidRedraws > 0 ? 1 : 0;
  }
  // The lists make such letters often enough that some puzzle was drawn again.
  EXPECT_GT(redrawn, 0);
  for (std::uint32_t seed = 1; seed <= 2; ++seed) {
    SeededSource source(seed);
    GenApp g(source);
    g.app.AvoidWords = avoid;
    g.app.Layout.size = GridRequest::Size::kFixed;
    g.app.Layout.cols = 26;
    g.app.Layout.rows = 80;
    HandOver(g.app.st, words);
    GenerationReport report;
    MakePuzzle(g.app, &report);
    ASSERT_EQ(g.app.st.PuzzlePresent, 1) << seed;
    for (const AvoidedWord& w : report.Fill.avoided) EXPECT_FALSE(w.placed_only) << seed << " " << w.word;
  }
}

// The planner refuses a place whose letters would spell a word to avoid with another word.
TEST(PlacedLetters, ThePlannerNeverLaysAWordToAvoidAcrossTwoWords) {
  // TU and RD across a 2 x 2 grid spell TR and UD down, TD and UR aslant: avoiding all
  // four leaves no way to lay both.
  const GridMask grid = GridMask::Full(2, 2);
  const DirectionSet across = *ParseDirections("E");
  const std::vector<std::string> words = {"TU", "RD"};
  EXPECT_TRUE(PlanWords(grid, words, across, 1, 10'000).placed);
  const std::vector<std::string> avoid = {"TR", "UD", "RT", "DU"};
  EXPECT_FALSE(PlanWords(grid, words, across, 1, 10'000, avoid).placed);
  // Inside a listed word a word to avoid is no one's doing: it is placed.
  EXPECT_TRUE(PlanWords(grid, {"TU", "RD"}, across, 1, 10'000, std::vector<std::string>{"TU"}).placed);
}

// With room to spare, no reading takes more than twice its even share of the words.
TEST(PlacedLetters, TheWordsSpreadOverTheAllowedReadings) {
  struct Case {
    const char* directions;
    int readings;
  };
  std::vector<std::string> words;
  std::uint32_t x = 7;
  while (words.size() < 40) {
    std::string w;
    x = x * 1664525u + 1013904223u;
    const int len = 4 + static_cast<int>((x >> 20) % 5);
    for (int k = 0; k < len; ++k) {
      x = x * 1664525u + 1013904223u;
      w += static_cast<char>('A' + (x >> 24) % 26);
    }
    if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
  }
  for (const Case& c : {Case{"3", 8}, Case{"2", 4}, Case{"E,S,SE", 3}}) {
    const DirectionSet allowed = *ParseDirections(c.directions);
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      const PlanResult plan = PlanWords(GridMask::Full(22, 22), words, allowed, seed, 5'000'000);
      ASSERT_TRUE(plan.placed) << c.directions;
      std::array<int, 8> count{};
      for (const PlannedWord& p : plan.words) {
        EXPECT_TRUE(p.reversed ? allowed.Backward(p.code) : allowed.Forward(p.code));
        ++count[static_cast<std::size_t>(p.code + (p.reversed ? 4 : 0))];
      }
      const int cap = 2 * static_cast<int>(words.size()) / c.readings;
      for (int reading = 0; reading < 8; ++reading)
        EXPECT_LE(count[static_cast<std::size_t>(reading)], cap) << c.directions << " reading " << reading;
    }
  }
}

}  // namespace
}  // namespace gq
