// Start-position draws, the fit test with the crossing rule, and writing a word with its marks.
#include "generator/placement.h"

#include <algorithm>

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

bool InGrid(const PuzzleState& st, int col, int row) {
  return col >= 1 && col <= st.GridCols && row >= 1 && row <= st.GridRows;
}

}  // namespace

void TryDirection(App& app, GeneratorState& gen, int d) {
  TryLetters(app, gen, d, app.st.GridWords[static_cast<size_t>(gen.CurrentWord)]);
}

void TryLetters(App& app, GeneratorState& gen, int d, std::string_view word) {
  PuzzleState& st = app.st;
  DrawStart(app, gen, d);

  const int len = gen.WordLength;
  gen.Crossed = 0;
  gen.FitTestCount += 1.0f;

  // A word longer than the grid is wide can be drawn a start from which it runs off the
  // grid; such a path never fits, and no cell outside the grid is looked at.
  const int end_col = gen.StartCol + (len - 1) * gen.StepCol;
  const int end_row = gen.StartRow + (len - 1) * gen.StepRow;
  if (len < 1 || !InGrid(st, gen.StartCol, gen.StartRow) || !InGrid(st, end_col, end_row)) {
    gen.PlaceFailed = 1;
    return;
  }

  // Whether a cell is free or taken is a coin toss to the branch predictor, so the cells are
  // judged without branches, a run of eight at a time before looking whether one clashed.
  const char* letters = word.data();
  const int stride = LetterIndex(gen.StepCol, gen.StepRow);
  int cell = LetterIndex(gen.StartCol, gen.StartRow);
  unsigned clash = 0, crossed = 0;
  for (int k = 0; k < len; ++k, cell += stride) {
    const char here = gen.Letters[static_cast<size_t>(cell)];
    clash |= static_cast<unsigned>(here != 0) & static_cast<unsigned>(here != letters[k]);
    crossed |= static_cast<unsigned>(here == letters[k]);
    if ((k & 7) == 7 && clash != 0) break;
  }
  if (clash != 0) {
    gen.PlaceFailed = 1;
    return;
  }
  gen.Crossed = static_cast<int>(crossed);
  gen.PlaceFailed = 0;

  // After the first word a path must cross a placed letter, until the word has been tested
  // as often as twice the grid's area; from then on a path over free cells will do.
  const float area_twice = static_cast<float>(2 * st.GridRows * st.GridCols);
  if (gen.CurrentWord > 1 && gen.FitTestCount < area_twice && gen.Crossed == 0) {
    gen.PlaceFailed = 1;
    return;
  }

  gen.DirectionCode = d - 1;
  const int first_bit = 1 << gen.DirectionCode;
  const int last_bit = 16 << gen.DirectionCode;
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
      if (gen.DirectionCode >= 1) st.CellLinks[c][r + 1] |= last_bit;
    }
    st.CellLetter[c][r].assign(1, word[static_cast<size_t>(k - 1)]);
    gen.Letters[static_cast<size_t>(LetterIndex(col, row))] = word[static_cast<size_t>(k - 1)];
    col += gen.StepCol;
    row += gen.StepRow;
  }
}

void LoadLetters(const PuzzleState& st, GeneratorState& gen) {
  for (size_t c = 0; c <= kMaxCol; ++c)
    for (size_t r = 0; r <= kMaxRow; ++r) {
      const std::string& cell = st.CellLetter[c][r];
      gen.Letters[static_cast<size_t>(LetterIndex(static_cast<int>(c), static_cast<int>(r)))] =
          cell.empty() ? '\0' : (cell.size() == 1 ? cell[0] : '\x01');
    }
}

void ReverseWord(App& app, int i) {
  std::string& word = app.st.GridWords[static_cast<size_t>(i)];
  std::reverse(word.begin(), word.end());
}

}  // namespace gq
