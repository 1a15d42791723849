// The print command: its questions, its jobs, printer failures, and the state it leaves alone.
#include "output/print_dialog.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "output/print_fixture.h"
#include "shell/error_recovery.h"
#include "support/same_puzzle.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::Joined;
using test::TestApp;

using Sends = std::vector<std::string>;

Sends Concat(std::initializer_list<Sends> pages) {
  Sends all;
  for (const auto& page : pages) all.insert(all.end(), page.begin(), page.end());
  return all;
}

// Everything printing must leave as it found it.
void ExpectUntouched(const PuzzleState& a, const PuzzleState& b) {
  test::ExpectSamePuzzle(a, b);
  EXPECT_EQ(a.PuzzleSaved, b.PuzzleSaved);
  EXPECT_EQ(a.PuzzlePresent, b.PuzzlePresent);
  EXPECT_EQ(a.FileMissing, b.FileMissing);
  EXPECT_EQ(a.WriteProtected, b.WriteProtected);
  EXPECT_EQ(a.ListEdited, b.ListEdited);
  EXPECT_EQ(a.ListChanged, b.ListChanged);
  EXPECT_EQ(a.FileName, b.FileName);
}

// The first question, freshly drawn on a cleared screen.
void ExpectPrintQuestion(const ScreenBuffer& s) {
  EXPECT_EQ(s.Text(10, 20, 38), "PROCEED TO PRINT A COPY OF THE PUZZLE?");
  EXPECT_EQ(s.Text(12, 17, 11), "-> <0> = NO");
  EXPECT_EQ(s.Text(13, 20, 9), "<1> = YES");
  EXPECT_EQ(s.RowText(14), std::string(80, ' '));  // nothing left of an earlier screen
  EXPECT_EQ(s.RowText(24), std::string(80, ' '));
}

void ExpectSolutionQuestion(const ScreenBuffer& s) {
  EXPECT_EQ(s.Text(10, 30, 15), "SOLUTION PRINT?");
  EXPECT_EQ(s.Text(12, 27, 11), "-> <0> = NO");
  EXPECT_EQ(s.Text(13, 30, 9), "<1> = YES");
  EXPECT_EQ(s.RowText(10).find("PROCEED"), std::string::npos);
}

// Row 24 as the recovery leaves it, from column 15.
std::string Message(Condition c) { return std::string(ConditionMessage(c)) + "  PRESS ANY KEY. ***"; }

TEST(PrintDialog, WithNoPuzzleShowsOnlyTheNotice) {
  TestApp t;
  t.keys.Then([](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(12, 10, 48), "NO PUZZLE HAS BEEN CREATED OR LOADED INTO MEMORY");
  });
  t.keys.Press("1");  // a print answer would be asked for next if the notice went on
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_EQ(t.printer.Sends(), 0);
}

class NoToPrint : public ::testing::TestWithParam<std::string> {};

TEST_P(NoToPrint, ReturnsAtOnceWithNothingPrinted) {
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  t.keys.Then(ExpectPrintQuestion).Press(GetParam());
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_EQ(t.printer.Sends(), 0);
  EXPECT_TRUE(t.printer.JobEnds().empty());
}

// "0", or Enter with the marker still on "0 = NO".
INSTANTIATE_TEST_SUITE_P(Answers, NoToPrint, ::testing::Values("0", key::Enter));

TEST(PrintDialog, WithoutTheSolutionPrintsPuzzleAndWordListThenAsksAgain) {
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  t.keys.Then(ExpectPrintQuestion).Press("1");
  t.keys.Then(ExpectSolutionQuestion).Press(key::Enter);
  t.keys.Then(ExpectPrintQuestion).Press("0");
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());
  Sends job = Concat({test::AbPuzzlePage(), test::AbWordListPage()});
  EXPECT_EQ(t.printer.Requests(), job);
  EXPECT_EQ(t.printer.JobEnds(), std::vector<int>{static_cast<int>(job.size())});
}

TEST(PrintDialog, PrintsAsManyJobsAsAskedForAndChangesNoPuzzleState) {
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  t.app.st.PuzzleSaved = 0;  // an unsaved puzzle stays unsaved
  const PuzzleState before = t.app.st;
  t.keys.Press("1").Press("1");
  t.keys.Then(ExpectPrintQuestion).Press("1").Press("0");
  t.keys.Then(ExpectPrintQuestion).Press("0");
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());
  Sends first = Concat({test::AbPuzzlePage(), test::AbSolutionPage(), test::AbWordListPage()});
  Sends second = Concat({test::AbPuzzlePage(), test::AbWordListPage()});
  EXPECT_EQ(t.printer.Stream(), Joined(first) + Joined(second));
  EXPECT_EQ(t.printer.JobEnds(), (std::vector<int>{static_cast<int>(first.size()),
                                                   static_cast<int>(first.size() + second.size())}));
  ExpectUntouched(before, t.app.st);
}

// Sends 1, 5 and 16 of a job of 16 fail: each shows its message over the page
// being printed and takes one key; every other send reaches the paper.
TEST(PrintDialog, EachFailedSendCostsOneMessageAndOneKeyAndTheJobGoesOn) {
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  const PuzzleState before = t.app.st;
  Sends job = Concat({test::AbPuzzlePage(), test::AbWordListPage()});
  ASSERT_EQ(job.size(), 16u);
  t.printer.FailSend(1, Condition::PrinterTimeOut);
  t.printer.FailSend(5, Condition::PrinterOutOfPaper);
  t.printer.FailSend(16, Condition::PrinterUnavailable);

  auto expect_failure = [](Condition c, const char* page) {
    return [c, page](const ScreenBuffer& s) {
      EXPECT_EQ(test::Trimmed(s.Text(24, 15, 66)), Message(c));
      EXPECT_EQ(s.At(24, 15).fg, 15);
      EXPECT_EQ(test::Trimmed(s.RowText(12)), page);
    };
  };
  t.keys.Press("1").Press("0");
  t.keys.Then(expect_failure(Condition::PrinterTimeOut, "*** PRINTING PUZZLE ***")).Press("X");
  t.keys.Then(expect_failure(Condition::PrinterOutOfPaper, "*** PRINTING PUZZLE ***")).Press("X");
  t.keys.Then(expect_failure(Condition::PrinterUnavailable, "*** PRINTING WORD LIST ***")).Press("X");
  t.keys.Then(ExpectPrintQuestion).Press("0");
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());

  EXPECT_EQ(t.printer.Requests(), job);  // nothing is resent
  Sends printed = job;
  printed.erase(printed.begin() + 15);
  printed.erase(printed.begin() + 4);
  printed.erase(printed.begin() + 0);
  EXPECT_EQ(t.printer.Stream(), Joined(printed));
  EXPECT_EQ(t.app.st.LastError, static_cast<int>(Condition::PrinterUnavailable));
  ExpectUntouched(before, t.app.st);
}

TEST(PrintDialog, APrinterThatStaysOffAsksForAKeyAtEverySend) {
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  const int sends = 7 + 9 + 9;  // puzzle, solution and word list pages
  for (int i = 1; i <= sends; ++i) t.printer.FailSend(i, Condition::PrinterUnavailable);
  t.keys.Press("1").Press("1");
  for (int i = 1; i <= sends; ++i) t.keys.Press(" ");
  t.keys.Then(ExpectPrintQuestion).Press("0");
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_EQ(t.printer.Sends(), sends);
  EXPECT_EQ(t.printer.Stream(), "");
}

}  // namespace
}  // namespace gq
