// The fit test of one try, made for each direction on its own so that the steps, the line
// masks and the draws are fixed when it is compiled; inline, so that the driver's attempt
// loop runs its tries without a call each (the placement makes hundreds of thousands).
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "generator/generator_state.h"
#include "shell/app.h"

namespace gq {

// Writes the word from the start cell of the try with its marks in direction code `code`.
void WriteWord(PuzzleState& st, GeneratorState& gen, int code, std::string_view word);

namespace fit {

inline bool InGrid(int cols, int rows, int col, int row) {
  return col >= 1 && col <= cols && row >= 1 && row <= rows;
}

// RandomUpTo(n) for 1 <= n < 2^28, the only counts the draws of a try take when the word is
// no longer than the grid is wide and high: the same value, without the checks for the rare
// counts (0, negative, huge) that the general rule needs.
inline int DrawUpTo(UniformSource& random, int n) {
  return static_cast<int>(static_cast<double>(random.Next()) * static_cast<double>(n) + 1.0);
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

// Draws the start cell for direction number D into col and row; true when the whole path
// lies in the grid. The order of the draws is part of the result: a replayed sequence of
// random values must give the same puzzle.
template <int D>
inline bool DrawStart(UniformSource& random, int cols, int rows, int len, int& col, int& row) {
  if constexpr (D == 1) {
    if (FitsWithin(len, cols)) {
      row = DrawUpTo(random, rows);
      col = DrawUpTo(random, cols - len + 1);
      return true;
    }
    row = RandomUpTo(random, rows);
    col = RandomUpTo(random, cols - len + 1);
  } else if constexpr (D == 2) {
    if (FitsWithin(len, rows)) {
      row = DrawUpTo(random, rows - len + 1);
      col = DrawUpTo(random, cols);
      return true;
    }
    row = RandomUpTo(random, rows - len + 1);
    col = RandomUpTo(random, cols);
  } else if constexpr (D == 3) {
    if (FitsWithin(len, cols) && FitsWithin(len, rows)) {
      col = DrawUpTo(random, cols - len + 1);
      row = DrawUpTo(random, rows - len + 1);
      return true;
    }
    col = RandomUpTo(random, cols - len + 1);
    row = RandomUpTo(random, rows - len + 1);
  } else {
    // The down-left start never uses the last column or the first row unless the word
    // fills the grid's width or height exactly (then the count is 0 and nothing is drawn).
    if (FitsWithin(len, cols - 1) && FitsWithin(len, rows - 1)) {
      col = cols - DrawUpTo(random, cols - len);
      row = DrawUpTo(random, rows - len) + 1;
      return true;
    }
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

// One try in direction number D of the word with the given letters.
template <int D>
inline void TryIn(App& app, GeneratorState& gen, std::string_view word) {
  PuzzleState& st = app.st;
  constexpr int kStepCol = Direction<D>::kStepCol;
  constexpr int kStepRow = Direction<D>::kStepRow;
  // Copies, so that the stores into gen below cannot make the compiler fetch them again.
  const int cols = st.GridCols;
  const int rows = st.GridRows;
  const int len = gen.WordLength;
  int col = 0;
  int row = 0;
  const bool in_grid = DrawStart<D>(app.random, cols, rows, len, col, row);
  gen.StartCol = col;
  gen.StartRow = row;
  gen.StepCol = kStepCol;
  gen.StepRow = kStepRow;
  gen.Crossed = 0;
  gen.FitTestCount += 1.0f;
  if (!in_grid) {
    gen.PlaceFailed = 1;
    return;
  }

  // Most tries meet a letter that differs from the word's, or meet no letter at all. The
  // occupancy masks give the taken cells of the path, so a free cell is never read.
  TakenCells<LetterIndex(kStepCol, kStepRow)> taken{gen.Letters.data() + LetterIndex(col, row), word.data()};
  LineBits line;
  int along;  // the start's position along its line
  if constexpr (D == 1) {
    line = gen.RowCells[static_cast<size_t>(row)];
    along = col;
  } else if constexpr (D == 2) {
    line = gen.ColCells[static_cast<size_t>(col)];
    along = row;
  } else if constexpr (D == 3) {
    line = gen.DownRight[static_cast<size_t>(col - row + kMaxRow)];
    along = row;
  } else {
    line = gen.DownLeft[static_cast<size_t>(col + row)];
    along = row;
  }
  const LineBits from_start = line >> along;
  bool fits;
  if (len <= 64) {
    // Every word but a very long upright one: one 64-bit mask of the path will do.
    fits = taken.Accept(static_cast<std::uint64_t>(from_start) & (~std::uint64_t{0} >> (64 - len)), 0);
  } else {
    const LineBits path = from_start & ((LineBits{1} << len) - 1);
    fits = taken.Accept(static_cast<std::uint64_t>(path), 0) &&
           taken.Accept(static_cast<std::uint64_t>(path >> 64), 64);
  }
  if (!fits) {
    gen.PlaceFailed = 1;
    return;
  }
  gen.Crossed = static_cast<int>(taken.crossed);
  gen.PlaceFailed = 0;

  // After the first word a path must cross a placed letter, until the word has been tested
  // as often as twice the grid's area; from then on a path over free cells will do.
  const float area_twice = static_cast<float>(2 * rows * cols);
  if (gen.CurrentWord > 1 && gen.FitTestCount < area_twice && gen.Crossed == 0) {
    gen.PlaceFailed = 1;
    return;
  }

  gen.DirectionCode = D - 1;
  WriteWord(st, gen, gen.DirectionCode, word);
}

// One attempt in direction D: the word in its present orientation, then, if that failed,
// reversed; `current` names the orientation to try next and flips after every try.
template <int D>
inline void AttemptIn(App& app, GeneratorState& gen, const std::string_view (&orientation)[2], int& current) {
  TryIn<D>(app, gen, orientation[current]);
  current ^= 1;
  if (gen.PlaceFailed == 1) {
    TryIn<D>(app, gen, orientation[current]);
    current ^= 1;
  }
}

}  // namespace fit

// One attempt in direction number d (1..4).
inline void Attempt(App& app, GeneratorState& gen, int d, const std::string_view (&orientation)[2],
                    int& current) {
  switch (d) {
    case 1:
      fit::AttemptIn<1>(app, gen, orientation, current);
      break;
    case 2:
      fit::AttemptIn<2>(app, gen, orientation, current);
      break;
    case 3:
      fit::AttemptIn<3>(app, gen, orientation, current);
      break;
    default:
      fit::AttemptIn<4>(app, gen, orientation, current);
      break;
  }
}

}  // namespace gq
