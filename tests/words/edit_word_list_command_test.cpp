// Menu choice 3 and menu choice 1 end to end through the scripted console.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "shell/commands.h"
#include "support/test_app.h"
#include "words_fixture.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;

// A puzzle in memory with marks in its grids and lines, to see whether they survive.
struct Present : TestApp {
  Present() {
    auto& st = app.st;
    const char* words[] = {"ANT", "BEE", "COW"};
    for (int i = 1; i <= 3; ++i) {
      st.WordList[i] = words[i - 1];
      st.GridWords[i] = std::string(words[i - 1]).substr(0, 2);  // as no rebuild would leave them
    }
    st.WordCount = 3;
    st.GridCols = 3;
    st.GridRows = 3;
    st.CellLetter[1][1] = "A";
    st.CellEnds[1][1] = 17;
    st.CellLinks[2][2] = 4;
    st.PuzzleLines[1] = "OLD LINE";
    st.SolutionLetterLines[1] = "OLD SOLUTION";
    st.SolutionMarkLines[2] = "OLD MARKS";
    st.PuzzlePresent = 1;
    st.PuzzleSaved = 1;
    con.ClearScreen();
  }
  void ExpectUntouched() {
    const auto& st = app.st;
    EXPECT_EQ(st.WordCount, 3);
    EXPECT_EQ(st.WordList[2], "BEE");
    EXPECT_EQ(st.GridWords[2], "BE");
    EXPECT_EQ(st.GridCols, 3);
    EXPECT_EQ(st.GridRows, 3);
    EXPECT_EQ(st.CellLetter[1][1], "A");
    EXPECT_EQ(st.CellEnds[1][1], 17);
    EXPECT_EQ(st.CellLinks[2][2], 4);
    EXPECT_EQ(st.PuzzleLines[1], "OLD LINE");
    EXPECT_EQ(st.SolutionLetterLines[1], "OLD SOLUTION");
    EXPECT_EQ(st.SolutionMarkLines[2], "OLD MARKS");
    EXPECT_EQ(st.PuzzlePresent, 1);
    EXPECT_EQ(st.PuzzleSaved, 1);
  }
};

TEST(EditWordListCommand, WithoutAPuzzleShowsTheNotice) {
  TestApp t;
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(12, 10, 48), "NO PUZZLE HAS BEEN CREATED OR LOADED INTO MEMORY");
  });
  t.keys.Press(" ");
  EditWordListCommand(t.app);
  EXPECT_TRUE(t.keys.Finished());
}

TEST(EditWordListCommand, DecliningOrLeavingUnchangedKeepsThePuzzleExactly) {
  for (bool enter : {false, true}) {
    Present t;
    if (enter)
      t.keys.Press("1").Press("1").Type("0").Press(key::Enter).Press("0");  // in, look, out
    else
      t.keys.Press("0");
    EditWordListCommand(t.app);
    t.ExpectUntouched();
    EXPECT_EQ(t.app.st.ListEdited, enter ? 1 : 0);
  }
}

TEST(EditWordListCommand, AChangedListClearsTheGridsAndIsRemade) {
  Present t;
  t.keys.Press("1").Press("2").Type("dog").Press(key::Enter).Press("0");
  EditWordListCommand(t.app);
  const auto& st = t.app.st;
  EXPECT_EQ(st.WordCount, 4);
  EXPECT_NE(st.PuzzleLines[1], "OLD LINE");
  EXPECT_NE(st.SolutionMarkLines[2], "OLD MARKS");
  EXPECT_FALSE(st.CellLinks[2][2] == 4 && st.CellEnds[1][1] == 17);
}

TEST(EditWordListCommand, DeletingEveryWordKeepsTheOldPuzzle) {
  Present t;
  t.keys.Press("1");
  for (int i = 0; i < 3; ++i) t.keys.Press("1").Type("1").Press(key::Enter).Press("1");
  t.keys.Press("0").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(12, 10, 53), "THE WORD LIST IS EMPTY, SO THE PUZZLE WAS NOT REMADE.");
    EXPECT_EQ(s.Text(20, 30, 14), "Press any key.");
  });
  t.keys.Press(" ");
  EditWordListCommand(t.app);
  t.ExpectUntouched();
  EXPECT_EQ(t.app.st.WordList[1], "ANT");
  EXPECT_EQ(t.app.st.WordList[3], "COW");
  EXPECT_TRUE(t.keys.Finished());
}

TEST(CreateNewPuzzle, FromTheMenuThroughNameAndWordsToTheGenerator) {
  TestApp t;
  t.keys.Press("1");                                  // main menu
  t.keys.Type("zoo").Press(key::Enter).Press("1");    // name, confirmed
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(20)).substr(0, 14), "TYPE WORD # 1 ");
    EXPECT_EQ(Trimmed(s.RowText(12)), "");  // the name screen was cleared
  });
  t.keys.Type("lion").Press(key::Enter).Type("tiger").Press(key::Enter).Press("/");
  t.keys.Press("0");                                  // back at the menu: quit
  t.keys.Press("1");                                  // unsaved work: yes, quit anyway
  MainLoop(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "ZOO");
  EXPECT_EQ(t.app.st.WordCount, 2);
}

}  // namespace
}  // namespace gq
