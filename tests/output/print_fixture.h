// Puzzles built by hand for the printing tests, and the pages they must print.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"

namespace gq::test {

inline std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
inline std::string Backspaces(int n) { return std::string(static_cast<size_t>(n), '\b'); }

inline std::string Joined(const std::vector<std::string>& sends) {
  std::string all;
  for (const auto& s : sends) all += s;
  return all;
}

// A grid of two columns and one row holding the horizontal word AB, under a
// three-character name, with the words CAT and DOG on its list (the pages are
// independent of each other, so the list need not match the grid).
inline void MakeAbPuzzle(PuzzleState& st) {
  st.PuzzleName = "ZOO";
  st.WordCount = 2;
  st.WordList[1] = "CAT";
  st.WordList[2] = "DOG";
  st.GridWords[1] = "CAT";
  st.GridWords[2] = "DOG";
  st.GridCols = 2;
  st.GridRows = 1;
  st.CellLetter[1][1] = "A";
  st.CellLetter[2][1] = "B";
  st.CellEnds[1][1] = 1;
  st.CellEnds[2][1] = 16;
  st.SolutionMarkLines[1] = " ___\b\b\b   _\b   ";
  st.SolutionLetterLines[1] = " ___\b\b\b\b[A  B\b_]\b  ";
  st.SolutionMarkLines[2] = "       ";
  st.SolutionLetterLines[2] = " ";
  st.PuzzleLines[1] = "A  B  ";
  st.PuzzlePresent = 1;
  st.PuzzleSaved = 1;
}

// The three pages of MakeAbPuzzle, one entry per send.
inline std::vector<std::string> AbPuzzlePage() {
  return {Blanks(35) + "ZOO",
          Backspaces(3) + "ZOO\r\n",
          "\r\n",
          "\r\n",
          Blanks(34) + "A  B  \r\n",
          "\r\n",
          "\f\r\n"};
}

inline std::vector<std::string> AbSolutionPage() {
  return {Blanks(31) + "SOLUTION: ZOO",
          Backspaces(13) + "SOLUTION: ZOO\r\n",
          "\r\n",
          "\r\n",
          Blanks(34) + " ___\b\b\b   _\b   \r\n",
          Blanks(34) + " ___\b\b\b\b[A  B\b_]\b  \r\n",
          Blanks(34) + "       \r\n",
          Blanks(34) + "\r\n",
          "\f\r\n"};
}

inline std::vector<std::string> AbWordListPage() {
  return {Blanks(31) + "WORD LIST: ZOO",
          Backspaces(14) + "WORD LIST: ZOO\r\n",
          "\r\n",
          "\r\n",
          "\r\n",
          "\r\n",
          Blanks(9) + "CAT\r\n",
          Blanks(9) + "DOG\r\n",
          "\f\r\n"};
}

}  // namespace gq::test
