// A plain count of where listed words can be read in a finished puzzle, looking at every
// cell in all eight directions: the yardstick for the fill repair.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/state.h"

namespace gq::test {

// The letter a solver sees at (col, row): the placed letter or the fill letter of the line.
inline char SeenLetter(const PuzzleState& st, int col, int row) {
  const std::string& placed = st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)];
  return placed.empty() ? st.PuzzleLines[static_cast<size_t>(row)][static_cast<size_t>(3 * (col - 1))]
                        : placed[0];
}

struct Counted {
  int all = 0;       // every occurrence
  int via_fill = 0;  // those covering a free cell
};

// Occurrences of `word`, each set of cells counted once (a palindrome read both ways, a
// one-letter word in every direction, are one occurrence).
inline Counted CountOccurrences(const PuzzleState& st, const std::string& word) {
  static constexpr int kDc[8] = {1, -1, 0, 0, 1, -1, -1, 1};
  static constexpr int kDr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  std::set<std::pair<int, int>> seen;  // the two end cells, smaller first
  Counted n;
  const int len = static_cast<int>(word.size());
  for (int row = 1; row <= st.GridRows; ++row)
    for (int col = 1; col <= st.GridCols; ++col)
      for (int d = 0; d < 8; ++d) {
        const int ec = col + (len - 1) * kDc[d], er = row + (len - 1) * kDr[d];
        if (ec < 1 || ec > st.GridCols || er < 1 || er > st.GridRows) continue;
        bool spells = true, fill = false;
        for (int k = 0; k < len && spells; ++k) {
          const int c = col + k * kDc[d], r = row + k * kDr[d];
          spells = SeenLetter(st, c, r) == word[static_cast<size_t>(k)];
          fill |= st.CellLetter[static_cast<size_t>(c)][static_cast<size_t>(r)].empty();
        }
        if (!spells) continue;
        const int from = row * 1000 + col, to = er * 1000 + ec;
        if (!seen.insert({std::min(from, to), std::max(from, to)}).second) continue;
        ++n.all;
        n.via_fill += fill ? 1 : 0;
      }
  return n;
}

}  // namespace gq::test
