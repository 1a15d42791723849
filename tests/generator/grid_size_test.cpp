// First grid sizing and its rounding.
#include "generator/grid_size.h"

#include <gtest/gtest.h>

namespace gq {
namespace {

struct SizeCase {
  int words, length;  // N words of equal length
  int cols, rows;
};

class FirstSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FirstSize, FromLettersAndLongestWord) {
  const SizeCase& c = GetParam();
  GridSize size = FirstGridSize(c.words * c.length, c.length);
  EXPECT_EQ(size.cols, c.cols);
  EXPECT_EQ(size.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Generator, FirstSize,
                         ::testing::Values(SizeCase{1, 3, 3, 3}, SizeCase{10, 5, 8, 8},
                                           SizeCase{30, 10, 21, 21}, SizeCase{60, 8, 25, 23},
                                           SizeCase{201, 9, 25, 87}, SizeCase{200, 12, 25, 115},
                                           SizeCase{1, 26, 25, 26}, SizeCase{1, 25, 25, 25},
                                           SizeCase{4, 78, 25, 78},
                                           // Exactly as many cells as letters: no widening.
                                           SizeCase{5, 5, 5, 5}));

TEST(FirstSize, RowsAroundTheLimit) {
  // 2072 / 25 * 1.2 = 99.456 and 2073 / 25 * 1.2 = 99.504: the last size made, the first refused.
  EXPECT_EQ(FirstGridSize(2072, 9).rows, 99);
  EXPECT_EQ(FirstGridSize(2073, 9).rows, 100);
  // sqrt(65) * 1.2 = 9.67: a square of 10 for 65 letters of at most 4 a word.
  EXPECT_EQ(FirstGridSize(65, 4).cols, 10);
  EXPECT_EQ(FirstGridSize(65, 4).rows, 10);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5L), 2);
  EXPECT_EQ(RoundHalfEven(3.5L), 4);
  EXPECT_EQ(RoundHalfEven(2.4999L), 2);
  EXPECT_EQ(RoundHalfEven(2.5001L), 3);
  EXPECT_EQ(RoundHalfEven(26.0L), 26);
}

}  // namespace
}  // namespace gq
