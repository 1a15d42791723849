// The playing screen's list of a puzzle with clues: the clues in the words' place until a
// word is found, then the word beside its clue; or the words, the counting sentence, or none.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/keys.h"
#include "console/scripted_device.h"
#include "play/board.h"
#include "play/play.h"
#include "play/play_fixture.h"
#include "support/test_app.h"

namespace gq::play {
namespace {

using test::Trimmed;

int RowOf(Spot s) { return kGridTop + s.row - 1; }
int ColOf(Spot s) { return kGridLeft + 2 * (s.col - 1); }
std::string Click(key::MouseAction action, Spot s) { return key::Mouse(action, RowOf(s), ColOf(s)); }

Puzzle CluedPuzzle() {
  Puzzle p = test::PlayPuzzle();
  // WOOD has none, and is listed as itself among the clues.
  p.Clues = {{"CAT", "a pet"}, {"NET", "a mesh for catching fish"}, {"WASP", "it stings"}, {"WOODEN", "made of trees"}};
  return p;
}

// The list's rows under the count, trimmed, down to the first empty one.
std::vector<std::string> ListRows(const ScreenBuffer& s) {
  std::vector<std::string> rows;
  for (int r = kListTop; r < kListTop + kListRowsShown; ++r) {
    const std::string row = Trimmed(s.Text(r, kListCol, 80 - kListCol + 1));
    if (row.empty()) break;
    rows.push_back(row);
  }
  return rows;
}

TEST(PlayClueList, TheListShowsWhatListAsks) {
  struct Case {
    ListKind list;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      // Sorted by what is shown; a clue too long for the column cut short.
      {ListKind::Auto,
       {"  a mesh for catching \u2026", "  a pet", "  it stings", "  made of trees", "  WOOD", "and 1 secret word"}},
      {ListKind::Clues,
       {"  a mesh for catching \u2026", "  a pet", "  it stings", "  made of trees", "  WOOD", "and 1 secret word"}},
      {ListKind::Words, {"  CAT", "  NET", "  WASP", "  WOOD", "  WOODEN", "and 1 secret word"}},
      {ListKind::Count, {"Find the 5 words.", "and 1 secret word"}},
      {ListKind::None, {}},
  };
  for (const Case& c : cases) {
    const Puzzle puzzle = CluedPuzzle();
    ScriptedDevice keys;
    Console con{keys};
    PlayOptions options;
    options.clock_ms = [] { return 0LL; };
    options.list = c.list;
    PlayOutcome outcome;
    keys.Then([&](const ScreenBuffer& s) {
      EXPECT_EQ(s.Text(3, kListCol, 12), "0 of 5 found") << static_cast<int>(c.list);
      EXPECT_EQ(ListRows(s), c.rows) << static_cast<int>(c.list);
    });
    keys.Press("q");
    PlayPuzzle(con, puzzle, options, outcome);
  }
}

// Found, a word stands beside its clue and is ticked off in its colour; the count goes up
// as ever, and the other clues give nothing away.
TEST(PlayClueList, AWordFoundStandsBesideItsClue) {
  const Puzzle puzzle = CluedPuzzle();
  ScriptedDevice keys;
  Console con{keys};
  PlayOptions options;
  options.clock_ms = [] { return 0LL; };
  PlayOutcome outcome;
  keys.Press(Click(key::MouseAction::kPress, {3, 3}));
  keys.Press(Click(key::MouseAction::kRelease, {5, 5}));  // CAT, down to the right
  keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(3, kListCol, 12), "1 of 5 found");
    EXPECT_EQ(Trimmed(s.RowText(24)), " FOUND: CAT");
    const std::vector<std::string> rows = ListRows(s);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "  a mesh for catching \u2026");
    EXPECT_EQ(rows[1], "\u2713 CAT = a pet");
    EXPECT_EQ(s.At(kListTop + 1, kListCol + 2).fg, kWordColours[0]);  // CAT is the first word
  });
  keys.Press("q");
  PlayPuzzle(con, puzzle, options, outcome);
  ASSERT_EQ(outcome.progress.found.size(), 1u);
  EXPECT_EQ(outcome.progress.found[0].word, 1);
}

// Given up, every word stands beside its clue.
TEST(PlayClueList, TheKeyShownNamesEveryWord) {
  const Puzzle puzzle = CluedPuzzle();
  ScriptedDevice keys;
  Console con{keys};
  PlayOptions options;
  options.clock_ms = [] { return 0LL; };
  PlayOutcome outcome;
  keys.Press("g");
  keys.Press("g");
  keys.Then([&](const ScreenBuffer& s) {
    const std::vector<std::string> rows = ListRows(s);
    EXPECT_EQ(rows, (std::vector<std::string>{"  NET = a mesh for cat\u2026", "  CAT = a pet", "  WASP = it stings",
                                              "  WOODEN = made of tre\u2026", "  WOOD", "* DOG"}));
  });
  keys.Press(" ");
  keys.Press(" ");
  PlayPuzzle(con, puzzle, options, outcome);
}

}  // namespace
}  // namespace gq::play
