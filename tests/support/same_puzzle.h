// Compares every persistent field of two puzzle states (what a puzzle file carries).
#pragma once

#include <gtest/gtest.h>

#include "core/state.h"

namespace gq::test {

inline void ExpectSamePuzzle(const PuzzleState& a, const PuzzleState& b) {
  EXPECT_EQ(a.PuzzleName, b.PuzzleName);
  EXPECT_EQ(a.WordCount, b.WordCount);
  EXPECT_EQ(a.GridCols, b.GridCols);
  EXPECT_EQ(a.GridRows, b.GridRows);
  EXPECT_EQ(a.WordList, b.WordList);
  EXPECT_EQ(a.GridWords, b.GridWords);
  EXPECT_EQ(a.CellLetter, b.CellLetter);
  EXPECT_EQ(a.CellEnds, b.CellEnds);
  EXPECT_EQ(a.CellLinks, b.CellLinks);
  EXPECT_EQ(a.SolutionLetterLines, b.SolutionLetterLines);
  EXPECT_EQ(a.PuzzleLines, b.PuzzleLines);
  EXPECT_EQ(a.SolutionMarkLines, b.SolutionMarkLines);
  EXPECT_EQ(a.HiddenMessage, b.HiddenMessage);
}

}  // namespace gq::test
