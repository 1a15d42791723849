// A hidden message: the text as given, whose letters take the first free cells of the grid.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gq {

// Longer texts are refused: no grid has more free cells than this holds characters.
inline constexpr std::size_t kMaxMessageLength = 4096;

// The letters and digits of `text`, upper-cased; blanks and punctuation are dropped.
std::string MessageLetters(std::string_view text);

// Why `text` cannot be a message (a byte that is not printable ASCII, no letter or digit
// at all, too long); empty when it can.
std::string MessageProblem(std::string_view text);

struct GridCell {
  int col = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

// The cells the message's `count` letters go into: the free cells of a cols x rows grid in
// reading order, row by row, left to right; fewer when the grid has fewer free cells.
std::vector<GridCell> MessageCells(int cols, int rows, std::size_t count,
                                   const std::function<bool(int col, int row)>& is_free);

struct PuzzleState;

// MessageCells of the puzzle's own message in its grid, the free cells being those with no
// placed letter (a hole is no cell at all). (A loaded grid's 26th column has no cell letters; see show.)
std::vector<GridCell> PuzzleMessageCells(const PuzzleState& st);

}  // namespace gq
