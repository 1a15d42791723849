// The checks that a puzzle file agrees with itself: counts that match what the
// file holds, words that read in the grid, marks that outline listed words, and
// a message that the free cells spell. Each names the line it found wrong.
#pragma once

#include <string>

namespace gq {

struct Puzzle;

struct Contradiction {
  int line = 0;  // 0 when the file agrees with itself
  std::string reason;
};

// The first place where `st`, as read from a file, contradicts itself. A file
// the program wrote never does.
Contradiction FindContradiction(const Puzzle& st);

// Why the decoys of `st` do not stand in its grid, or empty when each reads there in a
// straight line, fill letters included (the puzzle lines hold every cell's letter).
std::string DecoyProblem(const Puzzle& st);

}  // namespace gq
