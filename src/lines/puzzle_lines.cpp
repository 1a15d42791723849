// Puzzle lines: the fill letters live only here; CellLetter keeps the free cells empty.
#include "lines/puzzle_lines.h"

#include <string>
#include <vector>

#include "core/app.h"
#include "core/fill_draw.h"
#include "core/hidden_message.h"

namespace gq {

void BuildPuzzleLines(App& app) {
  PuzzleState& st = app.st;
  // The message's letters take the first free cells and draw nothing; the rest are drawn.
  const std::string message = MessageLetters(st.HiddenMessage, st.Letters, MessageRule(st, app.FoldAccents));
  const std::vector<GridCell> message_cells = PuzzleMessageCells(st);
  std::size_t next = 0;
  const FillDraw draw(st);
  for (int y = 1; y <= st.GridRows; ++y) {
    app.con.MoveCursor(14, 35);
    app.con.WriteLine("PUZ" + NumberText(y));
    std::string& line = st.PuzzleLines[static_cast<size_t>(y)];
    line.clear();
    for (int x = 1; x <= st.GridCols; ++x) {
      const std::string& letter = st.CellLetter[static_cast<size_t>(x)][static_cast<size_t>(y)];
      if (next < message_cells.size() && next < message.size() && message_cells[next] == GridCell{x, y})
        line += message[next++];
      else if (st.Hole(x, y))
        line += ' ';  // a hole of the shape draws nothing
      else if (letter.empty())
        line += draw.Next(app.random);
      else
        line += letter;
      line += "  ";
    }
    app.con.MoveCursor(14, 35);
    app.con.WriteLine("    ");
  }
}

}  // namespace gq
