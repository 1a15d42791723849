// The difficulty report of hand-laid grids: readings, the shares of reversed and diagonal
// words, crossings, giveaways and decoys, counted by hand.
#include "lines/difficulty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/unicode.h"
#include "files/puzzle_from_grid.h"

namespace gq {
namespace {

struct Word {
  const char* letters;  // UTF-8, as the grid holds them
  int col, row, dc, dr;
};

// A puzzle of `rows` (UTF-8, one letter a cell, '.' for a hole) with `words` laid in it.
std::unique_ptr<PuzzleState> Laid(const std::vector<std::string>& rows, const std::vector<Word>& words) {
  auto st = std::make_unique<PuzzleState>();
  LaidGrid grid;
  grid.rows = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    std::string codes;
    EXPECT_TRUE(st->Letters.Encode(uni::Decode(row).value(), codes));
    for (char& c : codes)
      if (c == '.') c = '\0';
    grid.cols = static_cast<int>(codes.size());
    grid.letters.push_back(codes);
  }
  for (const Word& w : words) {
    std::string codes;
    EXPECT_TRUE(st->Letters.Encode(uni::Decode(w.letters).value(), codes));
    grid.words.push_back({codes, w.col, w.row, w.dc, w.dr, static_cast<int>(codes.size())});
  }
  LayPuzzle(grid, *st);
  return st;
}

// CAT across, COW down, WET up to the right and ZOO to the left: three crossings (C, W,
// T); A, E and Z stand in one word only; C and W only where two words cross; T in the
// fill too; O in two words; F only in the fill.
//   C A T F
//   O E F F
//   W F F T
//   O O Z F
const std::vector<std::string> kFourWords = {"CATF", "OEFF", "WFFT", "OOZF"};
const std::vector<Word> kFourWordsPlaced = {
    {"CAT", 1, 1, 1, 0}, {"COW", 1, 1, 0, 1}, {"WET", 1, 3, 1, -1}, {"ZOO", 3, 4, -1, 0}};

TEST(Difficulty, AHandCountedGridReportsItsReadingsCrossingsAndGiveaways) {
  const auto st = Laid(kFourWords, kFourWordsPlaced);
  const Difficulty d = DifficultyOf(*st);
  EXPECT_EQ(d.readings, (std::array<int, 8>{1, 1, 0, 0, 1, 0, 0, 1}));  // E S SE SW W N NW NE
  EXPECT_EQ(d.words, 4);
  EXPECT_EQ(d.ReversedPercent(), 50);
  EXPECT_EQ(d.DiagonalPercent(), 25);
  EXPECT_EQ(d.crossings, 3);
  EXPECT_EQ(d.giveaways, (std::vector<std::string>{"A", "E", "Z"}));
  EXPECT_EQ(d.decoys, 0);
  EXPECT_EQ(DifficultyText(d),
            "readings E 1, S 1, W 1, NE 1; reversed 50 %, diagonal 25 %; 3 crossings; giveaways A, E, Z; 0 decoys");
}

// What else stands in the fill takes a giveaway away; a decoy is counted.
TEST(Difficulty, AFillLetterOrADecoyTakesAGiveawayAway) {
  auto st = Laid(kFourWords, kFourWordsPlaced);
  st->PuzzleLines[2][3 * 2] = 'Z';  // the F at column 3 of row 2
  st->PuzzleLines[3][3 * 1] = 'E';  // the F at column 2 of row 3
  st->Decoys = {"ZE"};
  const Difficulty d = DifficultyOf(*st);
  EXPECT_EQ(d.giveaways, (std::vector<std::string>{"A"}));
  EXPECT_EQ(d.decoys, 1);
  EXPECT_EQ(d.crossings, 3);
  EXPECT_EQ(DifficultyText(d),
            "readings E 1, S 1, W 1, NE 1; reversed 50 %, diagonal 25 %; 3 crossings; giveaways A; 1 decoy");
}

// One word a grid, in each of the eight readings: its reading counted, and counted as
// reversed and as diagonal where it is so.
struct ReadingCase {
  const char* reading;
  Word word;
  bool reversed;
  bool diagonal;
};

const ReadingCase kReadingCases[] = {
    {"E", {"DOG", 1, 1, 1, 0}, false, false},   {"S", {"DOG", 1, 1, 0, 1}, false, false},
    {"SE", {"DOG", 1, 1, 1, 1}, false, true},   {"SW", {"DOG", 3, 1, -1, 1}, false, true},
    {"W", {"DOG", 3, 3, -1, 0}, true, false},   {"N", {"DOG", 3, 3, 0, -1}, true, false},
    {"NW", {"DOG", 3, 3, -1, -1}, true, true},  {"NE", {"DOG", 1, 3, 1, -1}, true, true},
};

TEST(Difficulty, EachReadingIsCountedAsItReads) {
  for (const ReadingCase& c : kReadingCases) {
    SCOPED_TRACE(c.reading);
    std::vector<std::string> rows = {"XXX", "XXX", "XXX"};
    for (int k = 0; k < 3; ++k)
      rows[static_cast<std::size_t>(c.word.row - 1 + k * c.word.dr)][static_cast<std::size_t>(
          c.word.col - 1 + k * c.word.dc)] = c.word.letters[k];
    const Difficulty d = DifficultyOf(*Laid(rows, {c.word}));
    for (std::size_t r = 0; r < kReadings.size(); ++r)
      EXPECT_EQ(d.readings[r], kReadings[r] == c.reading ? 1 : 0) << kReadings[r];
    EXPECT_EQ(d.ReversedPercent(), c.reversed ? 100 : 0);
    EXPECT_EQ(d.DiagonalPercent(), c.diagonal ? 100 : 0);
    EXPECT_EQ(d.crossings, 0);
    EXPECT_EQ(d.giveaways, (std::vector<std::string>{"D", "G", "O"}));
  }
}

// Grids of other kinds, by the letters they give away.
struct GridCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<Word> words;
  int crossings;
  std::vector<std::string> giveaways;
  const char* text;
};

const GridCase kGridCases[] = {
    // A hole is no cell: the letters around it report as in a full grid, and the hole's
    // blank is no letter.
    {"Holes",
     {"CAT.", "OEFF", "WF.T", ".OZF"},
     {{"CAT", 1, 1, 1, 0}, {"COW", 1, 1, 0, 1}, {"WET", 1, 3, 1, -1}, {"ZO", 3, 4, -1, 0}},
     3,
     {"A", "E", "Z"},
     "readings E 1, S 1, W 1, NE 1; reversed 50 %, diagonal 25 %; 3 crossings; giveaways A, E, Z; 0 decoys"},
    // Letters beyond A-Z, decoded, in code point order: Œ after the capitals.
    {"French",
     {"CAFÉ", "ŒBBT", "UBBÉ", "FBBB"},
     {{"CAFÉ", 1, 1, 1, 0}, {"ÉTÉ", 4, 1, 0, 1}, {"ŒUF", 1, 2, 0, 1}},
     1,
     {"A", "C", "T", "U", "Œ"},
     "readings E 1, S 2; reversed 0 %, diagonal 0 %; 1 crossing; giveaways A, C, T, U, Œ; 0 decoys"},
    // Greek, with a word that holds its giveaway twice (Σ) and one reading backwards.
    {"Greek",
     {"ΣΟΣ.", "ΑΗΑΑ", "ΑΡΑΑ", "ΑΟΑΑ"},
     {{"ΣΟΣ", 1, 1, 1, 0}, {"ΟΡΗ", 2, 4, 0, -1}},
     0,
     {"Η", "Ρ", "Σ"},
     "readings E 1, N 1; reversed 50 %, diagonal 0 %; 0 crossings; giveaways Η, Ρ, Σ; 0 decoys"},
    // Every letter elsewhere too: none given away; a word of one letter reads no way.
    {"NoGiveaways",
     {"ABA", "BAB", "ABA"},
     {{"AB", 1, 1, 1, 0}, {"B", 2, 2, 1, 0}},
     0,
     {},
     "readings E 1; reversed 0 %, diagonal 0 %; 0 crossings; no giveaways; 0 decoys"},
};

TEST(Difficulty, GridsWithHolesAndLettersBeyondAsciiReportTheirGiveaways) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    const auto st = Laid(c.rows, c.words);
    const Difficulty d = DifficultyOf(*st);
    EXPECT_EQ(d.crossings, c.crossings);
    EXPECT_EQ(d.giveaways, c.giveaways);
    EXPECT_EQ(DifficultyText(d), c.text);
  }
}

// Small letters on the pages change nothing: the report names the letters as the grid
// (and the puzzle file) holds them.
TEST(Difficulty, SmallLettersOnThePagesReportTheSameLetters) {
  auto st = Laid(kFourWords, kFourWordsPlaced);
  const std::string capitals = DifficultyText(DifficultyOf(*st));
  st->LowerCase = 1;
  EXPECT_EQ(DifficultyText(DifficultyOf(*st)), capitals);
}

TEST(Difficulty, APuzzleWithoutWordsReportsNoReadings) {
  const PuzzleState st;
  EXPECT_EQ(DifficultyText(DifficultyOf(st)),
            "no readings; reversed 0 %, diagonal 0 %; 0 crossings; no giveaways; 0 decoys");
}

}  // namespace
}  // namespace gq
