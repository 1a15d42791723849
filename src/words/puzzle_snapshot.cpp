// Taking and restoring a copy of the puzzle around a remake.
#include "words/puzzle_snapshot.h"

namespace gq {

PuzzleSnapshot PuzzleSnapshot::Take(const PuzzleState& st) {
  PuzzleSnapshot s;
  s.WordCount = st.WordCount;
  s.GridCols = st.GridCols;
  s.GridRows = st.GridRows;
  s.WordList = st.WordList;
  s.GridWords = st.GridWords;
  s.CellLetter = st.CellLetter;
  s.CellEnds = st.CellEnds;
  s.CellLinks = st.CellLinks;
  s.SolutionLetterLines = st.SolutionLetterLines;
  s.PuzzleLines = st.PuzzleLines;
  s.SolutionMarkLines = st.SolutionMarkLines;
  s.PuzzlePresent = st.PuzzlePresent;
  s.PuzzleSaved = st.PuzzleSaved;
  return s;
}

void PuzzleSnapshot::Restore(PuzzleState& st) const {
  st.WordCount = WordCount;
  st.GridCols = GridCols;
  st.GridRows = GridRows;
  st.WordList = WordList;
  st.GridWords = GridWords;
  st.CellLetter = CellLetter;
  st.CellEnds = CellEnds;
  st.CellLinks = CellLinks;
  st.SolutionLetterLines = SolutionLetterLines;
  st.PuzzleLines = PuzzleLines;
  st.SolutionMarkLines = SolutionMarkLines;
  st.PuzzlePresent = PuzzlePresent;
  st.PuzzleSaved = PuzzleSaved;
}

}  // namespace gq
