// A saved and reloaded puzzle prints exactly the pages it printed before.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "files/puzzle_fixture.h"
#include "files/save_load.h"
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

}  // namespace
}  // namespace gq
