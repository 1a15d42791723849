// One try of one word: start draws and their order, the fit test, the crossing rule, the marks.
#include "generator/placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "generator/generator_support.h"

namespace gq {
namespace {

using test::EndsAt;
using test::LetterAt;
using test::LinksAt;
using test::Pick;
using test::PutLetter;

// A try on a fresh grid of the given size, with the draws replayed from `values`.
struct TryFixture {
  TryFixture(int cols, int rows, const std::string& word, std::vector<float> values, int word_index = 1)
      : source(std::move(values)), g(source) {
    g.app.st.GridCols = cols;
    g.app.st.GridRows = rows;
    g.app.st.GridWords[static_cast<size_t>(word_index)] = word;
    gen.CurrentWord = word_index;
    gen.WordLength = static_cast<int>(word.size());
  }
  // The fit test reads the generator's byte copy of the letters; take it from the grid as
  // the test has set it up.
  void Try(int d) {
    LoadLetters(g.app.st, gen);
    TryDirection(g.app, gen, d);
  }
  PuzzleState& st() { return g.app.st; }
  ScriptedSource source;
  test::GenApp g;
  GeneratorState gen;
};

struct StartCase {
  const char* name;
  int d, cols, rows;
  const char* word;
  std::vector<float> draws;
  int col, row;  // expected start
  size_t used;   // draws taken
};

class StartDraws : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartDraws, DrawTheTableStartInTheTableOrder) {
  const StartCase& c = GetParam();
  TryFixture f(c.cols, c.rows, c.word, c.draws);
  f.Try(c.d);
  EXPECT_EQ(f.source.Used(), c.used);
  ASSERT_EQ(f.gen.PlaceFailed, 0);
  EXPECT_EQ(f.gen.StartCol, c.col);
  EXPECT_EQ(f.gen.StartRow, c.row);
  EXPECT_EQ(LetterAt(f.st(), c.col, c.row), std::string(1, c.word[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Placement, StartDraws,
    ::testing::Values(
        // Horizontal and vertical draw the row first; the diagonals the column first.
        StartCase{"HorizontalRowFirst", 1, 8, 10, "CAT", {Pick(7, 10), Pick(2, 6)}, 2, 7, 2},
        StartCase{"VerticalRowFirst", 2, 8, 10, "CAT", {Pick(4, 8), Pick(5, 8)}, 5, 4, 2},
        StartCase{"DownRightColumnFirst", 3, 8, 10, "CAT", {Pick(6, 6), Pick(1, 8)}, 6, 1, 2},
        StartCase{"DownLeftColumnFirst", 4, 8, 10, "CAT", {Pick(2, 5), Pick(7, 7)}, 6, 8, 2},
        // A word as wide and high as the grid: down-left draws nothing, down-right only 1s.
        StartCase{"DownLeftFillsFiveByFive", 4, 5, 5, "ABCDE", {}, 5, 1, 0},
        StartCase{"DownRightFillsFiveByFive", 3, 5, 5, "ABCDE", {0.99f, 0.0f}, 1, 1, 2},
        // One wider and higher: down-left never starts in the last column or the first row.
        StartCase{"DownLeftSixByLowDraws", 4, 6, 6, "ABCDE", {0.0f, 0.0f}, 5, 2, 2},
        StartCase{"DownLeftSixByHighDraws", 4, 6, 6, "ABCDE", {0.999f, 0.999f}, 5, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, OneLetterWordCarriesFirstAndLastBitInOneCell) {
  TryFixture f(3, 3, "Q", {Pick(2, 3), Pick(3, 3)});
  f.Try(1);
  EXPECT_EQ(EndsAt(f.st(), 3, 2), 17);
  EXPECT_EQ(LinksAt(f.st(), 3, 2), 0);
  EXPECT_EQ(f.gen.DirectionCode, 0);
}

TEST(Placement, VerticalWordMarksItsEndsMiddleAndTheCellBelowTheMiddle) {
  TryFixture f(6, 6, "DOG", {Pick(2, 4), Pick(4, 6)});
  f.Try(2);
  ASSERT_EQ(f.gen.PlaceFailed, 0);
  const PuzzleState& st = f.st();
  EXPECT_EQ(LetterAt(st, 4, 2) + LetterAt(st, 4, 3) + LetterAt(st, 4, 4), "DOG");
  EXPECT_EQ(EndsAt(st, 4, 2), 2);
  EXPECT_EQ(LinksAt(st, 4, 3), 2);
  EXPECT_EQ(LinksAt(st, 4, 4), 32);
  EXPECT_EQ(EndsAt(st, 4, 4), 32);
  EXPECT_EQ(LinksAt(st, 4, 2), 0);
  EXPECT_EQ(EndsAt(st, 4, 3), 0);
}

TEST(Placement, DownLeftMarksTheCellUnderTheMiddleLetterNotTheNextLetter) {
  // Three rows: start column 6 - RandomUpTo(3) = 5, start row RandomUpTo(0) + 1 = 1.
  TryFixture f(6, 3, "SUN", {Pick(1, 3)});
  f.Try(4);
  ASSERT_EQ(f.gen.PlaceFailed, 0);
  const PuzzleState& st = f.st();
  EXPECT_EQ(LetterAt(st, 5, 1) + LetterAt(st, 4, 2) + LetterAt(st, 3, 3), "SUN");
  EXPECT_EQ(EndsAt(st, 5, 1), 8);
  EXPECT_EQ(LinksAt(st, 4, 2), 8);
  EXPECT_EQ(LinksAt(st, 4, 3), 128);
  EXPECT_TRUE(LetterAt(st, 4, 3).empty());
  EXPECT_EQ(EndsAt(st, 3, 3), 128);
}

TEST(Placement, DownRightMarks) {
  TryFixture f(4, 4, "ABC", {Pick(1, 2), Pick(2, 2)});
  f.Try(3);
  ASSERT_EQ(f.gen.PlaceFailed, 0);
  const PuzzleState& st = f.st();
  EXPECT_EQ(LetterAt(st, 1, 2) + LetterAt(st, 2, 3) + LetterAt(st, 3, 4), "ABC");
  EXPECT_EQ(EndsAt(st, 1, 2), 4);
  EXPECT_EQ(LinksAt(st, 2, 3), 4);
  EXPECT_EQ(LinksAt(st, 2, 4), 64);
  EXPECT_EQ(EndsAt(st, 3, 4), 64);
}

TEST(Placement, CrossesOnlyWhereTheLettersAgree) {
  // Second word, so a path must cross an earlier letter.
  TryFixture f(5, 5, "CAT", {Pick(1, 5), Pick(1, 3), Pick(1, 5), Pick(1, 3)}, 2);
  PutLetter(f.st(), 2, 1, 'X');
  f.Try(1);  // C A T over (1..3, 1): A meets X
  EXPECT_EQ(f.gen.PlaceFailed, 1);
  EXPECT_EQ(LetterAt(f.st(), 1, 1), "");
  EXPECT_EQ(f.gen.FitTestCount, 1.0f);

  f.st().CellLetter[2][1] = "A";
  f.Try(1);
  EXPECT_EQ(f.gen.PlaceFailed, 0);
  EXPECT_EQ(f.gen.Crossed, 1);
  EXPECT_EQ(LetterAt(f.st(), 1, 1) + LetterAt(f.st(), 2, 1) + LetterAt(f.st(), 3, 1), "CAT");
  EXPECT_EQ(f.gen.FitTestCount, 2.0f);
}

// A free cell holds no character at all, so it never counts as a crossing, not even for a
// character 0 in a word (which only a damaged puzzle file could bring).
TEST(Placement, AFreeCellIsNoCrossingWhateverTheWordHolds) {
  const std::string word("A\0", 2);
  TryFixture f(3, 3, word, {Pick(2, 3), Pick(1, 2), Pick(1, 3), Pick(1, 2)}, 2);
  PutLetter(f.st(), 3, 3, 'Z');
  f.Try(1);  // over the free cells (1, 2) and (2, 2)
  EXPECT_EQ(f.gen.PlaceFailed, 1);
  EXPECT_EQ(f.gen.Crossed, 0);

  f.st().CellLetter[1][1] = "A";
  f.Try(1);  // over the A at (1, 1) and the free (2, 1)
  EXPECT_EQ(f.gen.PlaceFailed, 0);
  EXPECT_EQ(f.gen.Crossed, 1);
  EXPECT_EQ(LetterAt(f.st(), 2, 1), std::string(1, '\0'));
}

TEST(Placement, AWordMayLieWhollyOnAnEarlierWord) {
  TryFixture f(4, 4, "CATS", {Pick(1, 4), Pick(1, 1), Pick(1, 4), Pick(1, 2)});
  f.Try(1);
  ASSERT_EQ(f.gen.PlaceFailed, 0);
  f.st().GridWords[2] = "CAT";
  f.gen.CurrentWord = 2;
  f.gen.WordLength = 3;
  f.Try(1);
  ASSERT_EQ(f.gen.PlaceFailed, 0);
  EXPECT_EQ(f.gen.Crossed, 1);
  EXPECT_EQ(EndsAt(f.st(), 1, 1), 1);   // both start here
  EXPECT_EQ(EndsAt(f.st(), 3, 1), 16);  // CAT ends over the T of CATS
  EXPECT_EQ(LinksAt(f.st(), 3, 1), 1);  // which is a middle letter of CATS
  EXPECT_EQ(EndsAt(f.st(), 4, 1), 16);
  EXPECT_EQ(LinksAt(f.st(), 2, 1), 1);
}

TEST(Placement, LaterWordsMustCrossUntilTestedTwiceTheGridArea) {
  // 3 x 3 grid: a word over free cells only is refused until the 18th fit test.
  std::vector<float> draws;
  for (int k = 0; k < 18; ++k) {
    draws.push_back(Pick(1, 3));  // row 1
    draws.push_back(Pick(1, 2));  // column 1
  }
  TryFixture f(3, 3, "AB", draws, 2);
  PutLetter(f.st(), 3, 3, 'Z');
  for (int test = 1; test <= 17; ++test) {
    f.Try(1);
    ASSERT_EQ(f.gen.PlaceFailed, 1) << "fit test " << test;
  }
  EXPECT_EQ(LetterAt(f.st(), 1, 1), "");
  f.Try(1);
  EXPECT_EQ(f.gen.PlaceFailed, 0);
  EXPECT_EQ(f.gen.FitTestCount, 18.0f);
  EXPECT_EQ(LetterAt(f.st(), 1, 1) + LetterAt(f.st(), 2, 1), "AB");
}

TEST(Placement, TheFirstWordNeedsNoCrossing) {
  TryFixture f(3, 3, "AB", {Pick(1, 3), Pick(1, 2)}, 1);
  f.Try(1);
  EXPECT_EQ(f.gen.PlaceFailed, 0);
}

TEST(Placement, APathOffTheGridIsATryThatDoesNotFit) {
  // A 27-letter word in a 26-column grid: horizontal draws row then column RandomUpTo(0),
  // which is column 0 and draws nothing; the try fails and nothing is written.
  const std::string word(27, 'W');
  TryFixture f(26, 30, word, {Pick(1, 30), 0.5f, 0.5f, 0.5f, 0.5f});
  PutLetter(f.st(), 0, 1, 'W');  // letters outside the grid must not count as crossings
  f.Try(1);
  EXPECT_EQ(f.gen.PlaceFailed, 1);
  EXPECT_EQ(f.source.Used(), 1u);
  EXPECT_EQ(f.gen.FitTestCount, 1.0f);
  f.Try(4);  // down-left: column 26 - RandomUpTo(-1), row RandomUpTo(3) + 1
  EXPECT_EQ(f.gen.PlaceFailed, 1);
  EXPECT_EQ(f.source.Used(), 3u);
  for (int col = 0; col <= kMaxCol; ++col)
    for (int row = 0; row <= kMaxRow; ++row) {
      if (col == 0 && row == 1) continue;
      ASSERT_TRUE(LetterAt(f.st(), col, row).empty());
      ASSERT_EQ(EndsAt(f.st(), col, row) | LinksAt(f.st(), col, row), 0);
    }
  f.Try(2);  // vertical fits
  EXPECT_EQ(f.gen.PlaceFailed, 0);
}

TEST(Placement, ReverseWordTurnsTheGridWordRound) {
  TryFixture f(3, 3, "LEVER", {});
  ReverseWord(f.g.app, 1);
  EXPECT_EQ(f.st().GridWords[1], "REVEL");
  ReverseWord(f.g.app, 1);
  EXPECT_EQ(f.st().GridWords[1], "LEVER");
}

TEST(RandomUpTo, ZeroDrawsNothingAndTheSumIsFormedInExtendedPrecision) {
  ScriptedSource s({0.0f, 0.99999994f, 0.99999994f, 0.5f});
  EXPECT_EQ(RandomUpTo(s, 0), 0);
  EXPECT_EQ(s.Used(), 0u);
  EXPECT_EQ(RandomUpTo(s, 26), 1);
  EXPECT_EQ(RandomUpTo(s, 26), 26);
  // In single precision r * 32767 + 1 would round up to 32768.
  EXPECT_EQ(RandomUpTo(s, 32767), 32767);
  EXPECT_EQ(s.Used(), 3u);
  // A negative count draws and cuts toward zero: the down-left start of a too-long word.
  EXPECT_EQ(RandomUpTo(s, -1), 0);
}

TEST(RandomUpTo, AgreesWithExtendedPrecisionEverywhere) {
  // The quick double arithmetic must cut exactly where extended precision cuts, including
  // values next to integers and tiny values with a negative count.
  std::vector<float> values{0.0f,     0x1p-149f, 0x1p-60f,    0x1p-28f,    0x1.000002p-28f,
                            0x1p-24f, 0.5f,      0.99999994f, 1.0f / 3.0f, 2.0f / 3.0f};
  for (int k = 1; k < 200; ++k) values.push_back(static_cast<float>(k) / 200.0f);
  for (int k = 1; k < 64; ++k) values.push_back(std::nextafter(static_cast<float>(k) / 64.0f, 0.0f));
  const std::vector<int> counts{1, 2, 3, 4, 25, 26, 99, 2600, 32767, -1, -2, -3, -25, -52, -32768};
  for (float r : values)
    for (int n : counts) {
      ScriptedSource s({r});
      ASSERT_EQ(RandomUpTo(s, n), RandomUpToWide(r, n)) << "r " << r << " n " << n;
    }
}

}  // namespace
}  // namespace gq
