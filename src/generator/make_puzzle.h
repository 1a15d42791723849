// The generation driver: from the word list to a trimmed, filled, printable puzzle.
#pragma once

#include "fill/fill_repair.h"

namespace gq {

struct App;

// What a generation did, for the benchmarks.
struct GenerationReport {
  long long FitTests = 0;  // fit tests of the placement, all words
  FillReport Fill;         // the fill repair of the puzzle lines
};

// Entered with WordCount one above the number of words; leaves WordCount at the number of
// words. Either makes the puzzle (PuzzlePresent 1, PuzzleSaved 0, PuzzleRefused 0) or shows
// a refusal, waits for a key and sets PuzzleRefused 1, PuzzlePresent and PuzzleSaved as found.
// `report`, when given, receives the figures of a made puzzle.
void MakePuzzle(App& app, GenerationReport* report = nullptr);

}  // namespace gq
