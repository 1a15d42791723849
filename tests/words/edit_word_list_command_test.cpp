// Menu choice 3 and menu choice 1 end to end through the scripted console.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "console/keys.h"
#include "files/puz_reader.h"
#include "files/puzzle_fixture.h"
#include "files/rescue.h"
#include "generator/make_puzzle.h"
#include "session/commands.h"
#include "support/same_puzzle.h"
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

// The letters of a word in the grid, whichever way round the generator left it.
bool SameLetters(std::string grid, const std::string& word) {
  if (grid == word) return true;
  std::reverse(grid.begin(), grid.end());
  return grid == word;
}

TEST(EditWordListCommand, AChangedListIsRemadeFromItsRebuiltGridForms) {
  Present t;
  t.keys.Press("1").Press("2").Type("dog").Press(key::Enter).Press("0");
  EditWordListCommand(t.app);
  const auto& st = t.app.st;
  EXPECT_EQ(st.WordCount, 4);
  EXPECT_EQ(st.PuzzleRefused, 0);
  EXPECT_EQ(st.PuzzlePresent, 1);
  EXPECT_EQ(st.PuzzleSaved, 0);
  const char* sorted[] = {"ANT", "BEE", "COW", "DOG"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(st.WordList[i], sorted[i - 1]);
    // Every grid form is a whole word again, not the two-letter stubs the puzzle had.
    EXPECT_EQ(st.GridWords[i].size(), 3u) << i;
    EXPECT_TRUE(std::any_of(std::begin(sorted), std::end(sorted), [&](const char* w) {
      return SameLetters(st.GridWords[i], w);
    })) << st.GridWords[i];
  }
  EXPECT_NE(st.PuzzleLines[1], "OLD LINE");
  EXPECT_NE(st.SolutionMarkLines[2], "OLD MARKS");
}

// 200 words of 12 letters: one more word of that length needs more than 100 rows.
struct NearTheRowLimit : Present {
  NearTheRowLimit() {
    auto& st = app.st;
    for (int i = 1; i <= 200; ++i) {
      std::string word = "WORDLIST";
      for (int n = i, d = 0; d < 4; ++d, n /= 26) word += static_cast<char>('A' + n % 26);
      st.WordList[i] = word;
      st.GridWords[201 - i] = std::string(word.rbegin(), word.rend());  // generator order
    }
    st.WordCount = 200;
    st.PuzzleSaved = 1;
  }
};

TEST(EditWordListCommand, ARefusedRemakePutsThePuzzleBackAsItWas) {
  NearTheRowLimit t;
  const PuzzleState before = t.app.st;
  t.keys.Press("1").Press("2").Type("abcdefghijkl").Press(key::Enter).Press("0");
  bool refused_seen = false;
  t.keys.Then([&](const ScreenBuffer& s) {
    refused_seen = Trimmed(s.RowText(12)).find("PUZZLE LINES HAS BEEN REACHED.") != std::string::npos;
  });
  t.keys.Press(" ");
  EditWordListCommand(t.app);
  EXPECT_TRUE(refused_seen);
  const auto& st = t.app.st;
  EXPECT_EQ(st.PuzzleRefused, 1);
  EXPECT_EQ(st.WordCount, 200);
  EXPECT_EQ(st.GridCols, 3);
  test::ExpectSamePuzzle(before, st);
  EXPECT_EQ(st.PuzzlePresent, 1);
  EXPECT_EQ(st.PuzzleSaved, 1);
  EXPECT_TRUE(t.keys.Finished());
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

// A puzzle made from STAR, MOON and SUN and not saved.
struct MadeAndUnsaved : TestApp {
  MadeAndUnsaved() {
    auto& st = app.st;
    const char* words[] = {"STAR", "MOON", "SUN"};
    for (int i = 1; i <= 3; ++i) st.WordList[i] = st.GridWords[i] = words[i - 1];
    st.PuzzleName = "SKY";
    st.WordCount = 4;  // as word entry hands it over
    MakePuzzle(app);
  }
  // The rescue a stop would write now holds exactly `want`.
  void ExpectRescueOf(const PuzzleState& want) {
    std::string problem;
    std::string file = RescueUnsavedPuzzle(app, problem);
    ASSERT_NE(file, "") << problem;
    auto back = std::make_unique<PuzzleState>();
    ASSERT_TRUE(ReadPuzzleFile(test::ReadBytes(file), *back).ok);
    test::ExpectSamePuzzle(want, *back);
    std::filesystem::remove(file);
  }
};

// Stopped at any moment inside the editor or its remake, the rescue is the
// puzzle as it was before the edit, never the half-made list; once the remake
// is done it is the new puzzle.
TEST(EditWordListCommand, ARescueAtEveryStepIsThePuzzleAsItWasBeforeTheEdit) {
  MadeAndUnsaved t;
  ASSERT_EQ(t.app.st.PuzzlePresent, 1);
  ASSERT_EQ(t.app.st.PuzzleSaved, 0);
  const auto before = std::make_unique<const PuzzleState>(t.app.st);
  // Continue; change word 1: delete it; add DOG; exit, which remakes the puzzle.
  const std::vector<std::string> keys = {"1", "1", "1", key::Enter, "1", "2", "d", "o", "g", key::Enter, "0"};
  for (const std::string& k : keys)
    t.keys.Then([&](const ScreenBuffer&) { t.ExpectRescueOf(*before); }).Press(k);
  EditWordListCommand(t.app);
  EXPECT_TRUE(t.keys.Finished());
  ASSERT_EQ(t.app.st.WordCount, 3);
  EXPECT_EQ(t.app.st.WordList[1], "DOG");
  t.ExpectRescueOf(t.app.st);
}

// The stop itself unwinds out of the editor; the rescue written afterwards, as
// the program writes it on its way out, is still the puzzle before the edit.
TEST(EditWordListCommand, AStopInsideTheEditorRescuesThePuzzleBeforeTheEdit) {
  MadeAndUnsaved t;
  const auto before = std::make_unique<const PuzzleState>(t.app.st);
  t.keys.Press("1").Press("1").Press("1").Press(key::Enter);  // continue, change, word 1: then stopped
  EXPECT_THROW(EditWordListCommand(t.app), ScriptExhausted);
  EXPECT_EQ(t.app.st.WordCount, 4);  // the slot for a word to add is counted in memory
  t.ExpectRescueOf(*before);
}

TEST(CreateNewPuzzle, FromTheMenuThroughNameAndWordsToTheGenerator) {
  TestApp t;
  t.keys.Press("1");                                // main menu
  t.keys.Type("zoo").Press(key::Enter).Press("1");  // name, confirmed
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(20)).substr(0, 14), "TYPE WORD # 1 ");
    EXPECT_EQ(Trimmed(s.RowText(12)), "");  // the name screen was cleared
  });
  t.keys.Type("lion").Press(key::Enter).Type("tiger").Press(key::Enter).Press("/");
  t.keys.Then([&](const ScreenBuffer& s) { EXPECT_EQ(s.Text(5, 30, 4), "MENU"); });
  t.keys.Press("0");  // back at the menu: quit
  t.keys.Press("1");  // unsaved work: yes, quit anyway
  MainLoop(t.app);
  const auto& st = t.app.st;
  EXPECT_EQ(st.PuzzleName, "ZOO");
  EXPECT_EQ(st.WordCount, 2);
  EXPECT_EQ(st.PuzzlePresent, 1);
  EXPECT_EQ(st.PuzzleSaved, 0);
  EXPECT_EQ(st.WordList[1], "LION");
  EXPECT_EQ(st.WordList[2], "TIGER");
  EXPECT_FALSE(st.PuzzleLines[1].empty());
  EXPECT_TRUE(t.keys.Finished());
}

TEST(CreateNewPuzzle, AbandoningTheWordsLeavesNoPuzzle) {
  TestApp t;
  t.app.st.PuzzlePresent = 1;  // a saved puzzle from before
  t.keys.Press("1").Type("zoo").Press(key::Enter).Press("1");
  t.keys.Type("lion").Press(key::Enter).Press("~");
  t.keys.Press("4").Then([&](const ScreenBuffer& s) {  // print: there is nothing to print
    EXPECT_EQ(s.Text(12, 10, 48), "NO PUZZLE HAS BEEN CREATED OR LOADED INTO MEMORY");
  });
  t.keys.Press(" ").Press("0");
  MainLoop(t.app);
  EXPECT_EQ(t.app.st.PuzzlePresent, 0);
  EXPECT_TRUE(t.keys.Finished());
}

}  // namespace
}  // namespace gq
