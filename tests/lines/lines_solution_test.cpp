// Solution lines: outline fragments byte for byte and as they land on paper.
#include <gtest/gtest.h>

#include "generator/generator_support.h"
#include "lines/solution_lines.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::OnPaper;
using test::PutLetter;

const std::string BS = "\b";

struct LinesFixture {
  LinesFixture(int cols, int rows) : source(1), g(source) {
    g.app.st.GridCols = cols;
    g.app.st.GridRows = rows;
  }
  void Cell(int col, int row, char letter, int ends, int links = 0) {
    PutLetter(g.app.st, col, row, letter);
    g.app.st.CellEnds[static_cast<size_t>(col)][static_cast<size_t>(row)] |= ends;
    g.app.st.CellLinks[static_cast<size_t>(col)][static_cast<size_t>(row)] |= links;
  }
  void Build() { BuildSolutionLines(g.app); }
  const std::string& Marks(int y) const { return g.app.st.SolutionMarkLines[static_cast<size_t>(y)]; }
  const std::string& Letters(int y) const { return g.app.st.SolutionLetterLines[static_cast<size_t>(y)]; }
  SeededSource source;
  test::GenApp g;
};

TEST(SolutionLines, HorizontalWordAB) {
  LinesFixture f(2, 1);
  f.Cell(1, 1, 'A', 1);
  f.Cell(2, 1, 'B', 16);
  f.Build();
  EXPECT_EQ(f.Marks(1), " ___" + BS + BS + BS + "   " + "_" + BS + "   ");
  EXPECT_EQ(f.Letters(1), " ___" + BS + BS + BS + BS + "[A  B" + BS + "_]" + BS + "  ");
  EXPECT_EQ(f.Marks(2), "       ");
  EXPECT_EQ(f.Letters(2), " ");
  auto marks = OnPaper(f.Marks(1));
  for (int pos = 2; pos <= 5; ++pos) EXPECT_EQ(marks.At(pos), "_") << pos;
  auto letters = OnPaper(f.Letters(1));
  EXPECT_EQ(letters.At(1), "[");
  EXPECT_EQ(letters.At(2), "_A");
  EXPECT_EQ(letters.At(5), "B_");
  EXPECT_EQ(letters.At(6), "]");
}

TEST(SolutionLines, VerticalWordAB) {
  LinesFixture f(1, 2);
  f.Cell(1, 1, 'A', 2);
  f.Cell(1, 2, 'B', 32);
  f.Build();
  EXPECT_EQ(f.Marks(1), " _" + BS + "   ");
  EXPECT_EQ(f.Marks(2), " " + BS + "| |" + BS + BS + "   ");
  EXPECT_EQ(f.Marks(3), "    ");
  EXPECT_EQ(f.Letters(1), " " + BS + "|A|" + BS + "  ");
  EXPECT_EQ(f.Letters(2), " _" + BS + BS + "|B|" + BS + "  ");
  EXPECT_EQ(f.Letters(3), " ");
}

TEST(SolutionLines, OneLetterHorizontalWordIsBoxedInItsCell) {
  LinesFixture f(1, 1);
  f.Cell(1, 1, 'I', 17);
  f.Build();
  auto marks = OnPaper(f.Marks(1));
  EXPECT_EQ(marks.At(2), "__");  // "___" and the closing "_" over the letter
  EXPECT_EQ(marks.At(3), "_");
  EXPECT_EQ(marks.At(4), "_");
  auto letters = OnPaper(f.Letters(1));
  EXPECT_EQ(letters.At(1), "[");
  EXPECT_EQ(letters.At(2), "_I_");
  EXPECT_EQ(letters.At(3), "_]");
}

TEST(SolutionLines, ASharedCellCarriesTheFragmentsOfBothWordsInTestOrder) {
  // Column 1 rows 1..3 hold a vertical word; its middle letter also starts a horizontal word.
  LinesFixture f(2, 3);
  f.Cell(1, 1, 'C', 2);
  f.Cell(1, 2, 'A', 1, 2);
  f.Cell(1, 3, 'T', 32, 32);
  f.Cell(2, 2, 'X', 16);
  f.Build();
  // Mark piece of (1,2): horizontal line, then the vertical sides from the cell above.
  EXPECT_EQ(f.Marks(2), " ___" + BS + BS + BS + BS + "| |" + BS + BS + "   " + "_" + BS + "   ");
  // Letter: underline, "[", then the "|" sides.
  EXPECT_EQ(f.Letters(2), " ___" + BS + BS + BS + BS + "[" + BS + "|A|" + BS + "  X" + BS + "_]" + BS + "  ");
  auto letters = OnPaper(f.Letters(2));
  EXPECT_EQ(letters.At(1), "[|");
  EXPECT_EQ(letters.At(3), "_|");
}

TEST(SolutionLines, DiagonalTipsHangBelowTheLastRow) {
  // Down-right AB from (1,1) and down-left CD from (3,1) to (2,2) in a 3 x 2 grid.
  LinesFixture f(3, 2);
  f.Cell(1, 1, 'A', 4);
  f.Cell(2, 2, 'B', 64);
  f.Cell(3, 1, 'C', 8);
  PutLetter(f.g.app.st, 2, 2, 'B');
  f.g.app.st.CellEnds[2][2] |= 128;
  f.Build();
  EXPECT_EQ(f.Marks(1), " " + BS + "/\\" + BS + "   " + "   " + "/\\" + BS + BS + "   ");
  EXPECT_EQ(f.Letters(1), " " + BS + "\\A\\" + BS + "  +  " + BS + "/C/" + BS + "  ");
  EXPECT_EQ(f.Marks(2), "    " + BS + BS + BS + "\\  \\" + BS + "/  /" + BS + BS + BS + BS + "      ");
  EXPECT_EQ(f.Letters(2), " +  " + BS + "\\" + BS + "/B\\" + BS + "/" + BS + "  +  ");
  // The last mark line is blanks but for the two lower tips under B (position 5).
  EXPECT_EQ(f.Marks(3), "    " + std::string("\\/") + BS + BS + BS + "\\/" + BS + "   " + "   ");
  auto tips = OnPaper(f.Marks(3));
  EXPECT_EQ(tips.At(4), "\\");
  EXPECT_EQ(tips.At(5), "\\/");
  EXPECT_EQ(tips.At(6), "/");
  EXPECT_EQ(f.Letters(3), " ");
}

TEST(SolutionLines, VerticalSidesInColumnOneLandOnTheLeadingBlank) {
  LinesFixture f(1, 2);
  f.Cell(1, 1, 'O', 2);
  f.Cell(1, 2, 'X', 32);
  f.Build();
  for (int y = 1; y <= 3; ++y) {
    EXPECT_GE(OnPaper(f.Marks(y)).lowest, 1) << y;
    EXPECT_GE(OnPaper(f.Letters(y)).lowest, 1) << y;
    EXPECT_EQ(OnPaper(f.Marks(y)).end, 5) << "every cell advances three places";
  }
  EXPECT_EQ(OnPaper(f.Marks(2)).At(1), "|");
}

TEST(SolutionLines, AOneLetterDiagonalInColumnOneStaysOnThePaper) {
  // First and last letter of a down-right word: the joining stroke left of the letter would
  // land two places left of the line's start, so only the stroke at the letter is drawn.
  LinesFixture f(2, 1);
  f.Cell(1, 1, 'I', 4 | 64);
  f.Cell(2, 1, 'X', 17);
  f.Build();
  EXPECT_EQ(f.Marks(1), " \\" + BS + BS + "/\\" + BS + "   " + "___" + BS + BS + BS + "_" + BS + "   ");
  auto marks = OnPaper(f.Marks(1));
  EXPECT_EQ(marks.lowest, 1);
  EXPECT_EQ(marks.end, 8);
  EXPECT_EQ(marks.At(1), "/");
  EXPECT_EQ(marks.At(2), "\\\\");
  // In any other column the stroke three places left is drawn as usual.
  LinesFixture g(2, 1);
  g.Cell(2, 1, 'I', 4 | 64);
  g.Cell(1, 1, 'X', 17);
  g.Build();
  EXPECT_EQ(OnPaper(g.Marks(1)).At(2), "__\\");
}

TEST(SolutionLines, FreeCellsShowPlusAndProgressIsShown) {
  LinesFixture f(3, 1);
  f.Cell(2, 1, 'Q', 17);
  f.Build();
  auto letters = OnPaper(f.Letters(1));
  EXPECT_EQ(letters.At(2), "+");
  EXPECT_EQ(letters.At(8), "+");
  EXPECT_EQ(test::Trimmed(f.g.Row(12)), "*** ASSEMBLING SOLUTION & PUZZLE ***");
  // "SOL" and its blank are covered after each row; the last row number (2) stays.
  EXPECT_EQ(f.g.con.Screen().Text(14, 35, 7), "    2  ");
}

}  // namespace
}  // namespace gq
