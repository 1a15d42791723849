// Resets of the puzzle state used before a remake and before a load.
#include "shell/state.h"

namespace gq {

void PuzzleState::ClearGrids() {
  for (auto& column : CellLetter) column.fill(std::string());
  for (auto& column : CellEnds) column.fill(0);
  for (auto& column : CellLinks) column.fill(0);
  SolutionLetterLines.fill(std::string());
  PuzzleLines.fill(std::string());
  SolutionMarkLines.fill(std::string());
}

void PuzzleState::ClearWordLists() {
  WordList.fill(std::string());
  GridWords.fill(std::string());
}

}  // namespace gq
