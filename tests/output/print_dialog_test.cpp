// The print command: its questions, its jobs, printer failures, and the state it leaves alone.
#include "output/print_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "console/keys.h"
#include "core/error_recovery.h"
#include "output/print_fixture.h"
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

// One message of a failing printer: the key that answers it, the condition it
// shows and the page being printed at the time.
struct Answer {
  std::string key;
  Condition condition;
  std::string page;
};

struct PrinterTrouble {
  std::string name;
  bool solution;                               // answer to "SOLUTION PRINT?"
  std::function<void(MemoryPrinter&)> break_;  // how the printer fails
  std::vector<Answer> answers;                 // the messages, in order
  size_t printed;                              // sends of the job that reach the paper whole
  int sends;                                   // sends made in all, resent ones included
};

class PrinterTroubleTest : public ::testing::TestWithParam<PrinterTrouble> {};

// After each failure and its key the rest of the line is sent again, so a job
// that finishes is the whole job, byte for byte; "/" at a message ends the job
// there with no further send or message, and the dialog asks its first question again.
TEST_P(PrinterTroubleTest, ResendsTheRestOfTheLineOrGivesUpTheJobAtSlash) {
  const PrinterTrouble& c = GetParam();
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  const PuzzleState before = t.app.st;
  Sends job = c.solution ? Concat({test::AbPuzzlePage(), test::AbSolutionPage(), test::AbWordListPage()})
                         : Concat({test::AbPuzzlePage(), test::AbWordListPage()});
  c.break_(t.printer);
  t.keys.Press("1").Press(c.solution ? "1" : "0");
  for (const Answer& a : c.answers) {
    t.keys.Then([a](const ScreenBuffer& s) {
      EXPECT_EQ(test::Trimmed(s.Text(24, 15, 66)), Message(a.condition));
      EXPECT_EQ(s.At(24, 15).fg, 15);
      EXPECT_EQ(test::Trimmed(s.RowText(12)), a.page);
    });
    t.keys.Press(a.key);
  }
  t.keys.Then(ExpectPrintQuestion).Press("0");
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());

  EXPECT_EQ(t.printer.Stream(), Joined(Sends(job.begin(), job.begin() + static_cast<long>(c.printed))));
  EXPECT_EQ(t.printer.Sends(), c.sends);
  EXPECT_EQ(t.printer.JobEnds(), std::vector<int>{c.sends});
  EXPECT_EQ(t.app.st.LastError, static_cast<int>(c.answers.back().condition));
  ExpectUntouched(before, t.app.st);
}

const char* const kPuzzle = "*** PRINTING PUZZLE ***";
const char* const kSolution = "*** PRINTING SOLUTION ***";
const char* const kWordList = "*** PRINTING WORD LIST ***";

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterTroubleTest,
    ::testing::Values(
        // The grid line (send 5) fails once: sent again after the key, nothing is missing.
        PrinterTrouble{"FailsOnceThenTakesTheLine",
                       false,
                       [](MemoryPrinter& p) { p.FailSend(5, Condition::PrinterOutOfPaper); },
                       {{" ", Condition::PrinterOutOfPaper, kPuzzle}},
                       16,
                       17},
        // Half of it went out before the paper ran out: only the rest is sent again.
        PrinterTrouble{"TakesPartOfTheLineThenTheRest",
                       false,
                       [](MemoryPrinter& p) { p.FailSend(5, Condition::PrinterOutOfPaper, 20); },
                       {{"X", Condition::PrinterOutOfPaper, kPuzzle}},
                       16,
                       17},
        PrinterTrouble{"EachFailureCostsOneMessageAndOneKey",
                       false,
                       [](MemoryPrinter& p) {
                         p.FailSend(1, Condition::PrinterTimeOut);
                         p.FailSend(6, Condition::PrinterOutOfPaper, 1);
                         p.FailSend(18, Condition::PrinterUnavailable);
                       },
                       {{"X", Condition::PrinterTimeOut, kPuzzle},
                        {"X", Condition::PrinterOutOfPaper, kPuzzle},
                        {"X", Condition::PrinterUnavailable, kWordList}},
                       16,
                       19},
        // Off from the grid line on: the same line is asked for until "/" gives up.
        PrinterTrouble{"StaysOffUntilSlash",
                       false,
                       [](MemoryPrinter& p) { p.FailFrom(5, Condition::PrinterUnavailable); },
                       {{" ", Condition::PrinterUnavailable, kPuzzle},
                        {" ", Condition::PrinterUnavailable, kPuzzle},
                        {"/", Condition::PrinterUnavailable, kPuzzle}},
                       4,
                       7},
        // Given up on the solution page: the word list page is not printed either.
        PrinterTrouble{"SlashOnTheSolutionPageEndsTheWholeJob",
                       true,
                       [](MemoryPrinter& p) { p.FailFrom(8, Condition::PrinterTimeOut); },
                       {{"/", Condition::PrinterTimeOut, kSolution}},
                       7,
                       8}),
    [](const auto& info) { return info.param.name; });

// The part of the failed line that the printer did not take is what goes again.
TEST(PrintDialog, TheResendCarriesOnlyWhatThePrinterDidNotTake) {
  TestApp t;
  test::MakeAbPuzzle(t.app.st);
  t.printer.FailSend(5, Condition::PrinterOutOfPaper, 20);
  t.keys.Press("1").Press("0").Press(" ").Press("0");
  PrintDialog(t.app);
  const std::string line = test::AbPuzzlePage()[4];
  ASSERT_GE(t.printer.Requests().size(), 6u);
  EXPECT_EQ(t.printer.Requests()[4], line);
  EXPECT_EQ(t.printer.Requests()[5], line.substr(20));
}

}  // namespace
}  // namespace gq
