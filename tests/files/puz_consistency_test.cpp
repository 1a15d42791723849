// A puzzle file that contradicts itself is refused at the line that shows it,
// and every file the program writes agrees with itself.
#include "files/puz_consistency.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "core/state.h"
#include "files/puz_limits.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

// Lines of the fixture's file (1-based) that the cases change.
constexpr int kCountsLine = 2;
constexpr int CellLine(int col, int row) { return 404 + 78 * (row - 1) + 3 * (col - 1) + 1; }
constexpr int kMessageLine = 404 + 78 * 5 + 1;

struct Contradicting {
  const char* name;
  std::vector<std::pair<int, std::string>> lines;  // (line, new text)
  std::string trailer;                             // after the counted lines
  int refused_at;
  const char* reason;
};

class ContradictingFile : public testing::TestWithParam<Contradicting> {};

TEST_P(ContradictingFile, IsRefusedAtItsLine) {
  auto st = std::make_unique<PuzzleState>();
  test::ThreeWordPuzzle(*st);
  std::vector<std::string> lines = test::CrLfLines(WritePuzzleFile(*st));
  for (const auto& [line, text] : GetParam().lines) lines[static_cast<std::size_t>(line - 1)] = text;
  auto back = std::make_unique<PuzzleState>();
  const ReadOutcome outcome = ReadPuzzleFile(test::JoinCrLf(lines) + GetParam().trailer, *back);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.line, GetParam().refused_at) << outcome.reason;
  EXPECT_EQ(outcome.reason, GetParam().reason);
}

// The fixture: CAT across row 1, DOG down column 4, EMU across row 4 of a 5 x 4
// grid whose first free cells hold Q, W, R.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContradictingFile,
    testing::Values(
        Contradicting{"MoreWordsCountedThanHeld",
                      {{kCountsLine, " 201  5  4 "}},
                      "",
                      9,
                      "the word count is 201 but word 4 is empty"},
        Contradicting{
            "AWordWithoutItsDisplayForm", {{6, ""}}, "", 6, "the word count is 3 but word 2 is empty"},
        Contradicting{"FewerWordsCountedThanOutlined",
                      {{kCountsLine, " 2  5  4 "}},
                      "",
                      CellLine(1, 4) + 1,
                      "the marks outline EMU, which is not a listed word"},
        Contradicting{"MoreColumnsCountedThanDrawn",
                      {{kCountsLine, " 3  26  4 "}},
                      "",
                      481,
                      "the puzzle line is not 26 columns wide"},
        Contradicting{"FewerColumnsCountedThanDrawn",
                      {{kCountsLine, " 3  4  4 "}},
                      "",
                      481,
                      "the puzzle line is not 4 columns wide"},
        Contradicting{
            "AListWordNotInTheGrid", {{5, "DIG"}, {6, "DIG"}}, "", 5, "DIG does not read in the grid"},
        Contradicting{"MarksOfAnUnlistedWord",
                      {{CellLine(5, 2), "K"}, {CellLine(5, 2) + 1, " 17 "}},
                      "",
                      CellLine(5, 2) + 1,
                      "the marks outline K, which is not a listed word"},
        Contradicting{"AMessageTheFreeCellsDoNotSpell",
                      {},
                      "HIDDEN MESSAGE: QWZ\r\n",
                      kMessageLine,
                      "the message does not match the free cells of the grid"},
        Contradicting{"AMessageLongerThanTheFreeCells",
                      {},
                      "HIDDEN MESSAGE: QWRJXKBNPZHA\r\n",
                      kMessageLine,
                      "the message has 12 letters but the grid leaves 11 cells free"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContradictingFile, TheFixtureItselfAgreesWithItself) {
  auto st = std::make_unique<PuzzleState>();
  test::ThreeWordPuzzle(*st);
  st->HiddenMessage = "Q. W. R.";
  auto back = std::make_unique<PuzzleState>();
  const ReadOutcome outcome = ReadPuzzleFile(WritePuzzleFile(*st), *back);
  EXPECT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
}

// Puzzles made by the command line from random lists, directions, messages,
// shapes and letters beyond ASCII:
// each file it writes is read back whole.
TEST(WrittenFiles, EveryFileTheProgramWritesPasses) {
  const std::vector<std::string> directions{"1", "2", "3", "E,S,SE,SW,W,N,NW,NE", "SW,NE", "E"};
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  int made = 0;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string words;
    std::set<std::string> bare;  // a word may not repeat, blanks and hyphens aside
    const int count = pick(1, seed % 10 == 0 ? 201 : 25);
    for (int i = 0; i < count; ++i) {
      // Now and then a long word, which grows the grid to its widest.
      const int length = pick(1, 10) == 1 ? pick(15, 30) : pick(2, 9);
      std::string word;
      const int gap = pick(1, 6) == 1 ? pick(1, length - 1) : 0;  // a blank or hyphen before this letter
      std::string spelled;
      for (int k = 0; k < length; ++k) {
        // Some lists hold letters beyond ASCII, which the file keeps as UTF-8.
        const std::string letter = seed % 7 == 0 && pick(1, 5) == 1
                                       ? (pick(0, 1) ? "\xc3\x89" : "\xc3\x9c")
                                       : std::string(1, letters[static_cast<std::size_t>(pick(0, 35))]);
        if (k == gap && gap > 0) word += pick(0, 1) ? " " : "-";
        word += letter;
        spelled += letter;
      }
      if (!bare.insert(spelled).second) continue;
      words += word + "\n";
    }
    test::CliRun run;
    test::WriteBytes(run.dir.path() / "w.txt", words);
    std::vector<std::string> args{
        "make",  "--seed", std::to_string(seed), "--directions", directions[seed % directions.size()], "-o",
        "p.puz", "w.txt"};
    if (seed % 3 == 0) args.insert(args.begin() + 1, {"--message", seed % 2 ? "Hi, there!" : "A"});
    // Now and then a grid of fixed shape, with holes that are no cells.
    if (seed % 5 == 0) args.insert(args.begin() + 1, {"--shape", seed % 2 ? "circle" : "heart"});
    if (run.Run(args) != 0) {
      // A message or list the grid has no room for, or a grid too tall, is the one refusal expected.
      const std::string err = run.err.str();
      EXPECT_TRUE(err.find(" free") != std::string::npos || err.find("100 rows") != std::string::npos ||
                  err.find("no place in the grid") != std::string::npos)
          << "seed " << seed << ": " << run.err.str();
      continue;
    }
    ++made;
    const std::string bytes = test::ReadBytes(run.dir.path() / "p.puz");
    auto back = std::make_unique<PuzzleState>();
    const ReadOutcome outcome = ReadPuzzleFile(bytes, *back);
    ASSERT_TRUE(outcome.ok) << "seed " << seed << ", line " << outcome.line << ": " << outcome.reason;
    EXPECT_EQ(WritePuzzleFile(*back), bytes) << "seed " << seed;
  }
  EXPECT_GT(made, 100);
}

}  // namespace
}  // namespace gq
