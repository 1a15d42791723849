// Resets of a puzzle's grids and lists used before a remake.
#include "core/puzzle.h"

namespace gq {

namespace {

// Empties every text in place: no temporary to build and assign for each of the
// grid's cells, which every generation clears.
template <typename Texts>
void EmptyAll(Texts& texts) {
  for (std::string& text : texts) text.clear();
}

}  // namespace

void Puzzle::ClearGrids() {
  for (auto& column : CellLetter) EmptyAll(column);
  for (auto& column : CellEnds) column.fill(0);
  for (auto& column : CellLinks) column.fill(0);
  for (auto& column : CellHole) column.fill(0);
  Shape.clear();
  Decoys.clear();  // they stand in the cells blanked here
  EmptyAll(SolutionLetterLines);
  EmptyAll(PuzzleLines);
  EmptyAll(SolutionMarkLines);
}

bool Puzzle::IsSecret(const std::string& shown) const {
  for (const std::string& s : SecretWords)
    if (s == shown) return true;
  return false;
}

void Puzzle::DropUnlistedClues() {
  std::erase_if(Clues, [this](const auto& clue) {
    for (int i = 1; i <= WordCount && i <= kMaxWords; ++i)
      if (WordList[static_cast<std::size_t>(i)] == clue.first) return false;
    return true;
  });
}

void Puzzle::ClearWordLists() {
  EmptyAll(WordList);
  EmptyAll(GridWords);
  SecretWords.clear();
}

}  // namespace gq
