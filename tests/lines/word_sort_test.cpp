// Word list sort: byte order with blanks before hyphens before digits before letters.
#include "lines/word_sort.h"

#include <gtest/gtest.h>

#include <vector>

#include "generator/generator_support.h"
#include "support/test_app.h"

namespace gq {
namespace {

// One sorting case: `words` is loaded into the list in this order, and `sorted` must hold the same
// entries, duplicates included. `name` becomes part of the test's name, so it may hold only
// letters and digits.
struct SortCase {
  const char* name;
  std::vector<std::string> words, sorted;
};

class WordSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(WordSort, SortsEntriesOneToWordCount) {
  const SortCase& c = GetParam();
  SeededSource source(1);
  test::GenApp g(source);
  PuzzleState& st = g.app.st;
  for (size_t i = 0; i < c.words.size(); ++i) st.WordList[i + 1] = c.words[i];
  // "AAA" sorts ahead of ZEBRA, so in the OneWord case a sort that ran one entry too far would
  // pull it into slot 1.
  st.WordList[c.words.size() + 1] = "AAA";  // beyond WordCount: left alone
  st.WordCount = static_cast<int>(c.words.size());
  SortWordList(g.app);
  std::vector<std::string> got(st.WordList.begin() + 1, st.WordList.begin() + 1 + c.words.size());
  EXPECT_EQ(got, c.sorted);
  EXPECT_EQ(st.WordList[0], "");
  EXPECT_EQ(st.WordList[c.words.size() + 1], "AAA");
  // Ten blanks hide the first ten of the fifteen characters, so the last five, "G ***", stay on
  // the row.
  EXPECT_EQ(test::Trimmed(g.Row(12)), "          G ***") << "ten blanks over the fifteen-character message";
}

// ICE AGE, ICE-AGE and ICEBOX first differ at the fourth character, where blank (32) < hyphen (45)
// < B (66).
INSTANTIATE_TEST_SUITE_P(
    Output, WordSort,
    ::testing::Values(
        SortCase{"OneWord", {"ZEBRA"}, {"ZEBRA"}},
        SortCase{"BlankHyphenLetter", {"ICEBOX", "ICE-AGE", "ICE AGE"}, {"ICE AGE", "ICE-AGE", "ICEBOX"}},
        SortCase{"PrefixFirst", {"CATS", "CAT"}, {"CAT", "CATS"}},
        SortCase{
            "DigitsBeforeLetters", {"APPLE", "7 SEAS", "ZOO", "1999"}, {"1999", "7 SEAS", "APPLE", "ZOO"}},
        SortCase{"EqualWordsAreKept", {"B", "A", "B", "A"}, {"A", "A", "B", "B"}},
        SortCase{"Reversed", {"E", "D", "C", "B", "A"}, {"A", "B", "C", "D", "E"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gq
