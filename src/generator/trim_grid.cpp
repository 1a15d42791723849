// Trimming: leading columns and rows are shifted out, trailing ones are cut off.
#include "generator/trim_grid.h"

#include "core/app.h"

namespace gq {

namespace {

bool ColumnEmpty(const PuzzleState& st, int col) {
  const auto& column = st.CellLetter[static_cast<size_t>(col)];
  for (int row = 1; row <= st.GridRows; ++row)
    if (!column[static_cast<size_t>(row)].empty()) return false;
  return true;
}

bool RowEmpty(const PuzzleState& st, int row) {
  for (int col = 1; col <= st.GridCols; ++col)
    if (!st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)].empty()) return false;
  return true;
}

void CopyCell(PuzzleState& st, int from_col, int from_row, int to_col, int to_row) {
  const auto fc = static_cast<size_t>(from_col), fr = static_cast<size_t>(from_row);
  const auto tc = static_cast<size_t>(to_col), tr = static_cast<size_t>(to_row);
  st.CellLetter[tc][tr] = st.CellLetter[fc][fr];
  st.CellEnds[tc][tr] = st.CellEnds[fc][fr];
  st.CellLinks[tc][tr] = st.CellLinks[fc][fr];
}

}  // namespace

void TrimGrid(App& app) {
  PuzzleState& st = app.st;
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine("*** TRIMMING PUZZLE ***");

  // Leading columns: everything moves one column left; the last column keeps a copy,
  // which lies outside the grid once the count shrinks.
  while (st.GridCols >= 1 && ColumnEmpty(st, 1)) {
    for (int col = 1; col <= st.GridCols; ++col)
      for (int row = 1; row <= st.GridRows; ++row) CopyCell(st, col, row, col - 1, row);
    st.GridCols -= 1;
  }

  // Leading rows: everything moves one row up, and the marks hanging below the grid
  // (the lower tips of diagonals) move up with it; their letters stay behind.
  while (st.GridRows >= 1 && RowEmpty(st, 1)) {
    for (int row = 1; row <= st.GridRows; ++row)
      for (int col = 1; col <= st.GridCols; ++col) CopyCell(st, col, row, col, row - 1);
    const auto below = static_cast<size_t>(st.GridRows + 1);
    const auto last = static_cast<size_t>(st.GridRows);
    for (int col = 1; col <= st.GridCols; ++col) {
      const auto c = static_cast<size_t>(col);
      st.CellEnds[c][last] = st.CellEnds[c][below];
      st.CellLinks[c][last] = st.CellLinks[c][below];
    }
    st.GridRows -= 1;
  }

  // Trailing columns and rows are only cut off the counts.
  while (st.GridCols >= 1 && ColumnEmpty(st, st.GridCols)) st.GridCols -= 1;
  while (st.GridRows >= 1 && RowEmpty(st, st.GridRows)) st.GridRows -= 1;
}

}  // namespace gq
