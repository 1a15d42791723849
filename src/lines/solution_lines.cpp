// Solution lines: each cell's outline fragments are drawn from its mark bits; every fragment
// backspaces to where it began, so a cell always advances the print head three places.
#include "lines/solution_lines.h"

#include <string>

#include "core/app.h"

namespace gq {

namespace {

constexpr char BS = '\b';

struct CellText {
  std::string mark;    // goes into the mark line above the letter
  std::string prefix;  // written just before the letter
  std::string suffix;  // written just after the letter
};

// The strokes every word covering (x, y) or ending just above it adds to the cell, in a
// fixed order: where two words share a cell their strokes over-print in this order.
void AddOutline(const PuzzleState& st, int x, int y, CellText& t) {
  const auto c = static_cast<size_t>(x);
  const int e = st.CellEnds[c][static_cast<size_t>(y)];
  const int l = st.CellLinks[c][static_cast<size_t>(y)];
  const int e_above = st.CellEnds[c][static_cast<size_t>(y - 1)];
  const int l_above = st.CellLinks[c][static_cast<size_t>(y - 1)];

  if (e & 2) t.mark += {'_', BS};  // cap over the first letter of a vertical word
  if (e & 8) {                     // upper end of a down-left diagonal
    t.mark += {'/', '\\', BS, BS};
    t.prefix += {BS, '/'};
    t.suffix += {'/', BS};
  }
  if ((e & 1) || (l & 1)) {  // horizontal word: line above and underline
    t.mark += {'_', '_', '_', BS, BS, BS};
    t.prefix += {'_', '_', '_', BS, BS, BS};
  }
  if (e & 16) t.suffix += {BS, '_'};
  if (e & 32) t.prefix += {'_', BS};  // bottom of a vertical word's outline
  if (e & 16) t.mark += {'_', BS};
  if (e_above & 64) t.mark += {'\\', '/', BS, BS};  // lower tip of a down-right diagonal
  if ((e_above & 2) || (l_above & 2)) t.mark += {BS, '|', ' ', '|', BS, BS};  // vertical sides
  if ((l & 4) || (e & 64)) {
    t.prefix += {BS, '\\'};
    t.suffix += {'\\', BS};
    // The stroke three places to the left joins the letter up and to the left. In column 1
    // only a one-letter word gets here, and that stroke would fall left of the paper: a
    // printer ignores backspaces at the margin, so the rest of the line would slip two
    // places. There only the stroke at the letter is drawn.
    if (x == 1)
      t.mark += {'\\', BS};
    else
      t.mark += {BS, BS, BS, '\\', ' ', ' ', '\\', BS};
  }
  if (e & 4) {  // upper tip of a down-right diagonal
    t.prefix += {BS, '\\'};
    t.suffix += {'\\', BS};
    t.mark += {BS, '/', '\\', BS};
  }
  if ((l & 8) || (e & 128)) {
    t.prefix += {BS, '/'};
    t.suffix += {'/', BS};
    t.mark += {'/', ' ', ' ', '/', BS, BS, BS, BS};
  }
  if (e_above & 128) t.mark += {BS, '\\', '/', BS};  // lower tip of a down-left diagonal
}

void AppendLetterCell(const PuzzleState& st, int x, int y, CellText& t, std::string& line) {
  const auto c = static_cast<size_t>(x);
  const auto r = static_cast<size_t>(y);
  const std::string& letter = st.CellLetter[c][r];
  if (letter.empty()) {
    line += st.Hole(x, y) ? "   " : "+  ";
    return;
  }
  const int e = st.CellEnds[c][r];
  const int l = st.CellLinks[c][r];
  if (e & 1) t.prefix += {BS, '['};
  if ((e & 2) || (l & 2) || (e & 32)) {
    t.prefix += {BS, '|'};
    t.suffix += {'|', BS};
  }
  if (e & 16) t.suffix += {']', BS};
  line += t.prefix;
  line += letter;
  line += t.suffix;
  line += "  ";
}

}  // namespace

void BuildSolutionLines(App& app) {
  PuzzleState& st = app.st;
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine("*** ASSEMBLING SOLUTION & PUZZLE ***");

  CellText t;
  for (int y = 1; y <= st.GridRows + 1; ++y) {
    std::string& marks = st.SolutionMarkLines[static_cast<size_t>(y)];
    std::string& letters = st.SolutionLetterLines[static_cast<size_t>(y)];
    marks = " ";
    letters = " ";
    app.con.MoveCursor(14, 35);
    app.con.WriteLine("SOL" + NumberText(y));
    for (int x = 1; x <= st.GridCols; ++x) {
      t.mark.clear();
      t.prefix.clear();
      t.suffix.clear();
      AddOutline(st, x, y, t);
      marks += t.mark;
      marks += "   ";
      if (y <= st.GridRows) AppendLetterCell(st, x, y, t, letters);
    }
    // Covers "SOL" and its blank; the number stays until the next row overwrites it.
    app.con.MoveCursor(14, 35);
    app.con.WriteLine("    ");
  }
}

}  // namespace gq
