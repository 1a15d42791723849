// A saved and reloaded puzzle prints exactly the pages it printed before.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "files/puzzle_fixture.h"
#include "files/save_load.h"
#include "generator/make_puzzle.h"
#include "output/print_pages.h"
#include "output/word_list_page.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;

std::string PrintAllPages(TestApp& t) {
  t.printer.Clear();
  PrintJob job;
  PrintPuzzle(t.app, job);
  PrintSolution(t.app, job);
  PrintWordList(t.app, job);
  return t.printer.Stream();
}

TEST(SaveLoadPrint, AReloadedPuzzlePrintsTheSameStream) {
  TestApp maker;
  test::ThreeWordPuzzle(maker.app.st);
  const std::string before = PrintAllPages(maker);
  ASSERT_NE(before.find("THREE ANIMALS"), std::string::npos);
  maker.keys.Press("x");  // the listing of an empty directory
  maker.keys.Type("zoo").Press(key::Enter);
  SaveCommand(maker.app);
  ASSERT_EQ(maker.app.st.PuzzleSaved, 1);

  // Another run of the program, with something else in memory, loads the file.
  TestApp other(999);
  other.app.st.PuzzleName = "SOMETHING ELSE";
  other.app.st.SolutionLetterLines[3] = "stale";
  std::filesystem::copy_file(maker.app.WorkDir / "ZOO.puz", other.app.WorkDir / "ZOO.puz");
  other.keys.Type("zoo").Press(key::Enter);
  LoadCommand(other.app);
  ASSERT_EQ(other.app.st.PuzzlePresent, 1);
  EXPECT_EQ(PrintAllPages(other), before);
}

// A made puzzle with a hidden message: the file keeps the message, and the reloaded
// puzzle prints the same pages, which show the message only as letters of the grid.
TEST(SaveLoadPrint, AReloadedPuzzleKeepsItsMessageAndPrintsTheSameStream) {
  TestApp maker(31);
  auto& st = maker.app.st;
  const char* words[] = {"OTTER", "BADGER", "WEASEL", "STOAT", "MINK"};
  for (int i = 1; i <= 5; ++i) st.WordList[i] = st.GridWords[i] = words[i - 1];
  st.WordCount = 6;
  st.PuzzleName = "MUSTELIDS";
  st.HiddenMessage = "all have long bodies";
  MakePuzzle(maker.app);
  ASSERT_EQ(st.PuzzlePresent, 1);
  const std::string before = PrintAllPages(maker);
  EXPECT_EQ(before.find("LONG"), std::string::npos);
  maker.keys.Press("x");
  maker.keys.Type("weasels").Press(key::Enter);
  SaveCommand(maker.app);
  ASSERT_EQ(st.PuzzleSaved, 1);

  TestApp other(999);
  std::filesystem::copy_file(maker.app.WorkDir / "WEASELS.puz", other.app.WorkDir / "WEASELS.puz");
  other.keys.Type("weasels").Press(key::Enter);
  LoadCommand(other.app);
  ASSERT_EQ(other.app.st.PuzzlePresent, 1);
  EXPECT_EQ(other.app.st.HiddenMessage, "all have long bodies");
  EXPECT_EQ(PrintAllPages(other), before);
}

}  // namespace
}  // namespace gq
