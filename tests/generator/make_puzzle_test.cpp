// The generation driver: progress screen, sizing, placement rules, refusals and the finished puzzle.
#include "generator/make_puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "console/keys.h"
#include "generator/generator_support.h"
#include "generator/puzzle_check.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::FindPaths;
using test::GenApp;
using test::HandOver;
using test::Reversed;
using test::OnPaper;
using test::Path;
using test::Pick;
using test::Trimmed;

// Words of random capitals (from `alphabet`) with lengths in [lo, hi], all different.
std::vector<std::string> RandomWords(unsigned seed, int count, int lo, int hi,
                                     const std::string& alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ") {
  std::mt19937 rng(seed);
  std::set<std::string> seen;
  std::vector<std::string> words;
  while (static_cast<int>(words.size()) < count) {
    int len = lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    std::string w;
    for (int k = 0; k < len; ++k) w += alphabet[rng() % alphabet.size()];
    if (seen.insert(w).second) words.push_back(w);
  }
  return words;
}

TEST(MakePuzzle, ShowsTheWordCountAndTheWordBeingPlaced) {
  test::WatchedSource source(7);
  GenApp g(source, "0");
  HandOver(g.app.st, {"APPLE", "PEAR", "FIG", "PLUM", "KIWI", "LIME", "DATE"});
  std::vector<std::string> heading;
  std::vector<int> progress;
  source.hook = [&] {
    if (heading.empty()) heading = {Trimmed(g.Row(12)), g.con.Screen().Text(20, 33, 16)};
    std::string number = Trimmed(g.con.Screen().Text(22, 39, 5));
    if (!number.empty() && g.Row(20).find("FIGURING") != std::string::npos) {
      int n = std::stoi(number);
      if (progress.empty() || progress.back() != n) progress.push_back(n);
    }
  };
  MakePuzzle(g.app);
  ASSERT_EQ(heading.size(), 2u);
  EXPECT_EQ(heading[0], "*** 7  *** WORDS.");
  EXPECT_EQ(heading[1], "*** FIGURING ***");
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(g.keys.Waits(), 0) << "a made puzzle never waits for a key";
}

struct SingleWordCase {
  int rotation_draw;  // RandomUpTo(4)
  int toggle_draw;    // RandomUpTo(2)
  int cols, rows;     // after trimming
  int start_col, code;
  bool reversed;
};

class SingleWord : public ::testing::TestWithParam<SingleWordCase> {};

TEST_P(SingleWord, GoesInAtTheFirstTryInTheRotationDirection) {
  const SingleWordCase& c = GetParam();
  std::vector<float> draws{Pick(c.rotation_draw, 4), Pick(c.toggle_draw, 2)};
  draws.resize(2 + 2 + 12, 0.5f);  // the try, then one fill letter per free cell
  ScriptedSource source(draws);
  GenApp g(source);
  HandOver(g.app.st, {"WORD"});
  MakePuzzle(g.app);
  const PuzzleState& st = g.app.st;
  ASSERT_EQ(st.PuzzleRefused, 0);
  EXPECT_EQ(st.GridCols, c.cols);
  EXPECT_EQ(st.GridRows, c.rows);
  std::string read;
  for (int k = 0; k < 4; ++k)
    read += st.CellLetter[c.start_col + k * test::StepCol(c.code)][1 + k * test::StepRow(c.code)];
  EXPECT_EQ(read, c.reversed ? "DROW" : "WORD");
  EXPECT_EQ(st.CellEnds[c.start_col][1], 1 << c.code);
  // The grid word is left the other way round from the letters in the grid.
  EXPECT_EQ(st.GridWords[1], Reversed(read));
  // A down-left word as wide and high as the grid draws nothing for its start.
  const size_t try_draws = c.code == 3 ? 0 : 2;
  const size_t fill_draws = c.cols * c.rows == 16 ? 12 : 0;
  EXPECT_EQ(source.Used(), 2 + try_draws + fill_draws);
}

INSTANTIATE_TEST_SUITE_P(MakePuzzle, SingleWord,
                         ::testing::Values(SingleWordCase{4, 2, 4, 1, 1, 0, false},   // (4 mod 4) + 1 = 1
                                           SingleWordCase{1, 1, 1, 4, 1, 1, true},    // 2: vertical
                                           SingleWordCase{2, 2, 4, 4, 1, 2, false},   // 3: down-right
                                           SingleWordCase{3, 1, 4, 4, 4, 3, true}));  // 4: down-left

TEST(MakePuzzle, AWordTooLongForTheWidthTurnsUntilItLiesVertically) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SeededSource source(seed);
    GenApp g(source);
    HandOver(g.app.st, {std::string(26, 'Q')});
    MakePuzzle(g.app);
    ASSERT_EQ(g.app.st.PuzzleRefused, 0);
    EXPECT_EQ(g.app.st.GridCols, 1) << seed;
    EXPECT_EQ(g.app.st.GridRows, 26) << seed;
  }
}

TEST(MakePuzzle, RefusedAtTheFirstSizingChangesNothingButTheOrder) {
  ScriptedSource source({});
  GenApp g(source, "0");
  std::vector<std::string> words(199, "ABCDEFGHIJKL");
  words.push_back("ABCDEFGHIJKLM");  // 2401 letters: 25 columns by 115 rows
  HandOver(g.app.st, words);
  PuzzleState& st = g.app.st;
  st.PuzzlePresent = 1;
  st.PuzzleSaved = 1;
  st.CellLetter[3][3] = "Z";
  st.PuzzleLines[1] = "OLD";
  std::vector<std::string> seen_at_bell;
  g.keys.on_beep = [&] { seen_at_bell = {Trimmed(g.Row(12)), Trimmed(g.Row(20))}; };
  g.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(12, 10, 57), "THE PROGRAM MAXIMUM OF 101 PUZZLE LINES HAS BEEN REACHED.");
    EXPECT_EQ(s.Text(13, 15, 47), "THE PUZZLE WILL NOT BE CREATED.  PRESS ANY KEY.");
    EXPECT_EQ(s.At(12, 10).fg, 15) << "bright white on a monochrome monitor too";
    EXPECT_EQ(s.At(13, 15).fg, 15);
    EXPECT_EQ(s.Foreground(), 7);
  });
  g.keys.Press(key::F1);  // an extended key counts
  MakePuzzle(g.app);
  EXPECT_TRUE(g.keys.Finished());
  EXPECT_EQ(g.keys.Beeps(), 1);
  EXPECT_EQ(seen_at_bell, (std::vector<std::string>{"*** 200  *** WORDS.",
                                                    "                                *** FIGURING ***"}));
  EXPECT_EQ(st.WordCount, 200);
  EXPECT_EQ(st.GridCols, 25);
  EXPECT_EQ(st.GridRows, 115);
  EXPECT_EQ(st.GridWords[1], "ABCDEFGHIJKLM");
  EXPECT_EQ(st.WordList[200], "ABCDEFGHIJKLM");
  EXPECT_EQ(st.PuzzleRefused, 1);
  EXPECT_EQ(st.PuzzlePresent, 1);
  EXPECT_EQ(st.PuzzleSaved, 1);
  EXPECT_EQ(st.CellLetter[3][3], "Z");
  EXPECT_EQ(st.PuzzleLines[1], "OLD");
  EXPECT_EQ(source.Used(), 0u);
}

TEST(MakePuzzle, RefusedDuringGrowthKeepsThePlacedWordsAndNoLines) {
  // Three 78-letter words can only stand upright; the fourth must take the unused
  // down-left direction, where it never fits, so the grid grows to 100 rows.
  SeededSource source(99);
  GenApp g(source);
  HandOver(g.app.st,
           {std::string(78, 'A'), std::string(78, 'B'), std::string(78, 'C'), std::string(78, 'D')});
  PuzzleState& st = g.app.st;
  st.PuzzlePresent = 0;
  st.PuzzleSaved = 1;
  g.keys.Press("X");
  MakePuzzle(g.app);
  EXPECT_TRUE(g.keys.Finished());
  EXPECT_EQ(st.PuzzleRefused, 1);
  EXPECT_EQ(st.PuzzlePresent, 0);
  EXPECT_EQ(st.PuzzleSaved, 1);
  EXPECT_EQ(st.WordCount, 4);
  EXPECT_EQ(st.GridCols, 26);
  EXPECT_EQ(st.GridRows, 100);
  std::map<std::string, int> letters;
  for (const auto& column : st.CellLetter)
    for (const auto& cell : column)
      if (!cell.empty()) ++letters[cell];
  EXPECT_EQ(letters, (std::map<std::string, int>{{"A", 78}, {"B", 78}, {"C", 78}}));
  for (int row = 0; row <= kMaxRow; ++row) {
    EXPECT_EQ(st.SolutionMarkLines[row], "");
    EXPECT_EQ(st.SolutionLetterLines[row], "");
    EXPECT_EQ(st.PuzzleLines[row], "");
  }
}

TEST(MakePuzzle, AWordThatNeverFitsGrowsTheGridAfterTwiceItsAreaInAttempts) {
  // The fourth 78-letter word must lie down-left and never fits. Its draws are counted from
  // the start of its placement to the refusal: every attempt is two tries, every try draws
  // the start column (the count 26 - 78 is not 0) and the start row unless the grid is as
  // high as the word, and the grid grows each time the attempts reach twice its area.
  test::WatchedSource source(99);
  GenApp g(source);
  HandOver(g.app.st,
           {std::string(78, 'A'), std::string(78, 'B'), std::string(78, 'C'), std::string(78, 'D')});
  g.keys.Press("X");
  long long first = -1;
  int cols = 0, rows = 0;
  source.hook = [&] {
    if (first < 0 && Trimmed(g.con.Screen().Text(22, 39, 4)) == " 4") {
      first = source.Draws();
      cols = g.app.st.GridCols;
      rows = g.app.st.GridRows;
    }
  };
  MakePuzzle(g.app);
  ASSERT_GE(first, 0);
  ASSERT_EQ(cols, 25);  // no growth before the fourth word, so growth begins with a column
  ASSERT_EQ(rows, 78);
  long long expected = 0;
  for (int growths = 0;; ++growths) {
    const long long draws_per_try = rows > 78 ? 2 : 1;
    expected += 2LL * rows * cols * 2 * draws_per_try;
    if (cols < 26 && growths % 2 == 0)
      ++cols;
    else
      ++rows;
    if (rows >= 100) break;
  }
  EXPECT_EQ(source.Draws() - first + 1, expected);
  EXPECT_EQ(g.app.st.PuzzleRefused, 1);
}

struct ListRefusalCase {
  const char* name;
  std::vector<std::string> words;
  const char* message;
  int word_count_after;
};

class ListRefusal : public ::testing::TestWithParam<ListRefusalCase> {};

TEST_P(ListRefusal, NeverReachesThePlacement) {
  const ListRefusalCase& c = GetParam();
  ScriptedSource source({});
  GenApp g(source, "0");
  HandOver(g.app.st, c.words);
  PuzzleState& st = g.app.st;
  st.PuzzlePresent = 1;
  st.PuzzleSaved = 0;
  st.GridCols = 7;
  st.GridRows = 5;
  st.CellLetter[1][1] = "K";
  const PuzzleState before = st;
  g.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(12)), std::string(9, ' ') + c.message);
    EXPECT_EQ(s.Text(13, 15, 47), "THE PUZZLE WILL NOT BE CREATED.  PRESS ANY KEY.");
    EXPECT_EQ(s.At(12, 10).fg, 15);
  });
  g.keys.Press(key::Enter);
  MakePuzzle(g.app);
  EXPECT_TRUE(g.keys.Finished());
  EXPECT_EQ(g.keys.Beeps(), 1);
  EXPECT_EQ(st.PuzzleRefused, 1);
  EXPECT_EQ(st.WordCount, c.word_count_after);
  EXPECT_EQ(st.PuzzlePresent, before.PuzzlePresent);
  EXPECT_EQ(st.PuzzleSaved, before.PuzzleSaved);
  EXPECT_EQ(st.GridCols, 7);
  EXPECT_EQ(st.GridRows, 5);
  EXPECT_EQ(st.WordList, before.WordList);
  EXPECT_EQ(st.GridWords, before.GridWords);
  EXPECT_EQ(st.CellLetter, before.CellLetter);
  EXPECT_EQ(source.Used(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    MakePuzzle, ListRefusal,
    ::testing::Values(
        ListRefusalCase{"EmptyList", {}, "THERE ARE NO WORDS IN THE LIST.", 0},
        ListRefusalCase{"WordWithoutLetters", {"AB", "- -", "CDE"}, "A WORD IN THE LIST HAS NO LETTERS.", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakePuzzle, AMadePuzzleIsPresentUnsavedAndItsListsAreOrdered) {
  SeededSource source(5);
  GenApp g(source);
  // Two words of each length, entered in an order the length sort must keep.
  HandOver(g.app.st, {"OX", "MOOSE", "YAK", "HORSE", "EMU", "GO"});
  PuzzleState& st = g.app.st;
  st.PuzzleSaved = 1;
  st.PuzzleRefused = 1;
  MakePuzzle(g.app);
  EXPECT_EQ(st.PuzzlePresent, 1);
  EXPECT_EQ(st.PuzzleSaved, 0);
  EXPECT_EQ(st.PuzzleRefused, 0);
  EXPECT_EQ(st.WordCount, 6);
  std::vector<std::string> list(st.WordList.begin() + 1, st.WordList.begin() + 7);
  EXPECT_EQ(list, (std::vector<std::string>{"EMU", "GO", "HORSE", "MOOSE", "OX", "YAK"}));
  const std::vector<std::string> by_length{"MOOSE", "HORSE", "YAK", "EMU", "OX", "GO"};
  for (int i = 1; i <= 6; ++i) {
    const std::string& w = st.GridWords[static_cast<size_t>(i)];
    EXPECT_TRUE(w == by_length[i - 1] || w == Reversed(by_length[i - 1])) << i << " " << w;
  }
  EXPECT_EQ(g.keys.Waits(), 0);
}

// What every made puzzle must satisfy, read back from its letters, marks and lines alone.
void CheckPuzzle(const PuzzleState& st, const std::vector<std::string>& typed, const std::string& what) {
  SCOPED_TRACE(what);
  const int n = st.WordCount;
  ASSERT_EQ(n, static_cast<int>(typed.size()));
  ASSERT_GE(st.GridCols, 1);
  ASSERT_LE(st.GridCols, 26);
  ASSERT_GE(st.GridRows, 1);
  ASSERT_LE(st.GridRows, 99);

  // Every word lies along a marked path whose marks are all in the grid, and the paths
  // explain every letter and every mark. Where a word can be read in more than one place
  // (small alphabets), any of its readings may be the one it was written in.
  auto marks_of = [&](const Path& p, int len, Grid<int>& ends, Grid<int>& links, Grid<int>& covered) {
    for (int k = 0; k < len; ++k) {
      const int c = p.col + k * test::StepCol(p.code), r = p.row + k * test::StepRow(p.code);
      covered[c][r] = 1;
      if (k == 0) ends[c][r] |= 1 << p.code;
      if (k == len - 1) ends[c][r] |= 16 << p.code;
      if (k > 0 && k < len - 1) {
        links[c][r] |= 1 << p.code;
        if (p.code >= 1) links[c][r + 1] |= 16 << p.code;
      }
    }
  };
  Grid<int> ends{}, links{}, covered{};
  std::vector<int> code_of(static_cast<size_t>(n) + 1, -1);
  for (int i = 1; i <= n; ++i) {
    const std::string written = Reversed(st.GridWords[static_cast<size_t>(i)]);
    const int len = static_cast<int>(written.size());
    int readings = 0;
    for (const Path& p : FindPaths(st, written)) {
      Grid<int> e{}, l{}, cov{};
      marks_of(p, len, e, l, cov);
      bool inside = true;
      for (int c = 0; c <= kMaxCol && inside; ++c)
        for (int r = 0; r <= kMaxRow && inside; ++r)
          inside = (e[c][r] & ~st.CellEnds[c][r]) == 0 && (l[c][r] & ~st.CellLinks[c][r]) == 0;
      if (!inside) continue;
      ++readings;
      code_of[static_cast<size_t>(i)] = readings == 1 ? p.code : -1;
      marks_of(p, len, ends, links, covered);
    }
    ASSERT_GE(readings, 1) << "word " << i << " " << written;
  }
  for (int c = 1; c <= st.GridCols; ++c)
    for (int r = 1; r <= st.GridRows + 1; ++r) {
      ASSERT_EQ(st.CellEnds[c][r], ends[c][r]) << c << "," << r;
      ASSERT_EQ(st.CellLinks[c][r], links[c][r]) << c << "," << r;
      if (r <= st.GridRows) {
        ASSERT_EQ(covered[c][r] == 1, !st.CellLetter[c][r].empty()) << c << "," << r;
      }
    }

  // Trimmed: every edge holds a letter.
  auto has = [&](int c, int r) { return !st.CellLetter[c][r].empty(); };
  bool top = false, bottom = false, left = false, right = false;
  for (int c = 1; c <= st.GridCols; ++c) top |= has(c, 1), bottom |= has(c, st.GridRows);
  for (int r = 1; r <= st.GridRows; ++r) left |= has(1, r), right |= has(st.GridCols, r);
  EXPECT_TRUE(top && bottom && left && right);

  // The fourth to sixth words take the highest direction no earlier word took; the rotation
  // advances from the first word's direction (which it always gets, at most 25 letters).
  const bool unambiguous = std::all_of(code_of.begin() + 1, code_of.begin() + 1 + std::min(n, 6),
                                       [](int code) { return code >= 0; });
  if (unambiguous && st.GridWords[1].size() <= 25) {
    int rotation = code_of[1] + 1;
    std::set<int> used{code_of[1] + 1};
    for (int i = 2; i <= n; ++i) {
      rotation = rotation % 4 + 1;
      if (i >= 4 && i <= 6) {
        for (int d = 1; d <= 4; ++d)
          if (!used.count(d)) rotation = d;
        EXPECT_EQ(code_of[static_cast<size_t>(i)] + 1, rotation) << "word " << i;
      }
      used.insert(code_of[static_cast<size_t>(i)] + 1);
    }
  }

  // Solution letter lines: "+" exactly on free cells; every line advances three per cell.
  for (int r = 1; r <= st.GridRows + 1; ++r) {
    auto marks = OnPaper(st.SolutionMarkLines[r]);
    auto letters = OnPaper(st.SolutionLetterLines[r]);
    EXPECT_GE(marks.lowest, 1);
    EXPECT_GE(letters.lowest, 1);
    EXPECT_EQ(marks.end, 2 + 3 * st.GridCols);
    if (r > st.GridRows) {
      EXPECT_EQ(st.SolutionLetterLines[r], " ");
      continue;
    }
    EXPECT_EQ(letters.end, 2 + 3 * st.GridCols);
    for (int c = 1; c <= st.GridCols; ++c) {
      const std::string strikes = letters.At(3 * c - 1);
      if (st.CellLetter[c][r].empty())
        ASSERT_EQ(strikes, "+") << c << "," << r;
      else
        ASSERT_NE(strikes.find(st.CellLetter[c][r]), std::string::npos) << c << "," << r;
    }
  }
  // Puzzle lines: the grid's letters, capitals in the free cells, nothing else.
  for (int r = 1; r <= st.GridRows; ++r) {
    const std::string& line = st.PuzzleLines[r];
    ASSERT_EQ(line.size(), 3u * static_cast<size_t>(st.GridCols));
    for (int c = 1; c <= st.GridCols; ++c) {
      const char ch = line[3 * static_cast<size_t>(c) - 3];
      if (st.CellLetter[c][r].empty())
        EXPECT_TRUE(ch >= 'A' && ch <= 'Z');
      else
        EXPECT_EQ(std::string(1, ch), st.CellLetter[c][r]);
      EXPECT_EQ(line.substr(3 * static_cast<size_t>(c) - 2, 2), "  ");
    }
  }
  EXPECT_EQ(st.PuzzleLines[st.GridRows + 1], "");

  // The display list: the same words, sorted.
  std::vector<std::string> list(st.WordList.begin() + 1, st.WordList.begin() + 1 + n);
  std::vector<std::string> expected = typed;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(list, expected);
}

struct ListCase {
  const char* name;
  std::vector<std::string> words;
};

std::vector<ListCase> PropertyLists() {
  std::vector<ListCase> lists{
      {"Mixed", RandomWords(1, 12, 3, 15)},
      {"SixtyOfEight", RandomWords(2, 60, 8, 8)},
      {"TwoHundredOneOfNine", RandomWords(3, 201, 9, 9)},
      {"TwoLetterAlphabet", RandomWords(4, 40, 2, 9, "AB")},
      {"Digits", RandomWords(5, 30, 1, 6, "0123456789")},
      {"OneLetterWords", RandomWords(6, 20, 1, 1)},
  };
  auto growth = RandomWords(7, 30, 10, 20);
  growth.insert(growth.begin() + 3, std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  lists.push_back({"TwentySixLetters", growth});
  auto tall = RandomWords(8, 3, 27, 78);
  for (auto& w : RandomWords(9, 25, 3, 12)) tall.push_back(w);
  lists.push_back({"ThreeUprightOnly", tall});
  // Typed forms with blanks and hyphens: the grid gets the letters only.
  lists.push_back({"BlanksAndHyphens", {"ICE AGE", "X-RAY", "NEW YORK", "T-REX", "A B C"}});
  return lists;
}

TEST(MakePuzzle, EveryWordCanBeReadBackAndTheLinesMatchTheGrid) {
  for (const ListCase& list : PropertyLists()) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SeededSource source(seed * 7919u);
      GenApp g(source);
      HandOver(g.app.st, list.words);
      MakePuzzle(g.app);
      ASSERT_EQ(g.app.st.PuzzleRefused, 0) << list.name << " seed " << seed;
      CheckPuzzle(g.app.st, list.words, std::string(list.name) + " seed " + std::to_string(seed));
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace gq
