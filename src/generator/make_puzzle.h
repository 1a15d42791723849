// The generation driver: from the word list to a trimmed, filled, printable puzzle.
#pragma once

#include <string>
#include <vector>

#include "fill/fill_repair.h"

namespace gq {

struct App;

enum class Refusal {
  kNone,
  kList,            // no words, or a word with no letters
  kRowLimit,        // the grid would need 100 rows or more
  kMessage,         // the hidden message has more letters than the grid has free cells
  kMessageLetters,  // the message and the words use more letters beyond ASCII than there are codes
  kTooLong,         // a word is longer than every run of cells of the chosen grid
  kNoFit,           // the planning placer found no place for every word within its bound
};

// What a generation did, for the benchmarks and the command line.
struct GenerationReport {
  long long FitTests = 0;  // fit tests of the placement, all words
  FillReport Fill;         // the fill repair of the puzzle lines
  Refusal refused = Refusal::kNone;
  int MessageLetters = 0;  // the hidden message's letters
  int FreeCells = 0;       // the free cells of the trimmed grid, when there is a message
  // A grid of a chosen size or shape: the words refused (as listed), and for a refusal of a
  // fixed size the smallest larger size found that takes them all (0 x 0 for none found).
  std::vector<std::string> Unplaced;
  int SuggestedCols = 0;
  int SuggestedRows = 0;
  long long PlanSteps = 0;  // the planning placer's steps, all sizes tried
  // When no size the search tried takes the words: the grid the growth generator gives
  // them, without a size (0 x 0 when it too would refuse them).
  int GrownCols = 0;
  int GrownRows = 0;
  // A count that shows the grid cannot take the words, no search needed: CountWords words
  // of CountLength letters and only CountPlaces runs of that many cells (0 letters: none).
  int CountLength = 0;
  int CountWords = 0;
  int CountPlaces = 0;
  bool BeyondAuto = false;
  // Times the growth generator drew the puzzle again because placed letters of different
  // words spelt a word to avoid.
  int AvoidRedraws = 0;  // --size auto found no grid of at most 26 columns that takes them
};

// Entered with WordCount one above the number of words; leaves WordCount at the number of
// words. Either makes the puzzle (PuzzlePresent 1, PuzzleSaved 0, PuzzleRefused 0) or shows
// a refusal, waits for a key and sets PuzzleRefused 1, PuzzlePresent and PuzzleSaved as found.
// Words read only in the ways app.Directions allows; the letters of st.HiddenMessage take
// the first free cells. `report`, when given, receives the figures of the generation.
void MakePuzzle(App& app, GenerationReport* report = nullptr);

}  // namespace gq
