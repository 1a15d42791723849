// The placed words of a puzzle (start, end, direction, letters), read back from the cells'
// marks: the one reading every output and the file check make of where the words are.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gq {

struct Puzzle;

// One word as the grid holds it: from the cell where its writing began (the upper or
// left end) to its last cell, with its direction code (0 across, 1 down, 2 down-right,
// 3 down-left). A one-letter word starts and ends in the same cell.
struct PlacedWord {
  int start_col = 0;
  int start_row = 0;
  int end_col = 0;
  int end_row = 0;
  int direction = 0;
  bool operator==(const PlacedWord&) const = default;
};

// Lists the words from CellEnds (first and last letter by direction) and CellLinks
// (middle letters) of columns 1..GridCols and rows 1..GridRows, so a loaded puzzle gives
// the same list as a freshly made one. Marks of several words are OR-ed together, so
// where words of one direction share cells the marks alone can be read more than one
// way; then a reading whose letters spell one of the grid words (either way round) is
// taken first. Sorted by start row, start column, direction, end.
std::vector<PlacedWord> PlacedWords(const Puzzle& st);

// The letters of a placed word from its start to its end, as the grid holds them (letter
// codes): the cells' letters, and for a grid grown to 26 columns the letters the solution
// lines strike in the last one.
std::string PlacedLetters(const Puzzle& st, const PlacedWord& w);

// Where one listed word lies: its first letter's cell, its last letter's cell, and the
// compass reading from the one to the other (E, S, SE, SW, W, N, NW, NE). Rows and columns
// count from 1 at the top left. `placed` is false when the grid holds no reading of it
// (a damaged file).
struct WordPlace {
  std::string word;     // as listed, blanks and hyphens kept
  std::string letters;  // as placed: without them, and without accents when folded
  int start_row = 0;
  int start_col = 0;
  int end_row = 0;
  int end_col = 0;
  std::string direction;
  bool placed = false;
};

// The cells of a straight line from (start_col, start_row) to (end_col, end_row), across,
// down or diagonal, first to last, as (column, row): the cells a placed word takes.
std::vector<std::pair<int, int>> LineCells(int start_col, int start_row, int end_col, int end_row);

// Every listed word, in the word list's order, matched to a word the marks hold. A word
// is found by its letters as typed or as folded in the puzzle's language (É as E, ß as SS),
// whichever the grid holds: a file does not say whether its words were folded.
std::vector<WordPlace> WordPlaces(const Puzzle& st);

}  // namespace gq
