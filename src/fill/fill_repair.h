// Mending the random fill so that no listed word can be found a second time through it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gq {

class UniformSource;
class WordAutomaton;
struct App;
struct Puzzle;

// The fill of a puzzle in English: A to Z.
inline constexpr std::string_view kBasicFill = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Where a word was written: its first cell (the upper or left end), its direction code
// 0..3 (across, down, down-right, down-left) and its length.
struct Placement {
  int col = 0;
  int row = 0;
  int code = 0;
  int length = 0;
};

enum class CellKind : unsigned char {
  kPlaced,  // a letter of a placed word
  kFill,    // a random fill letter the repair may draw anew
  kFixed,   // a fill letter that must stay as it is
};

// The finished grid as the puzzle page shows it: placed letters and fill letters.
struct FillGrid {
  int cols = 0;
  int rows = 0;
  std::vector<char> letters;  // cell (col, row) at (row - 1) * cols + (col - 1)
  std::vector<CellKind> kinds;
  int Index(int col, int row) const { return (row - 1) * cols + (col - 1); }
};

// Occurrences of listed words, read in any of the eight directions, counted once for each
// word and set of cells. "Accidental" means not lying along the path of a placed word.
// A word to avoid that the grid still spells: where it reads, from its first letter.
struct AvoidedWord {
  std::string word;  // as it reads
  int col = 0;
  int row = 0;
  int code = 0;              // the direction code of its line, 0..3
  bool backwards = false;    // read against the code's direction (W, N, NW, NE)
  bool placed_only = false;  // made of placed letters alone
  // The kinds of letter it runs through (a word left after the repair may hold fixed
  // letters, such as a hidden message's, and fill letters that no redraw could change).
  bool through_placed = false;
  bool through_fixed = false;
  bool through_fill = false;
};

// Who spells it, for a message: "the placed letters", "the placed and fill letters"...
// with `fixed` the name of the fixed letters ("message").
std::string SpeltBy(const AvoidedWord& word, std::string_view fixed = "message");

struct FillReport {
  int before = 0;         // accidental occurrences through fill cells before the repair
  int after = 0;          // the same after it (0 unless no letter can break one)
  int placed_only = 0;    // accidental occurrences made of placed letters only
  int redraws = 0;        // fill letters drawn anew
  int fixed_only = 0;     // of `after`, those whose only letters off placed words are fixed ones
  int avoid_before = 0;   // occurrences of words to avoid through fill cells once listed words are mended
  int avoid_redraws = 0;  // fill letters drawn anew for them (also counted in `redraws`)
  std::vector<AvoidedWord> avoided;  // words to avoid left in the grid: no fill letter can break them
};

// Breaks every accidental occurrence that covers a fill cell by drawing new letters for
// fill cells (kFill only), choosing each time among the letters that leave the fewest
// occurrences through the cell. Ends after at most as many redraws as there were
// occurrences; draws nothing when there is none. `words` are the grid words; a new letter
// comes from `alphabet`, the fill's letters (letter codes).
//
// Then, only when the grid so mended spells one of `avoid` (in any of the eight directions)
// through a fill cell, the same again over the listed words and the words to avoid
// together, so that a grid that spells none keeps the letters the first repair gave it.
// Words to avoid that only placed or fixed letters spell are reported, not mended.
FillReport RepairFill(FillGrid& grid, std::span<const std::string> words,
                      const std::vector<Placement>& placements, UniformSource& random,
                      std::string_view alphabet = kBasicFill, std::span<const std::string> avoid = {});

// One run of letters the repair's search finds along a line: the line (by its key), the
// first and last positions along it, and whether it spells a word to avoid.
struct SpeltRun {
  int line = 0;
  int first = 0;
  int last = 0;
  bool avoid = false;
  auto operator<=>(const SpeltRun&) const = default;
};

// The repair's own search, kept for many looks at one grid whose fill letters change: what
// would be mended (a listed word through a cell that is not a placed letter) or reported (a
// word to avoid, wherever it reads) along the lines through some cells.
class GridSearch {
 public:
  GridSearch(std::span<const std::string> words, std::span<const std::string> avoid,
             const std::vector<Placement>& placements);
  ~GridSearch();
  GridSearch(const GridSearch&) = delete;
  GridSearch& operator=(const GridSearch&) = delete;

  // Along the lines through `cells` (indexes of `grid`) in all four orientations, sorted.
  std::vector<SpeltRun> Through(FillGrid& grid, const std::vector<int>& cells) const;

 private:
  std::unique_ptr<WordAutomaton> words_;
  std::unique_ptr<WordAutomaton> avoid_;  // or none
  std::vector<Placement> placements_;
};

// The grid of a built puzzle as the repair takes it: the placed letters from CellLetter,
// the fill letters from PuzzleLines; holes and the hidden message's letters are fixed.
FillGrid PuzzleFillGrid(const Puzzle& st);

// The words the fill of app.st must not spell: app.AvoidWords but for the puzzle's own
// words (a listed word was asked for).
std::vector<std::string> AvoidedFor(const App& app);

// The fill letters of `grid` (every cell but the placed ones) back into st.PuzzleLines.
void WriteFillLetters(const FillGrid& grid, Puzzle& st);

// RepairFill on a just-built puzzle: the placed letters from CellLetter, the fill letters
// from PuzzleLines, which get the new letters from FillLetters; the hidden message's
// letters are fixed. The words to avoid are app.AvoidWords, but for the puzzle's own
// words: a listed word was asked for.
// `placements` are those of the trimmed grid.
FillReport RepairPuzzleFill(App& app, const std::vector<Placement>& placements);

}  // namespace gq
