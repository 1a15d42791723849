// The puzzle and solution pages, line by line as the printer receives them.
#include "output/print_pages.h"

#include "output/print_stream.h"
#include "shell/app.h"

namespace gq {

namespace {

void ShowProgress(App& app, const char* text) {
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine(text);
}

// One grid line at the margin: blanks, the stored line exactly as it is
// (backspaces and all), line end.
void PrintGridLine(App& app, int margin, const std::string& line) {
  std::string bytes = BlanksToColumn(margin);
  bytes += line;
  bytes += kLineEnd;
  PrintSend(app, bytes);
}

}  // namespace

// The printer is never asked for a line width: nothing between these pages and
// the paper breaks or pads a line, however many characters and backspaces it holds.

void PrintPuzzle(App& app, PrintJob& job) {
  const auto& st = app.st;
  job.GridMargin = RoundHalfEven(38.0 - 1.5 * st.GridCols);  // centres the grid near column 38
  job.NameLength = static_cast<int>(st.PuzzleName.size());
  ShowProgress(app, "*** PRINTING PUZZLE ***");

  PrintHeading(app, RoundHalfEven(37.0 - job.NameLength / 2.0), st.PuzzleName);
  PrintSend(app, kLineEnd);
  PrintSend(app, kLineEnd);
  for (int y = 1; y <= st.GridRows; ++y) {
    PrintGridLine(app, job.GridMargin, st.PuzzleLines.at(static_cast<size_t>(y)));
    PrintSend(app, kLineEnd);  // the puzzle is double-spaced
  }
  PrintSend(app, kPageEnd);
}

void PrintSolution(App& app, PrintJob& job) {
  const auto& st = app.st;
  ShowProgress(app, "*** PRINTING SOLUTION ***");
  job.PrintTitle = "SOLUTION: " + st.PuzzleName;

  PrintHeading(app, RoundHalfEven(39.0 - (job.NameLength + 10) / 2.0), job.PrintTitle);
  PrintSend(app, kLineEnd);
  PrintSend(app, kLineEnd);
  // Mark line, letter line, mark line ...: the last mark line, below the last
  // grid row, carries the tips of diagonals that end there.
  for (int y = 1; y <= st.GridRows + 1; ++y) {
    PrintGridLine(app, job.GridMargin, st.SolutionMarkLines.at(static_cast<size_t>(y)));
    if (y <= st.GridRows)
      PrintGridLine(app, job.GridMargin, st.SolutionLetterLines.at(static_cast<size_t>(y)));
  }
  // The mark table's entry below that is always empty: the line is its margin alone.
  PrintGridLine(app, job.GridMargin, std::string());
  PrintSend(app, kPageEnd);
}

}  // namespace gq
