// Trimming: empty edge columns and rows go, inner ones stay, marks move with the letters.
#include "generator/trim_grid.h"

#include <gtest/gtest.h>

#include "generator/generator_support.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::EndsAt;
using test::LetterAt;
using test::LinksAt;
using test::PutLetter;

struct TrimFixture {
  TrimFixture(int cols, int rows) : source(1), g(source) {
    g.app.st.GridCols = cols;
    g.app.st.GridRows = rows;
  }
  PuzzleState& st() { return g.app.st; }
  void Trim() { TrimGrid(g.app); }
  SeededSource source;
  test::GenApp g;
};

TEST(Trim, AGridTouchingAllEdgesIsLeftAsItIs) {
  TrimFixture f(3, 2);
  PutLetter(f.st(), 1, 1, 'A');
  PutLetter(f.st(), 3, 2, 'B');
  f.st().CellEnds[1][1] = 17;
  f.Trim();
  EXPECT_EQ(f.st().GridCols, 3);
  EXPECT_EQ(f.st().GridRows, 2);
  EXPECT_EQ(LetterAt(f.st(), 1, 1), "A");
  EXPECT_EQ(EndsAt(f.st(), 1, 1), 17);
  EXPECT_EQ(test::Trimmed(f.g.Row(12)), "*** TRIMMING PUZZLE ***");
}

TEST(Trim, TwoEmptyLeadingColumnsGoAndEverythingMovesTwoLeft) {
  TrimFixture f(4, 2);
  PutLetter(f.st(), 3, 1, 'A');
  PutLetter(f.st(), 4, 2, 'B');
  f.st().CellEnds[3][1] = 4;
  f.st().CellEnds[4][2] = 64;
  f.Trim();
  EXPECT_EQ(f.st().GridCols, 2);
  EXPECT_EQ(LetterAt(f.st(), 1, 1), "A");
  EXPECT_EQ(LetterAt(f.st(), 2, 2), "B");
  EXPECT_EQ(EndsAt(f.st(), 1, 1), 4);
  EXPECT_EQ(EndsAt(f.st(), 2, 2), 64);
  // Column 0 only ever receives the empty column; the old last column stays as a copy.
  EXPECT_TRUE(LetterAt(f.st(), 0, 1).empty());
  EXPECT_EQ(EndsAt(f.st(), 0, 1), 0);
  EXPECT_EQ(LetterAt(f.st(), 3, 2), "B");
  EXPECT_EQ(EndsAt(f.st(), 3, 2), 64);
}

TEST(Trim, OnlyLeadingColumnsGoNotAnEmptyColumnBetweenLetters) {
  TrimFixture f(4, 1);
  PutLetter(f.st(), 2, 1, 'A');
  PutLetter(f.st(), 4, 1, 'B');
  f.Trim();
  EXPECT_EQ(f.st().GridCols, 3);
  EXPECT_EQ(LetterAt(f.st(), 1, 1), "A");
  EXPECT_TRUE(LetterAt(f.st(), 2, 1).empty());
  EXPECT_EQ(LetterAt(f.st(), 3, 1), "B");
}

TEST(Trim, TrailingColumnsAndRowsAreCutWithoutMoving) {
  TrimFixture f(5, 6);
  PutLetter(f.st(), 1, 1, 'A');
  PutLetter(f.st(), 3, 1, 'B');
  PutLetter(f.st(), 1, 3, 'C');  // row 2 is empty but inside
  f.Trim();
  EXPECT_EQ(f.st().GridCols, 3);
  EXPECT_EQ(f.st().GridRows, 3);
  EXPECT_EQ(LetterAt(f.st(), 3, 1), "B");
  EXPECT_EQ(LetterAt(f.st(), 1, 3), "C");
}

TEST(Trim, AVerticalWordMovesUpWithItsMarkBelowTheMiddle) {
  // Rows 3..5 of column 2 in a 3 x 6 grid.
  TrimFixture f(3, 6);
  PutLetter(f.st(), 2, 3, 'D');
  PutLetter(f.st(), 2, 4, 'O');
  PutLetter(f.st(), 2, 5, 'G');
  f.st().CellEnds[2][3] = 2;
  f.st().CellLinks[2][4] = 2;
  f.st().CellLinks[2][5] = 32;
  f.st().CellEnds[2][5] = 32;
  f.Trim();
  EXPECT_EQ(f.st().GridCols, 1);
  EXPECT_EQ(f.st().GridRows, 3);
  EXPECT_EQ(LetterAt(f.st(), 1, 1) + LetterAt(f.st(), 1, 2) + LetterAt(f.st(), 1, 3), "DOG");
  EXPECT_EQ(EndsAt(f.st(), 1, 1), 2);
  EXPECT_EQ(LinksAt(f.st(), 1, 2), 2);
  EXPECT_EQ(LinksAt(f.st(), 1, 3), 32);
  EXPECT_EQ(EndsAt(f.st(), 1, 3), 32);
  // Row 0 and the row below the grid carry no marks.
  EXPECT_EQ(EndsAt(f.st(), 1, 0) | LinksAt(f.st(), 1, 0), 0);
  EXPECT_EQ(EndsAt(f.st(), 1, 4) | LinksAt(f.st(), 1, 4), 0);
}

TEST(Trim, MarksBelowTheGridMoveUpWithTheRows) {
  // A down-left word ends in the last row; after the rows shift up, the mark row just under
  // the grid (here nothing) moves up too, so the old last row's marks do not linger below.
  TrimFixture f(2, 3);
  PutLetter(f.st(), 2, 2, 'A');
  PutLetter(f.st(), 1, 3, 'B');
  f.st().CellEnds[2][2] = 8;
  f.st().CellEnds[1][3] = 128;
  f.Trim();
  EXPECT_EQ(f.st().GridRows, 2);
  EXPECT_EQ(EndsAt(f.st(), 1, 2), 128);
  EXPECT_EQ(EndsAt(f.st(), 1, 3), 0);
  EXPECT_EQ(LetterAt(f.st(), 1, 3), "B");  // a stale letter copy, outside the grid
}

struct SingleWordCase {
  int col, row, step_col, step_row;
  int cols, rows;  // after trimming
};

class SingleWordTrim : public ::testing::TestWithParam<SingleWordCase> {};

TEST_P(SingleWordTrim, EndsAsSmallAsTheWord) {
  const SingleWordCase& c = GetParam();
  TrimFixture f(4, 4);
  for (int k = 0; k < 4; ++k) PutLetter(f.st(), c.col + k * c.step_col, c.row + k * c.step_row, "WORD"[k]);
  f.Trim();
  EXPECT_EQ(f.st().GridCols, c.cols);
  EXPECT_EQ(f.st().GridRows, c.rows);
  std::string read;
  const int start_col = c.step_col < 0 ? 4 : 1;
  for (int k = 0; k < 4; ++k) read += LetterAt(f.st(), start_col + k * c.step_col, 1 + k * c.step_row);
  EXPECT_EQ(read, "WORD");
}

INSTANTIATE_TEST_SUITE_P(Trim, SingleWordTrim,
                         ::testing::Values(SingleWordCase{1, 3, 1, 0, 4, 1}, SingleWordCase{1, 4, 1, 0, 4, 1},
                                           SingleWordCase{2, 1, 0, 1, 1, 4}, SingleWordCase{4, 1, 0, 1, 1, 4},
                                           SingleWordCase{1, 1, 1, 1, 4, 4},
                                           SingleWordCase{4, 1, -1, 1, 4, 4}));

}  // namespace
}  // namespace gq
