// Start-position draws, the fit test with the crossing rule, and writing a word with its marks.
#include "generator/placement.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "shell/app.h"

namespace gq {

namespace {

// Draws the start cell for direction number d. The order of the draws is part of the
// result: a replayed sequence of random values must give the same puzzle.
void DrawStart(App& app, GeneratorState& gen, int d) {
  const int cols = app.st.GridCols;
  const int rows = app.st.GridRows;
  const int len = gen.WordLength;
  switch (d) {
    case 1:
      gen.StartRow = RandomUpTo(app, rows);
      gen.StartCol = RandomUpTo(app, cols - len + 1);
      gen.StepCol = 1;
      gen.StepRow = 0;
      break;
    case 2:
      gen.StartRow = RandomUpTo(app, rows - len + 1);
      gen.StartCol = RandomUpTo(app, cols);
      gen.StepCol = 0;
      gen.StepRow = 1;
      break;
    case 3:
      gen.StartCol = RandomUpTo(app, cols - len + 1);
      gen.StartRow = RandomUpTo(app, rows - len + 1);
      gen.StepCol = 1;
      gen.StepRow = 1;
      break;
    default:
      // The down-left start never uses the last column or the first row unless the word
      // fills the grid's width or height exactly.
      gen.StartCol = cols - RandomUpTo(app, cols - len);
      gen.StartRow = RandomUpTo(app, rows - len) + 1;
      gen.StepCol = -1;
      gen.StepRow = 1;
      break;
  }
}

bool InGrid(int cols, int rows, int col, int row) {
  return col >= 1 && col <= cols && row >= 1 && row <= rows;
}

// Marks cell (col, row) as holding a letter in the occupancy masks of all four directions.
void MarkTaken(GeneratorState& gen, int col, int row) {
  gen.RowCells[static_cast<size_t>(row)] |= LineBits{1} << col;
  gen.ColCells[static_cast<size_t>(col)] |= LineBits{1} << row;
  gen.DownRight[static_cast<size_t>(col - row + kMaxRow)] |= LineBits{1} << row;
  gen.DownLeft[static_cast<size_t>(col + row)] |= LineBits{1} << row;
}

void PutLetter(GeneratorState& gen, int col, int row, char letter) {
  gen.Letters[static_cast<size_t>(LetterIndex(col, row))] = letter;
  MarkTaken(gen, col, row);
}

// The fit test over the cells of a path, for the taken ones among them: each must hold the
// word's letter there, and one that does makes the path a crossing one.
struct TakenCells {
  const char* cells;    // gen.Letters from the start cell on
  const char* letters;  // the word
  int stride;           // index step from one letter of the word to the next
  unsigned crossed = 0;

  // The cells at positions `offset` + b along the word, for every bit b of `bits`; false at
  // the first one that clashes. The comparisons are those of a look at every cell.
  bool Accept(std::uint64_t bits, int offset) {
    for (; bits != 0; bits &= bits - 1) {
      const int k = std::countr_zero(bits) + offset;
      const char here = cells[k * stride];
      if (here != 0 && here != letters[k]) return false;
      crossed |= static_cast<unsigned>(here == letters[k]);
    }
    return true;
  }
};

// Writes the word from the start cell of the try with its marks in direction code `code`.
void WriteWord(PuzzleState& st, GeneratorState& gen, int code, std::string_view word) {
  const int len = gen.WordLength;
  const int first_bit = 1 << code;
  const int last_bit = 16 << code;
  int col = gen.StartCol;
  int row = gen.StartRow;
  for (int k = 1; k <= len; ++k) {
    const auto c = static_cast<size_t>(col);
    const auto r = static_cast<size_t>(row);
    if (k == 1) st.CellEnds[c][r] |= first_bit;
    if (k == len) st.CellEnds[c][r] |= last_bit;
    if (k > 1 && k < len) {
      st.CellLinks[c][r] |= first_bit;
      // The cell straight below a middle letter, which for a diagonal is not the next letter.
      if (code >= 1) st.CellLinks[c][r + 1] |= last_bit;
    }
    st.CellLetter[c][r].assign(1, word[static_cast<size_t>(k - 1)]);
    PutLetter(gen, col, row, word[static_cast<size_t>(k - 1)]);
    col += gen.StepCol;
    row += gen.StepRow;
  }
}

}  // namespace

void TryDirection(App& app, GeneratorState& gen, int d) {
  TryLetters(app, gen, d, app.st.GridWords[static_cast<size_t>(gen.CurrentWord)]);
}

void TryLetters(App& app, GeneratorState& gen, int d, std::string_view word) {
  PuzzleState& st = app.st;
  DrawStart(app, gen, d);
  gen.Crossed = 0;
  gen.FitTestCount += 1.0f;

  // Copies, so that the stores into gen below cannot make the compiler fetch them again.
  const int cols = st.GridCols;
  const int rows = st.GridRows;
  const int len = gen.WordLength;
  const int col = gen.StartCol;
  const int row = gen.StartRow;
  const int step_col = gen.StepCol;
  const int step_row = gen.StepRow;

  // A word longer than the grid is wide can be drawn a start from which it runs off the
  // grid; such a path never fits, and no cell outside the grid is looked at.
  const int end_col = col + (len - 1) * step_col;
  const int end_row = row + (len - 1) * step_row;
  if (len < 1 || !InGrid(cols, rows, col, row) || !InGrid(cols, rows, end_col, end_row)) {
    gen.PlaceFailed = 1;
    return;
  }

  // Most tries meet a letter that differs from the word's, or meet no letter at all. The
  // occupancy masks give the taken cells of the path, so a free cell is never read.
  const char* cells = gen.Letters.data() + LetterIndex(col, row);
  TakenCells taken{cells, word.data(), LetterIndex(step_col, step_row)};
  bool fits;
  LineBits line;
  int along;  // the start's position along its line
  if (step_row == 0) {
    line = gen.RowCells[static_cast<size_t>(row)];
    along = col;
  } else if (step_col == 0) {
    line = gen.ColCells[static_cast<size_t>(col)];
    along = row;
  } else if (step_col == 1) {
    line = gen.DownRight[static_cast<size_t>(col - row + kMaxRow)];
    along = row;
  } else {
    line = gen.DownLeft[static_cast<size_t>(col + row)];
    along = row;
  }
  const LineBits from_start = line >> along;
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

  gen.DirectionCode = d - 1;
  WriteWord(st, gen, gen.DirectionCode, word);
}

void ClearLetters(GeneratorState& gen) {
  gen.Letters = {};
  gen.RowCells = {};
  gen.ColCells = {};
  gen.DownRight = {};
  gen.DownLeft = {};
}

void LoadLetters(const PuzzleState& st, GeneratorState& gen) {
  ClearLetters(gen);
  for (int c = 0; c <= kMaxCol; ++c)
    for (int r = 0; r <= kMaxRow; ++r) {
      const std::string& cell = st.CellLetter[static_cast<size_t>(c)][static_cast<size_t>(r)];
      if (!cell.empty()) PutLetter(gen, c, r, cell.size() == 1 ? cell[0] : '\x01');
    }
}

void ReverseWord(App& app, int i) {
  std::string& word = app.st.GridWords[static_cast<size_t>(i)];
  std::reverse(word.begin(), word.end());
}

}  // namespace gq
