// Reads and checks a whole puzzle file into a fresh puzzle state.
#pragma once

#include <string>
#include <string_view>

namespace gq {

struct PuzzleState;

struct ReadOutcome {
  bool ok = false;
  int line = 0;        // the first line found wrong (1-based); 0 when ok
  std::string reason;  // what was wrong there, for reports
};

// Fills the persistent fields of `fresh`, which must be a newly made state: the
// reader writes only what the file holds, so everything else stays empty or 0.
// On failure `fresh` is partly filled and must be thrown away. After the last
// line the counts call for, a hidden message line is read when there is one;
// any other bytes there are ignored.
ReadOutcome ReadPuzzleFile(std::string_view bytes, PuzzleState& fresh);

}  // namespace gq
