// The fit test of one try, made for each direction on its own so that the steps, the line
// masks and the draws are fixed when it is compiled; inline, so that the driver's attempt
// loop runs its tries without a call each (the placement makes hundreds of thousands).
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "core/app.h"
#include "generator/generator_state.h"

namespace gq {

// Writes the word from the start cell of the try with its marks in direction code `code`.
void WriteWord(PuzzleState& st, GeneratorState& gen, int code, std::string_view word);

namespace fit {

inline bool InGrid(int cols, int rows, int col, int row) {
  return col >= 1 && col <= cols && row >= 1 && row <= rows;
}

// 1 <= len <= limit, in one comparison.
inline bool FitsWithin(int len, int limit) {
  return static_cast<unsigned>(len - 1) < static_cast<unsigned>(limit);
}

template <int D>
struct Direction {
  static constexpr int kStepCol = D == 4 ? -1 : (D == 2 ? 0 : 1);
  static constexpr int kStepRow = D == 1 ? 0 : 1;
};

// The working values of a run of tries, held in registers while the driver's loop runs
// and written to the GeneratorState only where someone looks at them.
struct Tries {
  int cols;  // the grid size, fixed between growths
  int rows;
  int len;           // the word's length
  bool first_word;   // the first word needs no crossing
  float fit_tests;   // FitTestCount
  float area_twice;  // 2 * rows * cols, the crossing rule's count
  int col = 0;       // the start of the last try
  int row = 0;
  int crossed = 0;
  // By direction code: whether every start the draws can give lies in the grid (the word
  // is no longer than the grid is wide and high), and then the counts of the two start
  // draws in the order they are made, all 1 .. 2^28 - 1.
  bool plain[4] = {};
  double counts[4][2] = {};
};

// Draws the start cell for direction number D into col and row; true when the whole path
// lies in the grid. The order of the draws is part of the result: a replayed sequence of
// random values must give the same puzzle.
template <int D>
[[gnu::always_inline]] inline bool DrawStart(UniformSource& random, const Tries& t, int& col, int& row) {
  const int cols = t.cols, rows = t.rows, len = t.len;
  if (t.plain[D - 1]) {
    // RandomUpTo(n) for such counts: the same value without the checks for the rare
    // counts (0, negative, huge) that the general rule needs.
    float r1, r2;
    random.NextTwo(r1, r2);
    const int a = static_cast<int>(static_cast<double>(r1) * t.counts[D - 1][0] + 1.0);
    const int b = static_cast<int>(static_cast<double>(r2) * t.counts[D - 1][1] + 1.0);
    if constexpr (D == 1 || D == 2) {
      row = a;
      col = b;
    } else if constexpr (D == 3) {
      col = a;
      row = b;
    } else {
      // The down-left start never uses the last column or the first row unless the word
      // fills the grid's width or height exactly (then the count is 0 and nothing is drawn).
      col = cols - a;
      row = b + 1;
    }
    return true;
  }
  if constexpr (D == 1) {
    row = RandomUpTo(random, rows);
    col = RandomUpTo(random, cols - len + 1);
  } else if constexpr (D == 2) {
    row = RandomUpTo(random, rows - len + 1);
    col = RandomUpTo(random, cols);
  } else if constexpr (D == 3) {
    col = RandomUpTo(random, cols - len + 1);
    row = RandomUpTo(random, rows - len + 1);
  } else {
    col = cols - RandomUpTo(random, cols - len);
    row = RandomUpTo(random, rows - len) + 1;
  }
  // A word longer than the grid is wide can be drawn a start from which it runs off the
  // grid; such a path never fits, and no cell outside the grid is looked at.
  const int end_col = col + (len - 1) * Direction<D>::kStepCol;
  const int end_row = row + (len - 1) * Direction<D>::kStepRow;
  return len >= 1 && InGrid(cols, rows, col, row) && InGrid(cols, rows, end_col, end_row);
}

// The fit test over the cells of a path, for the taken ones among them: each must hold the
// word's letter there, and one that does makes the path a crossing one.
template <int Stride>  // index step from one letter of the word to the next
struct TakenCells {
  const char* cells;    // gen.Letters from the start cell on
  const char* letters;  // the word
  unsigned crossed = 0;

  // The cells at positions `offset` + b along the word, for every bit b of `bits`; false at
  // the first one that clashes. The comparisons are those of a look at every cell.
  bool Accept(std::uint64_t bits, int offset) {
    for (; bits != 0; bits &= bits - 1) {
      const int k = std::countr_zero(bits) + offset;
      const char here = cells[k * Stride];
      if (here != 0 && here != letters[k]) return false;
      crossed |= static_cast<unsigned>(here == letters[k]);
    }
    return true;
  }
};

// One try in direction number D of the word with the given letters; true when it was
// written.
template <int D>
[[gnu::always_inline]] inline bool TryIn(App& app, GeneratorState& gen, Tries& t, std::string_view word) {
  constexpr int kStepCol = Direction<D>::kStepCol;
  constexpr int kStepRow = Direction<D>::kStepRow;
  const int len = t.len;
  int col = 0;
  int row = 0;
  const bool in_grid = DrawStart<D>(app.random, t, col, row);
  t.col = col;
  t.row = row;
  t.crossed = 0;
  t.fit_tests += 1.0f;
  if (!in_grid) return false;

  // Most tries meet a letter that differs from the word's, or meet no letter at all. The
  // occupancy masks give the taken cells of the path, so a free cell is never read.
  TakenCells<LetterIndex(kStepCol, kStepRow)> taken{gen.Letters.data() + LetterIndex(col, row), word.data()};
  bool fits;
  if constexpr (D == 1) {
    // A row is at most 26 cells long: its mask is one 64-bit word, and so is the path's.
    fits =
        taken.Accept((gen.RowCells[static_cast<size_t>(row)] >> col) & (~std::uint64_t{0} >> (64 - len)), 0);
  } else {
    LineBits line;
    if constexpr (D == 2) {
      line = gen.ColCells[static_cast<size_t>(col)];
    } else if constexpr (D == 3) {
      line = gen.DownRight[static_cast<size_t>(col - row + kMaxRow)];
    } else {
      line = gen.DownLeft[static_cast<size_t>(col + row)];
    }
    // Up and down the lines run by row.
    const LineBits from_start = line >> row;
    if (len <= 64) {
      // Every word but a very long upright one: one 64-bit mask of the path will do.
      fits = taken.Accept(static_cast<std::uint64_t>(from_start) & (~std::uint64_t{0} >> (64 - len)), 0);
    } else {
      const LineBits path = from_start & ((LineBits{1} << len) - 1);
      fits = taken.Accept(static_cast<std::uint64_t>(path), 0) &&
             taken.Accept(static_cast<std::uint64_t>(path >> 64), 64);
    }
  }
  if (!fits) return false;
  t.crossed = static_cast<int>(taken.crossed);

  // After the first word a path must cross a placed letter, until the word has been tested
  // as often as twice the grid's area; from then on a path over free cells will do.
  if (!t.first_word && t.fit_tests < t.area_twice && t.crossed == 0) return false;

  gen.StartCol = col;
  gen.StartRow = row;
  gen.StepCol = kStepCol;
  gen.StepRow = kStepRow;
  gen.DirectionCode = D - 1;
  WriteWord(app.st, gen, gen.DirectionCode, word);
  return true;
}

// One attempt in direction D: the word in its present orientation, then, if that failed,
// reversed; `current` names the orientation to try next and flips after every try.
template <int D>
[[gnu::always_inline]] inline bool AttemptIn(App& app, GeneratorState& gen, Tries& t,
                                             const std::string_view (&orientation)[2], int& current) {
  const bool placed = TryIn<D>(app, gen, t, orientation[current]) ||
                      (current ^= 1, TryIn<D>(app, gen, t, orientation[current]));
  current ^= 1;
  return placed;
}

// One attempt in direction D with only some readings allowed: both orientations as
// AttemptIn when both are, else the one allowed only. `forwards` is the orientation that
// reads as the word was typed. The word is still turned after every try.
template <int D>
inline bool AttemptAllowedIn(App& app, GeneratorState& gen, Tries& t,
                             const std::string_view (&orientation)[2], int& current, bool forward,
                             bool backward, int forwards) {
  if (forward && backward) return AttemptIn<D>(app, gen, t, orientation, current);
  current = forward ? forwards : forwards ^ 1;
  const bool placed = TryIn<D>(app, gen, t, orientation[current]);
  current ^= 1;
  return placed;
}

}  // namespace fit

// One attempt in direction number d (1..4) with only the readings allowed that `forward`
// and `backward` say; true when the word was written.
inline bool AttemptAllowed(App& app, GeneratorState& gen, fit::Tries& t, int d,
                           const std::string_view (&orientation)[2], int& current, bool forward,
                           bool backward, int forwards) {
  switch (d) {
    case 1:
      return fit::AttemptAllowedIn<1>(app, gen, t, orientation, current, forward, backward, forwards);
    case 2:
      return fit::AttemptAllowedIn<2>(app, gen, t, orientation, current, forward, backward, forwards);
    case 3:
      return fit::AttemptAllowedIn<3>(app, gen, t, orientation, current, forward, backward, forwards);
    default:
      return fit::AttemptAllowedIn<4>(app, gen, t, orientation, current, forward, backward, forwards);
  }
}

// One attempt in direction number d (1..4); true when the word was written.
[[gnu::always_inline]] inline bool Attempt(App& app, GeneratorState& gen, fit::Tries& t, int d,
                                           const std::string_view (&orientation)[2], int& current) {
  switch (d) {
    case 1:
      return fit::AttemptIn<1>(app, gen, t, orientation, current);
    case 2:
      return fit::AttemptIn<2>(app, gen, t, orientation, current);
    case 3:
      return fit::AttemptIn<3>(app, gen, t, orientation, current);
    default:
      return fit::AttemptIn<4>(app, gen, t, orientation, current);
  }
}

// The tries of the current word in the grid as it now is.
inline fit::Tries TriesNow(const PuzzleState& st, const GeneratorState& gen) {
  fit::Tries t{st.GridCols,          st.GridRows,      gen.WordLength,
               gen.CurrentWord <= 1, gen.FitTestCount, static_cast<float>(2 * st.GridRows * st.GridCols)};
  const int cols = t.cols, rows = t.rows, len = t.len;
  const bool wide = fit::FitsWithin(len, cols), high = fit::FitsWithin(len, rows);
  t.plain[0] = wide;
  t.plain[1] = high;
  t.plain[2] = wide && high;
  t.plain[3] = fit::FitsWithin(len, cols - 1) && fit::FitsWithin(len, rows - 1);
  const int counts[4][2] = {{rows, cols - len + 1},
                            {rows - len + 1, cols},
                            {cols - len + 1, rows - len + 1},
                            {cols - len, rows - len}};
  for (int d = 0; d < 4; ++d)
    for (int k = 0; k < 2; ++k) t.counts[d][k] = counts[d][k];
  return t;
}

}  // namespace gq
