// Puzzle lines: grid letters three columns apart, one random capital drawn per free cell.
#include <gtest/gtest.h>

#include "generator/generator_support.h"
#include "lines/puzzle_lines.h"

namespace gq {
namespace {

using test::Pick;
using test::PutLetter;

TEST(PuzzleLines, LettersStandAtThreeColumnStepsAndFreeCellsDrawALetterEach) {
  // Free cells in row order: (2,1), (1,2), (3,2).
  ScriptedSource source({Pick(26, 26), Pick(1, 26), Pick(13, 26)});
  test::GenApp g(source);
  PuzzleState& st = g.app.st;
  st.GridCols = 3;
  st.GridRows = 2;
  PutLetter(st, 1, 1, 'A');
  PutLetter(st, 3, 1, 'B');
  PutLetter(st, 2, 2, '7');
  BuildPuzzleLines(g.app);
  EXPECT_EQ(st.PuzzleLines[1], "A  Z  B  ");
  EXPECT_EQ(st.PuzzleLines[2], "A  7  M  ");
  EXPECT_EQ(st.PuzzleLines[3], "");
  EXPECT_EQ(source.Used(), 3u);
  // The fill lives only in the lines: the cells stay free.
  EXPECT_TRUE(st.CellLetter[2][1].empty());
  EXPECT_EQ(g.con.Screen().Text(14, 35, 7), "    2  ");
}

TEST(PuzzleLines, TheWorkedExampleAB) {
  ScriptedSource source({});
  test::GenApp g(source);
  PuzzleState& st = g.app.st;
  st.GridCols = 2;
  st.GridRows = 1;
  PutLetter(st, 1, 1, 'A');
  PutLetter(st, 2, 1, 'B');
  BuildPuzzleLines(g.app);
  EXPECT_EQ(st.PuzzleLines[1], "A  B  ");
  EXPECT_EQ(source.Used(), 0u);
}

}  // namespace
}  // namespace gq
