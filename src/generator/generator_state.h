// The generator's own working state for one generation (nothing outside the generator reads it).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/state.h"
#include "fill/fill_repair.h"

namespace gq {

// One bit per position along a line of the grid: 0..26 by column along a row, 0..101 by row
// along a column or a diagonal. A compiler extension, but the plain way to take a path's
// stretch of a line, up to the 78 rows of the longest word, in one shift.
__extension__ typedef unsigned __int128 LineBits;

struct GeneratorState {
  // Driver.
  int TotalLetters = 0;
  int LongestWord = 0;
  int RotationDirection = 0;  // direction number 1..4, advances once per word
  int CurrentDirection = 0;   // direction number of the attempt under way
  int ReverseToggle = 0;      // 1 or 2; 2 reverses the word before its first attempt
  // With reversed and diagonal words favoured: the place in the favoured order of
  // directions (kFavouredOrder), and ReverseToggle runs 1..3, reversing at 2 and 3.
  int FavourStep = 0;
  int GrowthCount = 0;
  int AttemptCount = 0;
  // Single precision on purpose: it is compared with the grid area and may pass 32767.
  float FitTestCount = 0.0f;
  int PlaceFailed = 0;
  std::array<int, 5> DirectionUsed{};  // by direction number; element 0 unused

  // The word being placed.
  int CurrentWord = 0;  // index into GridWords
  int WordLength = 0;

  // One try.
  int StartCol = 0;
  int StartRow = 0;
  int StepCol = 0;
  int StepRow = 0;
  int DirectionCode = 0;  // 0..3, set when a word is written
  int Crossed = 0;

  // Every word written, in the grid as it then was; the fill repair needs to know which
  // runs of letters are placed words.
  std::vector<Placement> Placed;
  long long FitTests = 0;  // over all words of the generation

  // A byte copy of CellLetter (0 for a free cell) that the fit test reads: it fits in the
  // first-level cache where the grid of strings does not. Placement writes both.
  // Cell (column, row) is at column * (kMaxRow + 1) + row.
  std::array<char, (kMaxCol + 1) * (kMaxRow + 1)> Letters{};

  // Which cells hold a letter, line by line in each direction. The fit test runs hundreds of
  // thousands of times per puzzle, and nearly every try either clashes with a placed letter
  // or meets none: the masks take it straight to the taken cells of its path, so free cells
  // are never read. Written together with Letters (PutLetter), rebuilt with it (LoadLetters).
  std::array<std::uint64_t, kMaxRow + 1> RowCells{};        // by row: bit = column
  std::array<LineBits, kMaxCol + 1> ColCells{};             // by column: bit = row
  std::array<LineBits, kMaxCol + kMaxRow + 1> DownRight{};  // by column - row + kMaxRow: bit = row
  std::array<LineBits, kMaxCol + kMaxRow + 1> DownLeft{};   // by column + row: bit = row
};

inline constexpr int LetterIndex(int col, int row) { return col * (kMaxRow + 1) + row; }

// Empties gen.Letters and the occupancy masks.
void ClearLetters(GeneratorState& gen);

// Copies CellLetter into gen.Letters (a cell of more than one character matches no letter).
void LoadLetters(const PuzzleState& st, GeneratorState& gen);

}  // namespace gq
