// The bytes of the puzzle, solution and word list pages, and the columns they use.
#include "output/print_pages.h"

#include <gtest/gtest.h>

#include "output/print_fixture.h"
#include "output/print_stream.h"
#include "output/word_list_page.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::Backspaces;
using test::Blanks;
using test::Joined;
using test::TestApp;

using Sends = std::vector<std::string>;

// Checks the three printed pages send by send, so both the bytes and their split into requests
// must match. A small fixed puzzle goes into the application state, PrintPuzzle runs first, and
// the PrintJob it fills is handed on to PrintSolution and PrintWordList. The test printer keeps
// collecting requests, so it is cleared before the next page is compared. The parameterised cases
// vary the grid width and the name length, because the starting columns depend on how
// RoundHalfEven treats halves.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    // Halves are exact in binary floating point, so no tolerance is needed: 32.5 goes down to 32,
    // while 33.5 goes up to 34.
    double value;
    int rounded;
  } cases[] = {{32.5, 32}, {33.5, 34}, {35.5, 36}, {0.5, 0},   {1.5, 2}, {-0.5, 0},
               {-1.5, -2}, {2.4, 2},   {2.6, 3},   {-1.0, -1}, {7.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

class AbPages : public ::testing::Test {
 protected:
  void SetUp() override { test::MakeAbPuzzle(t.app.st); }
  TestApp t;
  PrintJob job;
};

// The three-character name gives column 37 - 1.5 = 35.5, rounded to 36, so 35 blanks come first;
// the two-column grid gives 38 - 3 = 35, so 34 blanks.
TEST_F(AbPages, PuzzlePageIsTheNameStruckTwiceAndTheGridDoubleSpaced) {
  PrintPuzzle(t.app, job);
  EXPECT_EQ(t.printer.Requests(), test::AbPuzzlePage());
  EXPECT_EQ(t.printer.Stream(), Joined(test::AbPuzzlePage()));
  EXPECT_EQ(job.NameLength, 3);
  EXPECT_EQ(job.GridMargin, 35);
  EXPECT_EQ(test::Trimmed(t.Row(12)), "*** PRINTING PUZZLE ***");
}

TEST_F(AbPages, SolutionPageSendsTheStoredLinesAsTheyAre) {
  PrintPuzzle(t.app, job);
  t.printer.Clear();
  PrintSolution(t.app, job);
  EXPECT_EQ(t.printer.Requests(), test::AbSolutionPage());
  EXPECT_EQ(job.PrintTitle, "SOLUTION: ZOO");
  EXPECT_EQ(test::Trimmed(t.Row(12)), "*** PRINTING SOLUTION ***");
}

// The title has 14 characters, so the second strike needs 14 backspaces to get back to its start.
TEST_F(AbPages, WordListPageListsTheWordsAtColumnTen) {
  PrintPuzzle(t.app, job);
  t.printer.Clear();
  PrintWordList(t.app, job);
  EXPECT_EQ(t.printer.Requests(), test::AbWordListPage());
  EXPECT_EQ(job.PrintTitle, "WORD LIST: ZOO");
  EXPECT_EQ(test::Trimmed(t.Row(12)), "*** PRINTING WORD LIST ***");
}

// A grid of two rows: mark and letter lines alternate and the page ends with the
// mark line below the grid and the margin line.
TEST_F(AbPages, SolutionOfAVerticalWordInterleavesMarkAndLetterLines) {
  // The fixture's one-row grid is replaced before printing. Two rows need three mark lines, one
  // above each row and one below the last.
  auto& st = t.app.st;
  st.GridCols = 1;
  st.GridRows = 2;
  st.SolutionMarkLines[1] = " _\b   ";
  st.SolutionMarkLines[2] = " \b| |\b\b   ";
  st.SolutionMarkLines[3] = "    ";
  st.SolutionLetterLines[1] = " \b|A|\b  ";
  st.SolutionLetterLines[2] = " _\b\b|B|\b  ";
  // This single blank does not show up in the expected page, whose last grid line is the 35 margin
  // blanks and a line end.
  st.SolutionLetterLines[3] = " ";
  PrintPuzzle(t.app, job);
  EXPECT_EQ(job.GridMargin, 36);
  t.printer.Clear();
  PrintSolution(t.app, job);
  Sends expected = {Blanks(31) + "SOLUTION: ZOO",
                    Backspaces(13) + "SOLUTION: ZOO\r\n",
                    "\r\n",
                    "\r\n",
                    Blanks(35) + " _\b   \r\n",
                    Blanks(35) + " \b|A|\b  \r\n",
                    Blanks(35) + " \b| |\b\b   \r\n",
                    Blanks(35) + " _\b\b|B|\b  \r\n",
                    Blanks(35) + "    \r\n",
                    Blanks(35) + "\r\n",
                    "\f\r\n"};
  EXPECT_EQ(t.printer.Requests(), expected);
}

// The grid's margin: 38 - 1.5 x columns, halves to even; a column below 1 means no blanks.
struct MarginCase {
  int cols;
  int margin;
  int blanks;
};

class GridMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(GridMargin, EveryGridLineStartsAtTheMargin) {
  const auto c = GetParam();
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  auto& st = t.app.st;
  st.GridCols = c.cols;
  std::string row;
  for (int x = 0; x < c.cols; ++x) row += "X  ";
  st.PuzzleLines[1] = row;
  // Stored solution lines carry one leading blank more than the puzzle lines, so the letters stand
  // one column further right under the same margin.
  st.SolutionMarkLines[1] = " " + row;
  st.SolutionLetterLines[1] = " " + row;
  st.SolutionMarkLines[2] = " ";
  PrintJob job;
  PrintPuzzle(t.app, job);
  EXPECT_EQ(job.GridMargin, c.margin);
  // Index 4 is the first grid line: two heading sends and two empty lines come before it.
  EXPECT_EQ(t.printer.Requests().at(4), Blanks(c.blanks) + row + "\r\n");
  t.printer.Clear();
  PrintSolution(t.app, job);
  const auto& sent = t.printer.Requests();
  // Nine sends are two for the heading, two empty lines, mark, letter, mark, margin line and form
  // feed. The assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(sent.size(), 9u);
  EXPECT_EQ(sent[4], Blanks(c.blanks) + " " + row + "\r\n");
  EXPECT_EQ(sent[5], Blanks(c.blanks) + " " + row + "\r\n");
  EXPECT_EQ(sent[6], Blanks(c.blanks) + " \r\n");
  EXPECT_EQ(sent[7], Blanks(c.blanks) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Columns, GridMargin,
                         ::testing::Values(MarginCase{1, 36, 35}, MarginCase{2, 35, 34},
                                           MarginCase{3, 34, 33}, MarginCase{10, 23, 22},
                                           MarginCase{20, 8, 7}, MarginCase{24, 2, 1}, MarginCase{25, 0, 0},
                                           MarginCase{26, -1, 0}));

// Heading columns for names of several lengths: puzzle 37 - n/2, solution
// 39 - (n+10)/2, word list 39 - (n+11)/2, all halves to even.
struct HeadingCase {
  int name_length;
  int puzzle_blanks;
  int solution_blanks;
  int word_list_blanks;
};

class HeadingColumns : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingColumns, EachHeadingIsStruckTwiceAtItsColumn) {
  const auto c = GetParam();
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  const std::string name(static_cast<size_t>(c.name_length), 'N');
  t.app.st.PuzzleName = name;
  PrintJob job;

  // Clearing at the end lets the next call find its own heading at index 0 again.
  auto expect_heading = [&](int blanks, const std::string& title) {
    const auto& sent = t.printer.Requests();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], Blanks(blanks) + title);
    EXPECT_EQ(sent[1], Backspaces(static_cast<int>(title.size())) + title + "\r\n");
    t.printer.Clear();
  };
  PrintPuzzle(t.app, job);
  expect_heading(c.puzzle_blanks, name);
  PrintSolution(t.app, job);
  expect_heading(c.solution_blanks, "SOLUTION: " + name);
  PrintWordList(t.app, job);
  expect_heading(c.word_list_blanks, "WORD LIST: " + name);
}

// A name of 5 shows halves going both ways: the puzzle column 34.5 becomes 34, so 33 blanks, and
// the solution column 31.5 becomes 32, so 31 blanks.
INSTANTIATE_TEST_SUITE_P(NameLengths, HeadingColumns,
                         ::testing::Values(HeadingCase{0, 36, 33, 33}, HeadingCase{1, 35, 33, 32},
                                           HeadingCase{3, 35, 31, 31}, HeadingCase{5, 33, 31, 30},
                                           HeadingCase{7, 33, 29, 29}, HeadingCase{60, 6, 3, 3}));

}  // namespace
}  // namespace gq
