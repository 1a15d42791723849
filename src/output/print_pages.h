// The puzzle page and the solution page of a print job.
#pragma once

#include <string>

namespace gq {

struct App;

// What the pages of one print job hand to each other. PrintPuzzle measures the
// name and places the grid; the solution and word list pages, which always
// follow it in the same job, reuse those figures.
struct PrintJob {
  int NameLength = 0;      // length of PuzzleName
  int GridMargin = 0;      // printer column where every grid line starts
  std::string PrintTitle;  // heading of the solution or word list page
};

// Sends the puzzle page: the name double-struck, then the grid double-spaced.
// Sets NameLength and GridMargin.
void PrintPuzzle(App& app, PrintJob& job);

// Sends the solution page: "SOLUTION: " and the name, then the mark and letter
// lines single-spaced. Needs NameLength and GridMargin from PrintPuzzle.
void PrintSolution(App& app, PrintJob& job);

}  // namespace gq
