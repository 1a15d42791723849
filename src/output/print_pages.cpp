// The puzzle and solution pages, line by line as the printer receives them.
#include "output/print_pages.h"

#include "core/app.h"
#include "output/print_stream.h"
#include "output/printed_key_list.h"

namespace gq {

namespace {

void ShowProgress(App& app, const char* text) {
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine(text);
}

// One grid line at the margin: blanks, the stored line exactly as it is
// (backspaces and all), line end.
void PrintGridLine(App& app, PrintJob& job, int margin, const std::string& line) {
  std::string bytes = BlanksToColumn(margin);
  bytes += line;
  bytes += kLineEnd;
  PrintSend(app, job, bytes);
}

}  // namespace

// The printer is never asked for a line width: nothing between these pages and
// the paper breaks or pads a line, however many characters and backspaces it holds.

void PrintPuzzle(App& app, PrintJob& job) {
  const auto& st = app.st;
  job.GridMargin = RoundHalfEven(38.0 - 1.5 * st.GridCols);  // centres the grid near column 38
  job.NameLength = static_cast<int>(st.PuzzleName.size());
  ShowProgress(app, "*** PRINTING PUZZLE ***");

  PrintHeading(app, job, RoundHalfEven(37.0 - job.NameLength / 2.0), st.PuzzleName);
  PrintSend(app, job, kLineEnd);
  PrintSend(app, job, kLineEnd);
  for (int y = 1; y <= st.GridRows; ++y) {
    PrintGridLine(app, job, job.GridMargin, st.PuzzleLines.at(static_cast<size_t>(y)));
    PrintSend(app, job, kLineEnd);  // the puzzle is double-spaced
  }
  PrintSend(app, job, kPageEnd);
}

void PrintSolution(App& app, PrintJob& job) {
  const auto& st = app.st;
  ShowProgress(app, "*** PRINTING SOLUTION ***");
  job.PrintTitle = "SOLUTION: " + st.PuzzleName;

  PrintHeading(app, job, RoundHalfEven(39.0 - (job.NameLength + 10) / 2.0), job.PrintTitle);
  PrintSend(app, job, kLineEnd);
  PrintSend(app, job, kLineEnd);
  // Mark line, letter line, mark line ...: the last mark line, below the last
  // grid row, carries the tips of diagonals that end there.
  for (int y = 1; y <= st.GridRows + 1; ++y) {
    PrintGridLine(app, job, job.GridMargin, st.SolutionMarkLines.at(static_cast<size_t>(y)));
    if (y <= st.GridRows)
      PrintGridLine(app, job, job.GridMargin, st.SolutionLetterLines.at(static_cast<size_t>(y)));
  }
  // The mark table's entry below that is always empty: the line is its margin alone.
  PrintGridLine(app, job, job.GridMargin, std::string());
  // The hand-out may list clues in the words' place; the key names the words beside them.
  if (const std::vector<std::string> key_list = PrintedKeyList(st); !key_list.empty()) {
    PrintSend(app, job, kLineEnd);
    for (const std::string& line : key_list) PrintSendUtf8(app, job, line + std::string(kLineEnd));
  }
  PrintSend(app, job, kPageEnd);
}

}  // namespace gq
