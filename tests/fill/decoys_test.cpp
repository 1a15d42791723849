// Decoys in a finished puzzle: near-misses of listed words that catch the eye, written only
// into free fill, and never so that the grid spells what the fill repair keeps out of it.
#include "fill/decoys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/word_file.h"
#include "core/hidden_message.h"
#include "core/languages.h"
#include "core/levels.h"
#include "files/puzzle_fixture.h"
#include "fill/fill_repair.h"
#include "fill/occurrences.h"
#include "generator/generator_support.h"
#include "generator/make_puzzle.h"
#include "lines/placed_words.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::GenApp;
using test::HandOver;


const std::vector<std::string> kAnimals = {"ELEPHANT", "GIRAFFE",  "ZEBRA",   "LION",    "TIGER", "MONKEY",
                                           "PENGUIN",  "KANGAROO", "LEOPARD", "CHEETAH", "HIPPO", "RHINO",
                                           "CAMEL",    "OTTER",    "BADGER",  "WALRUS",  "PANDA", "KOALA"};

// Where each word lies, as the repair takes it: the upper or left end, the code, the length.
std::vector<Placement> PlacementsOf(const Puzzle& st) {
  std::vector<Placement> placements;
  for (const WordPlace& p : WordPlaces(st)) {
    if (!p.placed) continue;
    const bool backwards =
        p.direction == "W" || p.direction == "N" || p.direction == "NW" || p.direction == "NE";
    int code = 0;
    if (p.direction == "S" || p.direction == "N") code = 1;
    if (p.direction == "SE" || p.direction == "NW") code = 2;
    if (p.direction == "SW" || p.direction == "NE") code = 3;
    placements.push_back({backwards ? p.end_col : p.start_col, backwards ? p.end_row : p.start_row, code,
                          static_cast<int>(p.letters.size())});
  }
  return placements;
}

std::string Reversed(const std::string& s) { return {s.rbegin(), s.rend()}; }

bool Holds(const std::string& text, const std::string& word) {
  return text.find(word) != std::string::npos || Reversed(text).find(word) != std::string::npos;
}

// The runs of cells along a line that spell `decoy`, every one of them a free cell (no
// placed letter, no hole, no message letter) but for one placed letter at most, crossed
// where it is the decoy's own: how many such runs there are.
int RunsOfFreeCells(const PuzzleState& st, const std::string& decoy) {
  std::vector<GridCell> message = PuzzleMessageCells(st);
  auto free = [&](int col, int row) {
    return st.CellLetter[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)].empty() &&
           !st.Hole(col, row) &&
           std::find(message.begin(), message.end(), GridCell{col, row}) == message.end();
  };
  int runs = 0;
  const int len = static_cast<int>(decoy.size());
  for (int row = 1; row <= st.GridRows; ++row)
    for (int col = 1; col <= st.GridCols; ++col)
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if (dr == 0 && dc == 0) continue;
          bool spells = true;
          int placed = 0;
          for (int k = 0; k < len && spells; ++k) {
            const int c = col + k * dc, r = row + k * dr;
            spells = c >= 1 && c <= st.GridCols && r >= 1 && r <= st.GridRows &&
                     test::SeenLetter(st, c, r) == decoy[static_cast<std::size_t>(k)];
            if (spells && !free(c, r)) {
              placed +=
                  st.CellLetter[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].empty() ? 2 : 1;
            }
          }
          runs += spells && placed <= 1 ? 1 : 0;
        }
  return runs;
}

struct Made {
  GenerationReport report;
  PuzzleState puzzle;
};

// A puzzle of `words` (a word file's text, so letters beyond ASCII get their codes) at
// `level`, with the built-in words to avoid.
Made MakeAt(const std::string& words, const char* level, std::uint32_t seed, const std::string& language = "",
            const std::string& message = "", const GridRequest& layout = {}) {
  SeededSource source(seed);
  GenApp g(source);
  PuzzleState& st = g.app.st;
  st.Language = language;
  EXPECT_TRUE(cli::ReadWordFile(words, st, RuleFor(LanguageOf(language), false)).empty());
  const Level& at = *LevelOf(level);
  g.app.Directions = LevelDirections(at);
  g.app.Fill = at.fill;
  g.app.FavourHard = at.favour_hard;
  g.app.WordsPerDecoy = at.words_per_decoy;
  g.app.AvoidWords = test::BuiltInAvoidWords();
  g.app.Layout = layout;
  st.HiddenMessage = message;
  Made made;
  MakePuzzle(g.app, &made.report);
  EXPECT_EQ(st.PuzzlePresent, 1) << seed;
  made.puzzle = st;
  return made;
}

std::string Lines(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += w + "\n";
  return text;
}

// Everything the repair makes sure of, checked on the finished grid with its own search and
// with a plain count of every reading, and the decoys themselves.
void ExpectSound(const Made& made, const std::vector<std::string>& avoid, const std::string& what) {
  SCOPED_TRACE(what);
  const PuzzleState& st = made.puzzle;
  const std::vector<std::string> listed(st.GridWords.begin() + 1, st.GridWords.begin() + 1 + st.WordCount);
  for (const std::string& decoy : made.puzzle.Decoys) {
    EXPECT_GE(decoy.size(), 3u);
    for (const std::string& w : listed) EXPECT_FALSE(Holds(decoy, w)) << decoy << " holds " << w;
    for (const std::string& a : avoid) EXPECT_FALSE(Holds(decoy, a)) << decoy << " holds " << a;
    // Written into free cells along a line, in the grid's letters.
    EXPECT_GE(RunsOfFreeCells(st, decoy), 1) << decoy;
  }
  // The repair's own search over the finished grid finds nothing to mend.
  FillGrid grid = PuzzleFillGrid(st);
  SeededSource scratch(1);
  std::vector<std::string> avoided;
  for (const std::string& a : avoid)
    if (std::find(listed.begin(), listed.end(), a) == listed.end() &&
        std::find(listed.begin(), listed.end(), Reversed(a)) == listed.end())
      avoided.push_back(a);
  const FillReport again = RepairFill(grid, listed, PlacementsOf(st), scratch, st.FillLetters, avoided);
  EXPECT_EQ(again.before, 0);
  // No word to avoid but those the generation itself could not mend (placed or message
  // letters spell them), each where it was.
  auto where = [](const std::vector<AvoidedWord>& words) {
    std::vector<std::string> at;
    for (const AvoidedWord& w : words)
      at.push_back(w.word + " " + std::to_string(w.col) + "," + std::to_string(w.row) + "," +
                   std::to_string(w.code));
    std::sort(at.begin(), at.end());
    return at;
  };
  EXPECT_EQ(where(again.avoided), where(made.report.Fill.avoided));
  EXPECT_EQ(again.avoid_before,
            std::count_if(made.report.Fill.avoided.begin(), made.report.Fill.avoided.end(),
                          [](const AvoidedWord& w) { return !w.placed_only; }));
  // And every listed word reads exactly once, however it is looked for.
  for (const std::string& w : listed) EXPECT_EQ(test::CountOccurrences(st, w).all, 1) << w;
}

// Over many seeds, with the built-in words to avoid: no decoy is a listed word or a word to
// avoid, none lies on a placed letter, the grid spells no listed word twice and no word to
// avoid, and a seed gives the same puzzle again.
TEST(Decoys, NearMissesThatSpellNothingTheRepairKeepsOut) {
  const std::vector<std::string> avoid = test::BuiltInAvoidWords();
  ASSERT_GT(avoid.size(), 20u);
  const std::string words = Lines(kAnimals);
  for (const char* level : {"hard", "expert"}) {
    std::size_t written = 0;
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      const Made made = MakeAt(words, level, seed);
      ExpectSound(made, avoid, std::string(level) + " seed " + std::to_string(seed));
      EXPECT_LE(static_cast<int>(made.puzzle.Decoys.size()),
                DecoyCount(LevelOf(level)->words_per_decoy, static_cast<int>(kAnimals.size())));
      written += made.puzzle.Decoys.size();
      const Made again = MakeAt(words, level, seed);
      EXPECT_EQ(again.puzzle.Decoys, made.puzzle.Decoys);
      EXPECT_EQ(again.puzzle.PuzzleLines, made.puzzle.PuzzleLines) << seed;
    }
    // A grid grown to the words has room for most of them.
    EXPECT_GT(written, 25u * static_cast<std::size_t>(DecoyCount(LevelOf(level)->words_per_decoy, 18)) / 2)
        << level;
  }
}

// The placed words keep every letter, and the decoy is no stranger: a decoy made from a
// word begins as that word does or differs from it in one letter only.
TEST(Decoys, ComeFromTheListedWordsAndLeaveThemWhole) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const Made made = MakeAt(Lines(kAnimals), "expert", seed);
    const PuzzleState& st = made.puzzle;
    for (const WordPlace& p : WordPlaces(st)) EXPECT_TRUE(p.placed) << p.word;
    for (const std::string& decoy : made.puzzle.Decoys) {
      bool near = false;
      for (const std::string& w : kAnimals) {
        if (w.size() > decoy.size() && w.compare(0, decoy.size(), decoy) == 0) near = true;
        if (w.size() == decoy.size() && w[0] == decoy[0]) {
          int differ = 0;
          for (std::size_t k = 0; k < w.size(); ++k) differ += w[k] != decoy[k] ? 1 : 0;
          near = near || differ == 1;
        }
      }
      EXPECT_TRUE(near) << decoy;
    }
  }
}

// A French list: the changed letter is one of the fill's, in the puzzle's letter codes.
TEST(Decoys, BeyondAsciiTheyAreInTheGridsOwnLetters) {
  const std::string words =
      "fenêtre\nréfrigérateur\ncuisine\nchambre\nescalier\nplafond\ncheminée\ngarçon\nélève\nbibliothèque\n";
  std::size_t written = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const Made made = MakeAt(words, "expert", seed, "fr");
    const PuzzleState& st = made.puzzle;
    ExpectSound(made, test::BuiltInAvoidWords(), "seed " + std::to_string(seed));
    for (const std::string& decoy : made.puzzle.Decoys) {
      for (char c : decoy) EXPECT_NE(st.FillLetters.find(c), std::string::npos) << st.Letters.Decode(decoy);
      // It reads as UTF-8 once decoded, as every letter of the grid does.
      EXPECT_FALSE(st.Letters.Decode(decoy).empty());
    }
    written += made.puzzle.Decoys.size();
  }
  EXPECT_GT(written, 0u);
}

// The hidden message's letters and a shape's holes stay as they are; a tight grid takes what
// fits and the puzzle is made all the same.
TEST(Decoys, NeverOnTheMessageOrAHoleAndATightGridTakesFewer) {
  const std::string message = "WELL DONE YOU FOUND THEM ALL";
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const Made made = MakeAt(Lines(kAnimals), "expert", seed, "", message);
    const PuzzleState& st = made.puzzle;
    LetterCodes codes = st.Letters;
    const std::string letters = MessageLetters(message, codes);
    const std::vector<GridCell> cells = PuzzleMessageCells(st);
    ASSERT_EQ(cells.size(), letters.size());
    for (std::size_t k = 0; k < cells.size(); ++k)
      EXPECT_EQ(test::SeenLetter(st, cells[k].col, cells[k].row), letters[k]) << seed;
    ExpectSound(made, test::BuiltInAvoidWords(), "message, seed " + std::to_string(seed));
  }
  GridRequest heart;
  heart.size = GridRequest::Size::kAuto;
  heart.shape = "heart";
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    const Made made = MakeAt(Lines(kAnimals), "expert", seed, "", "", heart);
    ExpectSound(made, test::BuiltInAvoidWords(), "heart, seed " + std::to_string(seed));
    for (int row = 1; row <= made.puzzle.GridRows; ++row)
      for (int col = 1; col <= made.puzzle.GridCols; ++col)
        if (made.puzzle.Hole(col, row)) {
          EXPECT_EQ(test::SeenLetter(made.puzzle, col, row), ' ');
        }
  }
  // Every cell but a few taken by the words: no room for nine decoys, and no refusal.
  GridRequest tight;
  tight.size = GridRequest::Size::kAuto;
  const Made made = MakeAt(Lines(kAnimals), "expert", 3, "", "", tight);
  EXPECT_LT(static_cast<int>(made.puzzle.Decoys.size()), DecoyCount(2, static_cast<int>(kAnimals.size())));
  ExpectSound(made, test::BuiltInAvoidWords(), "tight");
}

// Without a level no decoy is drawn, so the puzzle's draws stay those of before.
TEST(Decoys, NoneWithoutALevel) {
  SeededSource a(5);
  GenApp g(a);
  HandOver(g.app.st, kAnimals);
  MakePuzzle(g.app);
  EXPECT_TRUE(g.app.st.Decoys.empty());
  SeededSource b(5);
  GenApp h(b);
  HandOver(h.app.st, kAnimals);
  h.app.WordsPerDecoy = 2;
  MakePuzzle(h.app);
  EXPECT_FALSE(h.app.st.Decoys.empty());
  EXPECT_EQ(g.app.st.CellLetter, h.app.st.CellLetter) << "decoys come after the placement";
  EXPECT_NE(g.app.st.PuzzleLines, h.app.st.PuzzleLines);
}

}  // namespace
}  // namespace gq
