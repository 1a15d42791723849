// Placing one word: the tries the tests and the driver make, writing a word with its marks,
// and the generator's byte copy of the letters.
#include "generator/placement.h"

#include <algorithm>
#include <string>

#include "core/app.h"
#include "generator/fit_test.h"

namespace gq {

namespace {

void MarkTaken(GeneratorState& gen, int col, int row) {
  gen.RowCells[static_cast<size_t>(row)] |= std::uint64_t{1} << col;
  gen.ColCells[static_cast<size_t>(col)] |= LineBits{1} << row;
  gen.DownRight[static_cast<size_t>(col - row + kMaxRow)] |= LineBits{1} << row;
  gen.DownLeft[static_cast<size_t>(col + row)] |= LineBits{1} << row;
}

void PutLetter(GeneratorState& gen, int col, int row, char letter) {
  gen.Letters[static_cast<size_t>(LetterIndex(col, row))] = letter;
  MarkTaken(gen, col, row);
}

}  // namespace

// Writes the word from the start cell of the try with its marks in direction code `code`.
void WriteWord(PuzzleState& st, GeneratorState& gen, int code, std::string_view word) {
  const int len = gen.WordLength;
  gen.Placed.push_back({gen.StartCol, gen.StartRow, code, len});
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

// One try in direction number D, made for each direction on its own so that the steps, the
void TryDirection(App& app, GeneratorState& gen, int d) {
  TryLetters(app, gen, d, app.st.GridWords[static_cast<size_t>(gen.CurrentWord)]);
}

void TryLetters(App& app, GeneratorState& gen, int d, std::string_view word) {
  fit::Tries t = TriesNow(app.st, gen);
  bool placed;
  switch (d) {
    case 1:
      placed = fit::TryIn<1>(app, gen, t, word);
      break;
    case 2:
      placed = fit::TryIn<2>(app, gen, t, word);
      break;
    case 3:
      placed = fit::TryIn<3>(app, gen, t, word);
      break;
    default:
      placed = fit::TryIn<4>(app, gen, t, word);
      break;
  }
  gen.StartCol = t.col;
  gen.StartRow = t.row;
  gen.Crossed = t.crossed;
  gen.FitTestCount = t.fit_tests;
  gen.PlaceFailed = placed ? 0 : 1;
}

void ClearLetters(GeneratorState& gen) {
  gen.Letters = {};
  gen.Placed.clear();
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
