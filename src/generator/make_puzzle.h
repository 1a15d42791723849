// The generation driver: from the word list to a trimmed, filled, printable puzzle.
#pragma once

#include <string>

namespace gq {

struct App;

// Entered with WordCount one above the number of words; leaves WordCount at the number of
// words. Either makes the puzzle (PuzzlePresent 1, PuzzleSaved 0, PuzzleRefused 0) or shows
// a refusal, waits for a key and sets PuzzleRefused 1, PuzzlePresent and PuzzleSaved as found.
void MakePuzzle(App& app);

}  // namespace gq
