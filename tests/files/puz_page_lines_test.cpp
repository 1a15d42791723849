// The title and options lines of a puzzle file: where they go, how they read back, and
// what the reader refuses.
#include <gtest/gtest.h>

#include <memory>

#include "files/puz_limits.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

std::unique_ptr<PuzzleState> Fresh() { return std::make_unique<PuzzleState>(); }

TEST(PuzzleFilePageLines, FollowTheMessageInOrderAndReadBack) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  const std::string plain = WritePuzzleFile(*st);
  // The fixture's first free cells hold Q and W: a message must be spelled by them.
  st->HiddenMessage = "QW";
  st->PuzzleTitle = "Unit 3: Food (p. 42) \xc3\xa9t\xc3\xa9";
  st->LowerCase = 1;
  const std::string bytes = WritePuzzleFile(*st);
  EXPECT_EQ(bytes, plain +
                       "HIDDEN MESSAGE: QW\r\nTITLE: Unit 3: Food (p. 42) \xc3\xa9t\xc3\xa9\r\n"
                       "OPTIONS: lowercase\r\n");
  for (const std::string& tail : {std::string(), std::string("\x1a"), std::string("\r\n")}) {
    auto back = Fresh();
    const ReadOutcome outcome = ReadPuzzleFile(bytes + tail, *back);
    ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
    EXPECT_EQ(back->PuzzleTitle, st->PuzzleTitle);
    EXPECT_EQ(back->LowerCase, 1);
    EXPECT_EQ(back->HiddenMessage, "QW");
    EXPECT_EQ(WritePuzzleFile(*back), bytes);
  }
  // Each line stands on its own, and a tag seen twice is not taken the second time.
  auto title_only = Fresh();
  ASSERT_TRUE(ReadPuzzleFile(plain + "TITLE: A\r\nTITLE: B\r\n", *title_only).ok);
  EXPECT_EQ(title_only->PuzzleTitle, "A");
  EXPECT_EQ(title_only->LowerCase, 0);
  EXPECT_TRUE(title_only->HiddenMessage.empty());
}

TEST(PuzzleFilePageLines, BadLinesAreRefusedAtTheirLine) {
  struct Case {
    std::string tail;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"TITLE: " + std::string(101, 'T') + "\r\n", "title: it is 101 characters long; at most 100 are taken"},
      {"TITLE: A\tB\r\n", "title: it holds a control character"},
      {"TITLE: \xff\xfe\r\n", "title: it is not UTF-8 text"},
      {"TITLE: \r\n", "title: it is empty"},
      {"OPTIONS: lowercase bold\r\n", "unknown option 'bold'"},
  };
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  const std::string plain = WritePuzzleFile(*st);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    auto back = Fresh();
    const ReadOutcome outcome = ReadPuzzleFile(plain + c.tail, *back);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.line, PuzzleFileLines(4) + 1);
    EXPECT_EQ(outcome.reason, c.reason);
  }
  st->PuzzleTitle = "A\x01";
  EXPECT_EQ(PuzzleFileProblem(*st), "title broken");
}

}  // namespace
}  // namespace gq
