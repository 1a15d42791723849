// Start-up, the title screen, the main menu and quitting, driven through the scripted console.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "core/no_puzzle_notice.h"
#include "session/commands.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;

// A fresh program: nothing chosen yet, the console still black.
struct FreshApp : TestApp {
  // Runs after the TestApp constructor and so overwrites the state and the screen it set up. The
  // background is set before the clear so that the cleared screen takes the new colour.
  FreshApp() {
    app.st = PuzzleState{};
    con.SetBackground(0);
    con.ClearScreen();
  }
};

// The script runs in order: a stray x, 1 for colour, a space to leave the title, and 0 to quit
// from the menu. Each callback sees the screen as it stands when the program comes to ask for the
// next key.
TEST(StartUp, AsksTheMonitorTypeIgnoringOtherKeysThenShowsTitleAndMenu) {
  FreshApp t;
  bool question_seen = false;
  // Starts at -1, which is not the value expected at the end, so a callback that never ran fails
  // the test.
  int background_after_stray_key = -1;
  t.keys.Then([&](const ScreenBuffer& s) {
    question_seen = Trimmed(s.RowText(12)) == "         WHICH TYPE OF MONITOR (0 = MONOCHOME, 1 = COLOR)?";
  });
  t.keys.Press("x").Then(
      [&](const ScreenBuffer&) { background_after_stray_key = t.con.Screen().Background(); });
  t.keys.Press("1");
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(7, 25, 9), "GRIDQUILL");
    EXPECT_EQ(s.At(7, 25).fg, 15);
    EXPECT_EQ(s.Text(8, 21, 43), "THE MOST ADVANCED PROGRAM OF ITS KIND EVER!");
    EXPECT_EQ(s.At(8, 21).fg, 14);
    EXPECT_EQ(s.Text(12, 35, 11), "version 1.0");
    EXPECT_EQ(s.At(12, 35).fg, 2);
    EXPECT_EQ(s.Text(20, 34, 14), "Press any key.");
    EXPECT_EQ(s.At(20, 34).fg, 7);
    EXPECT_EQ(s.At(1, 1).bg, 1);  // the title screen is cleared in blue
  });
  t.keys.Press(" ");
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(5, 30, 4), "MENU");
    EXPECT_EQ(s.Text(7, 27, 26), "-> <1> CREATE A NEW PUZZLE");
    EXPECT_EQ(Trimmed(s.Text(15, 30, 40)), "<9> TIPS ON USING THE PROFRAM");
    EXPECT_EQ(Trimmed(s.Text(16, 30, 40)), "<0> QUIT");
    EXPECT_EQ(Trimmed(s.RowText(20)),
              "         TYPE A NUMBER or SELECT AN OPTION WITH ARROW KEYS AND PRESS <ENTER>.");
    // The line starts with nine blanks, so column 72 is the N of ENTER and column 77 is the
    // closing full stop, back in the ordinary colour.
    EXPECT_EQ(s.At(20, 72).fg, 14);  // ENTER
    EXPECT_EQ(s.At(20, 77).fg, 7);
  });
  t.keys.Press("0");
  StartUp(t.app);
  EXPECT_TRUE(question_seen);
  EXPECT_EQ(background_after_stray_key, 1);
  EXPECT_EQ(t.app.st.MonitorType, "1");
  // With no puzzle in memory the state counts as saved, which is why a single 0 was enough to quit
  // without a question.
  EXPECT_EQ(t.app.st.PuzzleSaved, 1);
  EXPECT_EQ(t.app.st.PuzzlePresent, 0);
  // Leaving sets the background back to black and clears the screen.
  EXPECT_EQ(t.Bg(12, 40), 0);
  EXPECT_EQ(Trimmed(t.Row(5)), "");
  EXPECT_TRUE(t.keys.Finished());
}

// The preloaded 1 is waiting before the question appears. Were it taken as the answer, MonitorType
// would be 1 and not 0.
TEST(StartUp, KeysTypedBeforeTheQuestionAreDiscarded) {
  FreshApp t;
  t.keys.Preload("1");
  t.keys.Press("0").Press(" ").Press("0");
  StartUp(t.app);
  EXPECT_EQ(t.app.st.MonitorType, "0");
}

TEST(StartUp, MonochromeDrawsEverythingWhiteOnBlue) {
  FreshApp t;
  // Checks all 25 by 80 cells. A failed ASSERT returns from this lambda only, so the first wrong
  // cell ends the scan of one screen and the script still goes on to the next.
  auto all_plain = [&](const ScreenBuffer& s) {
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= 80; ++col) {
        ASSERT_EQ(s.At(row, col).fg, 7) << row << "," << col;
        ASSERT_FALSE(s.At(row, col).blink) << row << "," << col;
        ASSERT_EQ(s.At(row, col).bg, 1) << row << "," << col;
      }
  };
  // The same scan runs twice, once on the title screen and once on the menu.
  t.keys.Press("0").Then(all_plain).Press(" ").Then(all_plain).Press("0");
  StartUp(t.app);
}

TEST(MainMenu, EnterRunsTheMarkedItemAndADigitRunsAtOnce) {
  FreshApp t;
  int notices = 0;
  // Counts the notice by its full text of 48 characters, so another message on that row would not
  // be taken for it.
  auto count_notice = [&](const ScreenBuffer& s) {
    if (s.Text(12, 10, 48) == "NO PUZZLE HAS BEEN CREATED OR LOADED INTO MEMORY") ++notices;
  };
  // Answers the monitor question and leaves the title screen; the marker then stands on item 1,
  // and one Down reaches item 2.
  t.keys.Press("1").Press(" ");
  // Down to "2 CHANGE PUZZLE NAME" and Enter: the no-puzzle notice.
  t.keys.Press(key::Down).Press(key::Enter).Then(count_notice).Press(" ");
  // "3" without Enter: edit word list, also the notice.
  t.keys.Press("3").Then(count_notice).Press(" ");
  t.keys.Press("0");
  StartUp(t.app);
  EXPECT_EQ(notices, 2);
}

struct QuitFixture : TestApp {
  // Marks the work as unsaved, which is what makes quitting ask first.
  QuitFixture() { app.st.PuzzleSaved = 0; }
};

TEST(QuitCommand, UnsavedWorkAsksWithTheMarkerOnNo) {
  QuitFixture t;
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.Text(10, 4, 77)),
              "YOU HAVEN'T SAVED YOUR LATEST PUZZLE.  ARE YOU SURE YOU WANT TO QUIT?");
    EXPECT_EQ(s.Text(12, 4, 8), "<0> = NO");
    EXPECT_EQ(s.Text(12, 1, 2), "->");
    EXPECT_EQ(s.Text(13, 4, 9), "<1> = YES");
  });
  // Enter takes the marked line, here NO, so the answer stored is 0.
  t.keys.Press(key::Enter);
  QuitCommand(t.app);
  EXPECT_EQ(t.app.st.QuitAnswer, "0");
}

// The answer is set to 1 just as if YES had been typed, so the main loop can end on the same value
// either way.
TEST(QuitCommand, SavedWorkQuitsWithoutAQuestion) {
  TestApp t;
  QuitCommand(t.app);  // no keys scripted: a question would throw
  EXPECT_EQ(t.app.st.QuitAnswer, "1");
}

// The 0 picks QUIT from the menu and the 1 confirms it; MainLoop returns only because the answer
// is then 1.
TEST(QuitCommand, AnsweringYesEndsTheMainLoop) {
  QuitFixture t;
  t.keys.Press("0").Press("1");
  MainLoop(t.app);
  EXPECT_EQ(t.app.st.QuitAnswer, "1");
  EXPECT_TRUE(t.keys.Finished());
}

// Enter alone declines. MenuChoice becomes 0, and the puzzle and its five words are untouched.
TEST(ConfirmCreateNew, UnsavedWorkAskedFirstAndNoKeepsThePuzzle) {
  TestApp t;
  t.app.st.PuzzleSaved = 0;
  t.app.st.PuzzlePresent = 1;
  t.app.st.WordCount = 5;
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(7)),
              "YOU HAVEN'T SAVED YOUR LATEST PUZZLE.  IF YOU CREATE A NEW PUZZLE, THE");
    EXPECT_EQ(Trimmed(s.RowText(8)), "ONE NOW IN MEMORY WILL BE LOST!");
    EXPECT_EQ(Trimmed(s.RowText(10)), "   PROCEED TO CREATE A NEW PUZZLE?");
  });
  t.keys.Press(key::Enter);
  ConfirmCreateNew(t.app);
  EXPECT_EQ(t.app.st.MenuChoice, "0");
  EXPECT_EQ(t.app.st.PuzzlePresent, 1);
  EXPECT_EQ(t.app.st.WordCount, 5);
}

// The old puzzle is given up as soon as the question is answered with 1, before a name is typed,
// so the slash does not bring it back. The old name does survive, and the saved flag stays 0.
TEST(ConfirmCreateNew, CancellingTheNameLeavesNoPuzzleAndNoWords) {
  TestApp t;
  t.app.st.PuzzleSaved = 0;
  t.app.st.PuzzlePresent = 1;
  t.app.st.WordCount = 5;
  t.app.st.PuzzleName = "OLD";
  t.keys.Press("1").Type("NEW").Press("/");
  ConfirmCreateNew(t.app);
  EXPECT_EQ(t.app.st.PuzzlePresent, 0);
  EXPECT_EQ(t.app.st.WordCount, 0);
  EXPECT_EQ(t.app.st.PuzzleName, "OLD");
  EXPECT_EQ(t.app.st.PuzzleSaved, 0);
  EXPECT_TRUE(t.keys.Finished());
}

// Unlike the monitor question, the notice accepts a key typed ahead: Waits stays 0 and the text is
// still drawn.
TEST(NoPuzzleNotice, AKeyTypedEarlierEndsItAtOnce) {
  TestApp t;
  t.keys.Preload("x");
  NoPuzzleNotice(t.app);
  EXPECT_EQ(t.Text(12, 10, 48), "NO PUZZLE HAS BEEN CREATED OR LOADED INTO MEMORY");
  EXPECT_EQ(t.Text(20, 30, 14), "Press any key.");
  EXPECT_EQ(t.keys.Waits(), 0);
}

TEST(MainLoop, FileMissingIsClearedAfterEveryCommand) {
  TestApp t;
  // The flag is raised while the notice of command 2 is on the screen, that is, in the middle of a
  // command. By the time the menu asks for its next key the loop must have set it back to 0.
  t.keys.Press("2").Then([&](const ScreenBuffer&) { t.app.st.FileMissing = 1; }).Press(" ");
  t.keys.Then([&](const ScreenBuffer&) { EXPECT_EQ(t.app.st.FileMissing, 0); }).Press("0");
  MainLoop(t.app);
}

}  // namespace
}  // namespace gq
