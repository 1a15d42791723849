// The puzzle page and the solution page of a print job.
#pragma once

#include "output/print_stream.h"

namespace gq {

struct App;

// Sends the puzzle page: the name double-struck, then the grid double-spaced.
// Sets NameLength and GridMargin.
void PrintPuzzle(App& app, PrintJob& job);

// Sends the solution page: "SOLUTION: " and the name, then the mark and letter
// lines single-spaced. Needs NameLength and GridMargin from PrintPuzzle.
void PrintSolution(App& app, PrintJob& job);

}  // namespace gq
