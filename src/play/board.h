// The playing screen: the grid (scrolled to the cursor when it is larger than the screen),
// the word list with the count, the clock, a notice line and the keys.
#pragma once

#include <optional>
#include <string>

#include "core/list_kind.h"
#include "play/game.h"

namespace gq {
class Console;
}

namespace gq::play {

// Where the screen puts things: grid rows 3..23 with a letter every second column from
// column 3, the word list from column 57, the notice on row 24 and the keys on row 25.
inline constexpr int kGridTop = 3;
inline constexpr int kGridRowsShown = 21;
inline constexpr int kGridLeft = 3;
inline constexpr int kGridColsShown = 26;
inline constexpr int kListCol = 57;
inline constexpr int kListTop = 4;
inline constexpr int kListRowsShown = 20;
inline constexpr int kNoticeRow = 24;
inline constexpr int kKeysRow = 25;

// The word found first on a cell, or given by the key, takes colour (index - 1) of these
// in turn: red, blue, green, magenta, yellow, as the printed key's outlines.
inline constexpr int kWordColours[] = {12, 9, 10, 13, 14};

struct View {
  Spot cursor{1, 1};
  std::optional<Spot> anchor;  // the first cell of a selection under way
  int top_row = 1;             // the first grid row on the screen
  int left_col = 1;            // the first grid column on the screen
  int list_top = 0;            // the first entry of the word list on the screen
  bool paused = false;
  bool show_key = false;       // every word shown where it lies (after giving up)
  std::optional<Spot> hint;    // a cell that flashes
  std::string notice;
  long long seconds = 0;
  bool plain = false;          // no colours: bold for found words, reverse video for a selection
  // What the list shows under the count, as on the hand-out: the words, or their clues
  // (each word beside its clue once found), or the sentence that counts them, or nothing.
  ListKind list = ListKind::Auto;
};

// Scrolls the grid so that the cursor is on the screen.
void KeepCursorInView(const Puzzle& puzzle, View& view);
// The grid cell shown at a screen position, or nothing (a mouse report elsewhere).
std::optional<Spot> SpotAt(const Puzzle& puzzle, const View& view, int row, int col);
// The word list's lines: the listed words (or their clues, or the sentence that counts
// them, or none), then the secret words found and the line that counts the rest.
int ListEntries(const Game& game, const View& view);

// Draws the whole screen.
void DrawBoard(Console& con, const Game& game, const View& view);

// A text of the puzzle's letter codes, one cell each.
void WriteCoded(Console& con, const Puzzle& puzzle, const std::string& coded, std::size_t max_cells);

}  // namespace gq::play
