// Word files: each line taken as a typed entry is, every bad line found.
#include "cli/word_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/state.h"

namespace gq {
namespace {

struct Problem {
  int line;
  std::string reason;
  bool operator==(const Problem&) const = default;
};

std::vector<Problem> Problems(const std::string& bytes) {
  auto st = std::make_unique<PuzzleState>();
  std::vector<Problem> found;
  for (const auto& p : cli::ReadWordFile(bytes, *st)) found.push_back({p.line, p.reason});
  return found;
}

TEST(WordFile, LinesBecomeWordsAsTypedEntriesDo) {
  auto st = std::make_unique<PuzzleState>();
  const auto problems = cli::ReadWordFile("# list\r\n\r\n  ice cream \r\n   \n  # note\nx-ray\nCat", *st);
  ASSERT_TRUE(problems.empty());
  EXPECT_EQ(st->WordCount, 4);  // three words, and the slot after them
  EXPECT_EQ(st->WordList[1], "ICE CREAM");
  EXPECT_EQ(st->GridWords[1], "ICECREAM");
  EXPECT_EQ(st->WordList[2], "X-RAY");
  EXPECT_EQ(st->GridWords[2], "XRAY");
  EXPECT_EQ(st->WordList[3], "CAT");  // a last line without a line end is a line
  EXPECT_EQ(st->WordList[4], "");
}

TEST(WordFile, EveryBadLineIsReportedWithItsReason) {
  const std::string long_word(79, 'A');
  const std::string longest(78, 'B');
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Problem> expected;
  };
  const Case cases[] = {
      {"a character the field does not take",
       "cat\ndo@g\n",
       {{2, "'@' is not taken: a word holds letters, digits, blanks and hyphens"}}},
      {"a tab", "a\tb\n", {{1, "a tab is not taken: a word holds letters, digits, blanks and hyphens"}}},
      {"a CR inside a line",
       "a\rb\r\n",
       {{1, "control character 0x0D is not taken: a word holds letters, digits, blanks and hyphens"}}},
      {"bytes that are not ASCII",
       "caf\xc3\xa9\n",
       {{1, "byte 0xC3 is not ASCII; a word file is plain ASCII text"}}},
      {"79 characters",
       long_word + "\n" + longest + "\n",
       {{1, "the word is 79 characters long; a word takes at most 78"}}},
      {"only blanks and hyphens", "- -\n", {{1, "the word has no letter or digit"}}},
      {"a duplicate names the first line", "cat\ndog\n\nCat\n", {{4, "CAT is already on line 1"}}},
      {"display forms differ, grid forms agree: both taken", "ice cream\nicecream\n", {}},
      {"nothing but comments", "# nothing\n\n", {{0, "no words in the list"}}},
      {"an empty file", "", {{0, "no words in the list"}}},
      {"several bad lines in one run",
       "a@\nok\n--\nok\n",
       {{1, "'@' is not taken: a word holds letters, digits, blanks and hyphens"},
        {3, "the word has no letter or digit"},
        {4, "OK is already on line 2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Problems(c.bytes), c.expected);
  }
}

TEST(WordFile, TheListHoldsAtMost201Words) {
  std::string bytes;
  for (int i = 1; i <= 201; ++i) bytes += "W" + std::to_string(i) + "\n";
  EXPECT_EQ(Problems(bytes), std::vector<Problem>{});
  bytes += "EXTRA\nMORE\n";
  // Line 202 is the word too many; the lines after it go on being checked for their own faults.
  EXPECT_EQ(
      Problems(bytes + "x@\n"),
      (std::vector<Problem>{{202, "a 202nd word: a puzzle takes at most 201 words"},
                            {204, "'@' is not taken: a word holds letters, digits, blanks and hyphens"}}));
}

}  // namespace
}  // namespace gq
