// Fill repair: repeats through the fill are broken by as few new letters as it takes, and
// the repair ends with the best letters there are when none breaks every occurrence.
#include "fill/fill_repair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fill/occurrences.h"
#include "generator/generator_support.h"
#include "generator/make_puzzle.h"
#include "lines/puzzle_lines.h"

namespace gq {
namespace {

using test::Pick;

// A small finished grid: `rows` give the placed letters ('.' for a free cell), `fill` the
// letters the fill draws, free cells in reading order.
struct SmallPuzzle {
  std::vector<std::string> rows;
  std::vector<std::string> words;
  std::vector<Placement> placed;
  std::string fill;
  std::string message = {};  // a hidden message, whose letters take the first free cells
};

// Lays out the grid, builds the puzzle lines with the fill draws scripted, then the extra
// values for the repair's own draws, and repairs.
struct RepairRun {
  RepairRun(const SmallPuzzle& p, const std::vector<float>& repair_draws)
      : source(Script(p, repair_draws)), g(source) {
    PuzzleState& st = g.app.st;
    st.GridRows = static_cast<int>(p.rows.size());
    st.GridCols = static_cast<int>(p.rows[0].size());
    for (int r = 1; r <= st.GridRows; ++r)
      for (int c = 1; c <= st.GridCols; ++c) {
        const char ch = p.rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
        if (ch != '.') test::PutLetter(st, c, r, ch);
      }
    st.WordCount = static_cast<int>(p.words.size());
    for (size_t i = 0; i < p.words.size(); ++i) st.GridWords[i + 1] = p.words[i];
    st.HiddenMessage = p.message;
    BuildPuzzleLines(g.app);
    drawn = st.PuzzleLines;
    fill_draws = source.Used();
    report = RepairPuzzleFill(g.app, p.placed);
  }
  static std::vector<float> Script(const SmallPuzzle& p, const std::vector<float>& repair_draws) {
    std::vector<float> values;
    for (char c : p.fill) values.push_back(Pick(c - 'A' + 1, 26));
    values.insert(values.end(), repair_draws.begin(), repair_draws.end());
    return values;
  }
  // Fill cells whose letter the repair changed, as "col,row".
  std::vector<std::string> Changed() const {
    std::vector<std::string> cells;
    const PuzzleState& st = g.app.st;
    for (int r = 1; r <= st.GridRows; ++r)
      for (int c = 1; c <= st.GridCols; ++c)
        if (st.PuzzleLines[static_cast<size_t>(r)][static_cast<size_t>(3 * (c - 1))] !=
            drawn[static_cast<size_t>(r)][static_cast<size_t>(3 * (c - 1))])
          cells.push_back(std::to_string(c) + "," + std::to_string(r));
    return cells;
  }
  ScriptedSource source;
  test::GenApp g;
  decltype(PuzzleState::PuzzleLines) drawn;
  size_t fill_draws = 0;
  FillReport report;
};

struct RepeatCase {
  const char* name;
  SmallPuzzle puzzle;
  std::vector<float> repair_draws;
  int before;                        // accidental occurrences through the fill, as drawn
  std::vector<std::string> changed;  // the fill cells drawn anew
  std::string first_row_after;       // the first puzzle line after the repair
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatThroughFill : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatThroughFill, IsBrokenAndEveryWordOccursOnce) {
  const RepeatCase& c = GetParam();
  RepairRun run(c.puzzle, c.repair_draws);
  const PuzzleState& st = run.g.app.st;
  EXPECT_EQ(run.report.before, c.before);
  EXPECT_EQ(run.report.after, 0);
  EXPECT_EQ(run.report.redraws, static_cast<int>(c.changed.size()));
  EXPECT_EQ(run.source.Used(), run.fill_draws + c.changed.size());
  for (const std::string& w : c.puzzle.words) EXPECT_EQ(test::CountOccurrences(st, w).all, 1) << w;
  EXPECT_EQ(run.Changed(), c.changed);
  EXPECT_EQ(st.PuzzleLines[1], c.first_row_after);
}

INSTANTIATE_TEST_SUITE_P(
    FillRepair, RepeatThroughFill,
    ::testing::Values(
        // The fill spells CAT again under the placed one; its first cell is enough, and
        // the draw picks the 2nd of the 25 letters that break it (C is out).
        RepeatCase{"AcrossUnderThePlacedWord",
                   {{"CAT", "..."}, {"CAT"}, {{1, 1, 0, 3}}, "CAT"},
                   {Pick(2, 25)},
                   1,
                   {"1,2"},
                   "C  A  T  "},
        // Read upwards: the reverse of a word counts as much as the word.
        RepeatCase{"UpwardsInAColumn",
                   {{"D..", "O..", "G.."}, {"DOG"}, {{1, 1, 1, 3}}, "XGXOXD"},
                   {Pick(1, 25)},
                   1,
                   {"3,1"},
                   "D  X  A  "},
        // A placed letter and two fill letters: only a fill cell may change, the first in
        // reading order that breaks it.
        RepeatCase{"PlacedLetterAndFill",
                   {{"TEA", "...", "..."}, {"TEA"}, {{1, 1, 0, 3}}, "EXXAXX"},
                   {Pick(25, 25)},
                   1,
                   {"1,2"},
                   "T  E  A  "},
        // Down-right through the fill only, and upwards in the last column: two repeats
        // that share no cell take a new letter each.
        RepeatCase{"TwoSeparateRepeats",
                   {{"SUN..", ".....", ".....", "....."}, {"SUN"}, {{1, 1, 0, 3}}, "XXSXXXNXUXXUXXNXS"},
                   {Pick(1, 25), Pick(1, 25)},
                   2,
                   {"1,2", "5,2"},
                   "S  U  N  X  X  "},
        // BC across and down-left through one fill cell: one new letter breaks both, and
        // neither A (AB read leftwards) nor C (BC again) is drawn for it.
        RepeatCase{"OneCellTwoRepeats",
                   {{"AB..", ".C.."}, {"AB", "BC"}, {{1, 1, 0, 2}, {2, 1, 1, 2}}, "BCXXX"},
                   {Pick(1, 23)},
                   2,
                   {"3,1"},
                   "A  B  D  C  "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillRepair, AWordInsideALongerPlacedWordAndAFillWithoutRepeatsChangeNothing) {
  // CAT lies on the first letters of CATALOG: its own placement, not a repeat. No draws
  // are scripted for the repair, so any draw would fail the test.
  SmallPuzzle p{{"CATALOG", "......."}, {"CATALOG", "CAT"}, {{1, 1, 0, 7}, {1, 1, 0, 3}}, "XXXXXXX"};
  RepairRun run(p, {});
  EXPECT_EQ(run.report.before, 0);
  EXPECT_EQ(run.report.placed_only, 0);
  EXPECT_EQ(run.report.redraws, 0);
  EXPECT_EQ(run.g.app.st.PuzzleLines, run.drawn);
}

TEST(FillRepair, TwoPlacedWordsSpellingAThirdAreLeftAndCounted) {
  // AB and CD side by side read BC, a listed word placed elsewhere: the fill cannot mend
  // that, so it is counted and left.
  SmallPuzzle p{{"ABCD", "....", "B...", "C..."},
                {"AB", "CD", "BC"},
                {{1, 1, 0, 2}, {3, 1, 0, 2}, {1, 3, 1, 2}},
                "XXXXXXXXXX"};
  RepairRun run(p, {});
  EXPECT_EQ(run.report.placed_only, 1);
  EXPECT_EQ(run.report.before, 0);
  EXPECT_EQ(run.report.after, 0);
  EXPECT_EQ(test::CountOccurrences(run.g.app.st, "BC").all, 2);
}

TEST(FillRepair, AOneLetterWordIsNeverLeftInTheFill) {
  // Q is a word: each free cell drawn as Q gets another letter.
  SmallPuzzle p{{"Q..", "..."}, {"Q"}, {{1, 1, 2, 1}}, "QXQQX"};
  RepairRun run(p, {Pick(17, 25), Pick(1, 25), Pick(25, 25)});
  EXPECT_EQ(run.report.before, 3);
  EXPECT_EQ(run.report.after, 0);
  EXPECT_EQ(run.Changed(), (std::vector<std::string>{"2,1", "1,2", "2,2"}));
  EXPECT_EQ(test::CountOccurrences(run.g.app.st, "Q").all, 1);
}

TEST(FillRepair, TwoLetterWordsRuleOutTheLettersBesideAPlacedOne) {
  // AB and its reverse BA: the free cells around the placed A and B must not take B or A
  // where they would pair up, in any direction.
  SmallPuzzle p{{"...", ".AB", "..."}, {"AB"}, {{2, 2, 0, 2}}, "BBAABBBA"};
  RepairRun run(p, std::vector<float>(8, Pick(1, 24)));
  EXPECT_EQ(run.report.after, 0);
  EXPECT_EQ(test::CountOccurrences(run.g.app.st, "AB").all, 1);
}

TEST(FillRepair, WithEveryLetterAWordItEndsAtOnceAndChangesNothing) {
  // Each free cell spells a one-letter word whatever it holds: no letter is better, so no
  // cell is drawn anew (no repair draws are scripted) and the count stays.
  std::vector<std::string> words;
  for (char c = 'A'; c <= 'Z'; ++c) words.push_back(std::string(1, c));
  SmallPuzzle p{{"A..", "..."}, words, {{1, 1, 0, 1}}, "BCDEF"};
  RepairRun run(p, {});
  EXPECT_EQ(run.report.before, 5);
  EXPECT_EQ(run.report.after, 5);
  EXPECT_EQ(run.report.redraws, 0);
}

TEST(FillRepair, WhenNoLetterBreaksEveryRepeatTheCellTakesOneThatLeavesFewest) {
  // Every letter is a word, and so is ZZ: a Z beside a Z counts twice, any other letter
  // once, so one of the two Zs changes and then each free cell holds one occurrence.
  std::vector<std::string> words;
  for (char c = 'A'; c <= 'Z'; ++c) words.push_back(std::string(1, c));
  words.push_back("ZZ");
  SmallPuzzle p{{"A..", "..."}, words, {{1, 1, 0, 1}}, "ZZBCD"};
  RepairRun run(p, {Pick(3, 25)});
  EXPECT_EQ(run.report.before, 2 + 3 + 1);  // two Zs, three other letters, and ZZ
  EXPECT_EQ(run.report.after, 5);
  EXPECT_EQ(run.Changed(), std::vector<std::string>{"2,1"});
  EXPECT_EQ(test::CountOccurrences(run.g.app.st, "ZZ").all, 0);
}

// Short real words crossing a lot, and words over five letters: the fill repeats them often.
std::vector<std::string> ShortWords() {
  return {"FRET", "FUEL", "GAGE", "CAT",  "DOG",  "SUN",  "MOON", "STAR", "TREE", "LEAF", "ROSE",
          "BIRD", "FISH", "WOLF", "BEAR", "DEER", "HARE", "LAMB", "GOAT", "MULE", "OWL",  "EEL",
          "ANT",  "BEE",  "ELK",  "EMU",  "YAK",  "APE",  "RAT",  "BAT",  "HEN",  "COW",  "PIG",
          "FOX",  "RAIN", "SNOW", "HAIL", "WIND", "MIST", "FOG",  "ICE",  "SEA",  "BAY",  "COVE"};
}

std::vector<std::string> FiveLetterWords(unsigned seed) {
  std::vector<std::string> words;
  unsigned x = seed;
  for (int i = 0; i < 40; ++i) {
    std::string w;
    const int len = 2 + static_cast<int>(i % 4);
    for (int k = 0; k < len; ++k) {
      x = x * 1103515245u + 12345u;
      w += static_cast<char>('A' + (x >> 16) % 5);
    }
    words.push_back(w);
  }
  return words;
}

TEST(FillRepair, MadePuzzlesNeverRepeatAWordThroughTheFill) {
  const std::vector<std::vector<std::string>> lists = {ShortWords(), FiveLetterWords(7), FiveLetterWords(8)};
  for (size_t l = 0; l < lists.size(); ++l)
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      SeededSource source(seed);
      test::GenApp g(source);
      test::HandOver(g.app.st, lists[l]);
      GenerationReport report;
      MakePuzzle(g.app, &report);
      ASSERT_EQ(g.app.st.PuzzlePresent, 1);
      EXPECT_EQ(report.Fill.after, 0) << "list " << l << " seed " << seed;
      for (int i = 1; i <= g.app.st.WordCount; ++i) {
        const std::string& w = g.app.st.GridWords[static_cast<size_t>(i)];
        const test::Counted n = test::CountOccurrences(g.app.st, w);
        EXPECT_EQ(n.via_fill, 0) << w << " list " << l << " seed " << seed;
        EXPECT_GE(n.all, 1) << w << " list " << l << " seed " << seed;
      }
    }
}

// A hidden message: its letters stand in the first free cells in reading order and are
// never drawn anew; a repeat they alone make is left and counted.
struct MessageCase {
  const char* name;
  SmallPuzzle puzzle;
  std::vector<float> repair_draws;
  std::vector<std::string> changed;
  std::vector<std::string> rows_after;  // the puzzle lines after the repair
  int after;
  int fixed_only;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class RepairWithMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(RepairWithMessage, LeavesEveryMessageLetterWhereItStands) {
  const MessageCase& c = GetParam();
  RepairRun run(c.puzzle, c.repair_draws);
  const PuzzleState& st = run.g.app.st;
  // The message letters draw nothing: one draw for each free cell after them.
  EXPECT_EQ(run.fill_draws, c.puzzle.fill.size());
  EXPECT_EQ(run.source.Used(), run.fill_draws + c.changed.size());
  EXPECT_EQ(run.Changed(), c.changed);
  for (size_t r = 0; r < c.rows_after.size(); ++r) EXPECT_EQ(st.PuzzleLines[r + 1], c.rows_after[r]) << r + 1;
  EXPECT_EQ(run.report.after, c.after);
  EXPECT_EQ(run.report.fixed_only, c.fixed_only);
}

INSTANTIATE_TEST_SUITE_P(
    FillRepair, RepairWithMessage,
    ::testing::Values(
        // The message spells the placed word again on the next row: nothing else can
        // break it, so it stays and is counted.
        MessageCase{"OnlyMessageLetters",
                    {{"CAT", "..."}, {"CAT"}, {{1, 1, 0, 3}}, "", "cat"},
                    {},
                    {},
                    {"C  A  T  ", "C  A  T  "},
                    1,
                    1},
        // Message letters D, O and a fill G spell DOG again: the fill cell changes (the
        // first of the 25 letters that break it), the message letters do not.
        MessageCase{"MessageAndFill",
                    {{"DOG", "...", "..."}, {"DOG"}, {{1, 1, 0, 3}}, "GXXX", "D-O"},
                    {Pick(1, 25)},
                    {"3,2"},
                    {"D  O  G  ", "D  O  A  ", "X  X  X  "},
                    0,
                    0},
        // The message runs on past the end of a row into the next, skipping placed cells.
        MessageCase{"AcrossRowsAroundPlacedLetters",
                    {{".Q.", "Z..", "..."}, {"QZ"}, {{2, 1, 3, 2}}, "XXX", "a, b c d!"},
                    {},
                    {},
                    {"A  Q  B  ", "Z  C  D  ", "X  X  X  "},
                    0,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gq

namespace gq {
namespace {

// Letters beyond A-Z are codes of their own: the repair draws its new letters from the
// puzzle's alphabet, whatever its codes.
TEST(FillRepair, NewLettersComeFromTheAlphabetOfThePuzzle) {
  const std::string word = "\x80\x81";          // two letters beyond ASCII (say Ж and Ё)
  const std::string alphabet = "\x80\x81\x82";  // the fill's three letters
  FillGrid grid;
  grid.cols = 4;
  grid.rows = 1;
  grid.letters = {'\x80', '\x81', '\x80', '\x81'};  // the word placed, then spelt again by the fill
  grid.kinds = {CellKind::kPlaced, CellKind::kPlaced, CellKind::kFill, CellKind::kFill};
  SeededSource random(3);
  const FillReport report =
      RepairFill(grid, std::vector<std::string>{word}, {{1, 1, 0, 2}}, random, alphabet);
  EXPECT_GE(report.before, 1);
  EXPECT_EQ(report.after, 0);
  for (int k = 2; k < 4; ++k)
    EXPECT_NE(alphabet.find(grid.letters[static_cast<std::size_t>(k)]), std::string::npos) << k;
  EXPECT_NE(std::string(grid.letters.begin() + 2, grid.letters.end()), word);
}

}  // namespace
}  // namespace gq
