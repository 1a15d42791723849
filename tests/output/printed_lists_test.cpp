// The line printer's lists of a puzzle with clues: the word list page for each list kind,
// the solution page naming each word beside its clue, and a long clue kept in the page.
#include <gtest/gtest.h>

#include <map>

#include "output/print_fixture.h"
#include "output/print_pages.h"
#include "output/print_stream.h"
#include "output/printed_key_list.h"
#include "output/word_list_page.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::Backspaces;
using test::Blanks;
using test::TestApp;
using Sends = std::vector<std::string>;

// The AB puzzle listing CAT and HORSE, each with a clue that sorts the other way round.
struct CluedPages : TestApp {
  CluedPages() {
    test::MakeAbPuzzle(app.st);
    app.st.WordList[2] = app.st.GridWords[2] = "HORSE";
    app.st.Clues = {{"CAT", "purrs"}, {"HORSE", "neighs"}};
  }
  Sends WordListPage(ListKind kind) {
    PrintJob job;
    job.List = kind;
    PrintPuzzle(app, job);
    printer.Clear();
    PrintWordList(app, job);
    return printer.Requests();
  }
};

Sends Heading() {
  return {Blanks(31) + "WORD LIST: ZOO", Backspaces(14) + "WORD LIST: ZOO\r\n", "\r\n", "\r\n", "\r\n", "\r\n"};
}

Sends Page(Sends lines) {
  Sends page = Heading();
  page.insert(page.end(), lines.begin(), lines.end());
  page.push_back("\f\r\n");
  return page;
}

TEST(PrintedLists, TheWordListPageListsWhatTheListKindAsks) {
  struct Case {
    ListKind kind;
    Sends sends;
  };
  const std::vector<Case> cases = {
      {ListKind::Auto, Page({Blanks(9) + "neighs\r\n", Blanks(9) + "purrs\r\n"})},
      {ListKind::Clues, Page({Blanks(9) + "neighs\r\n", Blanks(9) + "purrs\r\n"})},
      {ListKind::Words, Page({Blanks(9) + "CAT\r\n", Blanks(9) + "HORSE\r\n"})},
      {ListKind::Count, Page({Blanks(9) + "Find the 2 words.\r\n"})},
      {ListKind::None, {}},  // no list, so no page for it
  };
  for (const Case& c : cases) {
    CluedPages t;
    EXPECT_EQ(t.WordListPage(c.kind), c.sends) << static_cast<int>(c.kind);
  }
}

TEST(PrintedLists, WithoutCluesAutoAndClueListsAreTheWordsAsBefore) {
  for (ListKind kind : {ListKind::Auto, ListKind::Clues, ListKind::Words}) {
    TestApp t;
    test::MakeAbPuzzle(t.app.st);
    PrintJob job;
    job.List = kind;
    PrintPuzzle(t.app, job);
    t.printer.Clear();
    PrintWordList(t.app, job);
    EXPECT_EQ(t.printer.Requests(), test::AbWordListPage()) << static_cast<int>(kind);
  }
}

// Secret words are counted under the list; the sentence counts only the words listed, so
// that the two add up to the words hidden.
TEST(PrintedLists, TheCountLeavesTheSecretWordsToTheirOwnLine) {
  CluedPages t;
  auto& st = t.app.st;
  st.WordCount = 4;
  st.WordList[3] = st.GridWords[3] = "KIWI";
  st.WordList[4] = st.GridWords[4] = "FIG";
  st.SecretWords = {"KIWI", "FIG"};
  EXPECT_EQ(t.WordListPage(ListKind::Count),
            Page({Blanks(9) + "Find the 2 words.\r\n", "\r\n", Blanks(9) + "AND 2 SECRET WORDS\r\n"}));
  st.Language = "fr";
  EXPECT_EQ(t.WordListPage(ListKind::Count),
            Page({Blanks(9) + "Trouve les 2 mots.\r\n", "\r\n", Blanks(9) + "AND 2 SECRET WORDS\r\n"}));
}

TEST(PrintedLists, TheSolutionPageNamesEachWordBesideItsClue) {
  CluedPages t;
  PrintJob job;
  PrintPuzzle(t.app, job);
  t.printer.Clear();
  PrintSolution(t.app, job);
  Sends expected = test::AbSolutionPage();
  expected.insert(expected.end() - 1,
                  {"\r\n", Blanks(9) + "CAT   = purrs\r\n", Blanks(9) + "HORSE = neighs\r\n"});
  EXPECT_EQ(t.printer.Requests(), expected);
}

TEST(PrintedLists, TheKeysListFitsThePageWhateverItsClues) {
  const std::string longest(60, 'x');  // as long as a clue may be
  struct Case {
    const char* name;
    const char* second;  // the list's second word, after CAT
    std::map<std::string, std::string> clues;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"no clues: no list", "HORSE", {}, {}},
      {"a word without a clue stands alone", "HORSE", {{"HORSE", "neighs"}},
       {Blanks(9) + "CAT", Blanks(9) + "HORSE = neighs"}},
      {"short clues beside the padded words", "HORSE", {{"CAT", "purrs"}, {"HORSE", "neighs"}},
       {Blanks(9) + "CAT   = purrs", Blanks(9) + "HORSE = neighs"}},
      {"the longest clue beside a word of 8 letters: 80 columns", "ELEPHANT", {{"CAT", longest}},
       {Blanks(9) + "CAT      = " + longest, Blanks(9) + "ELEPHANT"}},
      {"the longest clue and a longer word: each clue under its word", "HIPPOPOTAMUS",
       {{"CAT", "purrs"}, {"HIPPOPOTAMUS", longest}},
       {Blanks(9) + "CAT =", Blanks(13) + "purrs", Blanks(9) + "HIPPOPOTAMUS =", Blanks(13) + longest}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp t;
    test::MakeAbPuzzle(t.app.st);
    t.app.st.WordList[2] = c.second;
    t.app.st.Clues = c.clues;
    const std::vector<std::string> made = PrintedKeyList(t.app.st);
    EXPECT_EQ(made, c.lines);
    for (const std::string& line : made) EXPECT_LE(line.size(), static_cast<std::size_t>(kPrintedPageColumns));
  }
}

}  // namespace
}  // namespace gq
