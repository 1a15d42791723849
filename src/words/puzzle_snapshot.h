// A copy of the puzzle in memory, so that a remake the generator refuses loses nothing.
#pragma once

#include "shell/state.h"

namespace gq {

struct PuzzleSnapshot {
  int WordCount = 0;
  int GridCols = 0;
  int GridRows = 0;
  WordTable WordList{};
  WordTable GridWords{};
  Grid<std::string> CellLetter{};
  Grid<int> CellEnds{};
  Grid<int> CellLinks{};
  LineTable SolutionLetterLines{};
  LineTable PuzzleLines{};
  LineTable SolutionMarkLines{};
  int PuzzlePresent = 0;
  int PuzzleSaved = 0;

  static PuzzleSnapshot Take(const PuzzleState& st);
  // Puts the puzzle back as it was taken: lists in their order, grids, lines, flags.
  void Restore(PuzzleState& st) const;
};

}  // namespace gq
