// A puzzle file read back whole is checked against itself before it is taken:
// a damaged count or grid would otherwise print blank words, outline words
// nobody listed, or run a message off the page.
#include "files/puz_consistency.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/hidden_message.h"
#include "core/puzzle.h"
#include "files/puz_limits.h"
#include "lines/struck_line.h"
#include "lines/placed_words.h"

namespace gq {

namespace {

constexpr int kLinesBeforeGrid = 404;
constexpr int kLinesPerRow = 78;

int WordLine(int word) { return 3 + 2 * (word - 1); }
int CellLine(int col, int row) { return kLinesBeforeGrid + kLinesPerRow * (row - 1) + 3 * (col - 1) + 1; }
int SolutionLetterLine(int row) { return kLinesBeforeGrid + kLinesPerRow * (row - 1) + 76; }
int PuzzleLine(int row) { return SolutionLetterLine(row) + 1; }
int SolutionMarkLine(int row) { return SolutionLetterLine(row) + 2; }

// The characters of a text one by one: in the state every character is one
// byte (a letter beyond ASCII has a code of its own, 128 and up).
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  out.reserve(text.size());
  for (const char c : text) out.emplace_back(1, c);
  return out;
}

std::string Count(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// The placed letters by cell: the file's cells for columns 1..25, and for a 26th
// column the letters its solution lines strike there.
class Letters {
 public:
  explicit Letters(const Puzzle& st) : st_(st) {
    if (st.GridCols == kMaxCol) {
      for (int row = 1; row <= st.GridRows; ++row) {
        const char letter =
            StruckLetter(st.SolutionLetterLines[static_cast<std::size_t>(row)], 3 * kMaxCol - 2);
        if (letter != 0) last_[static_cast<std::size_t>(row)] = std::string(1, letter);
      }
    }
  }
  const std::string& At(int col, int row) const {
    if (col == kMaxCol) return last_[static_cast<std::size_t>(row)];
    return st_.CellLetter[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
  }
  bool Inside(int col, int row) const {
    return col >= 1 && col <= st_.GridCols && row >= 1 && row <= st_.GridRows;
  }

 private:
  const Puzzle& st_;
  LineTable last_;
};

// Every word up to the count is there; words past it may be left over from an
// earlier, longer puzzle (the file keeps all 201 entries), and are not checked.
Contradiction CheckWordCount(const Puzzle& st) {
  for (int i = 1; i <= st.WordCount; ++i) {
    const bool grid_empty = st.GridWords[static_cast<std::size_t>(i)].empty();
    if (grid_empty || st.WordList[static_cast<std::size_t>(i)].empty())
      return {WordLine(i) + (grid_empty ? 0 : 1), "the word count is " + std::to_string(st.WordCount) +
                                                      " but word " + std::to_string(i) + " is empty"};
  }
  return {};
}

// The grid is as wide and as tall as the counts say: each puzzle line holds a
// letter a column, and the row after the last has none. (Cells outside the grid
// may hold letters: trimming leaves copies there, which nothing reads.)
Contradiction CheckGridSize(const Puzzle& st) {
  for (int row = 1; row <= st.GridRows + 1; ++row) {
    const std::string& line = st.PuzzleLines[static_cast<std::size_t>(row)];
    const int wanted = row <= st.GridRows ? 3 * st.GridCols : 0;
    if (static_cast<int>(Characters(line).size()) != wanted) {
      if (row > st.GridRows) return {PuzzleLine(row), "a row below the last of " + Count(st.GridRows, "row")};
      return {PuzzleLine(row), "the puzzle line is not " + Count(st.GridCols, "column") + " wide"};
    }
  }
  return {};
}

bool ReadsFrom(const Letters& grid, const std::vector<std::string>& word, int col, int row, int dc, int dr) {
  for (const std::string& letter : word) {
    if (!grid.Inside(col, row) || grid.At(col, row) != letter) return false;
    col += dc;
    row += dr;
  }
  return true;
}

bool ReadsInGrid(const Puzzle& st, const Letters& grid, const std::string& word) {
  const std::vector<std::string> letters = Characters(word);
  if (letters.empty()) return false;
  for (int row = 1; row <= st.GridRows; ++row) {
    for (int col = 1; col <= st.GridCols; ++col) {
      if (grid.At(col, row) != letters.front()) continue;
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
          if ((dc != 0 || dr != 0) && ReadsFrom(grid, letters, col, row, dc, dr)) return true;
    }
  }
  return false;
}

Contradiction CheckWordsInGrid(const Puzzle& st, const Letters& grid) {
  for (int i = 1; i <= st.WordCount; ++i) {
    const std::string& word = st.GridWords[static_cast<std::size_t>(i)];
    if (!ReadsInGrid(st, grid, word)) return {WordLine(i), word + " does not read in the grid"};
  }
  return {};
}

// The marks outline the listed words and no others, as the answer key reads them.
Contradiction CheckMarks(const Puzzle& st) {
  std::set<std::string> listed;
  for (int i = 1; i <= st.WordCount; ++i) {
    const std::vector<std::string> letters = Characters(st.GridWords[static_cast<std::size_t>(i)]);
    std::string forward;
    std::string backward;
    for (const std::string& l : letters) forward += l;
    for (auto l = letters.rbegin(); l != letters.rend(); ++l) backward += *l;
    listed.insert(forward);
    listed.insert(backward);
  }
  for (const PlacedWord& w : PlacedWords(st)) {
    const std::string text = PlacedLetters(st, w);
    if (listed.count(text) == 0) {
      const int line = w.start_col <= kFileColumns ? CellLine(w.start_col, w.start_row) + 1
                                                   : SolutionMarkLine(w.start_row);
      return {line, "the marks outline " + (text.empty() ? std::string("empty cells") : text) +
                        ", which is not a listed word"};
    }
  }
  return {};
}

// The message's letters stand in the first free cells, in reading order (the
// holes of a shaped grid are no cells).
Contradiction CheckMessage(const Puzzle& st, const Letters& grid) {
  if (st.HiddenMessage.empty()) return {};
  const int line = PuzzleFileLines(st.GridRows) + 1;
  // The file does not say whether the grid was written without accents: the message's
  // letters may stand either way.
  LetterCodes codes = st.Letters;
  const std::string letters = MessageLetters(st.HiddenMessage, codes, MessageRule(st, false));
  const std::string folded = MessageLetters(st.HiddenMessage, codes, MessageRule(st, true));
  const std::size_t count = MessageLength(st.HiddenMessage);
  const std::vector<GridCell> cells = MessageCells(st.GridCols, st.GridRows, count, [&](int col, int row) {
    return grid.At(col, row).empty() && !st.Hole(col, row);
  });
  if (cells.size() < count)
    return {line, "the message has " + Count(static_cast<int>(count), "letter") + " but the grid leaves " +
                      Count(static_cast<int>(cells.size()), "cell") + " free"};
  const auto stands = [&](const std::string& expected) {
    if (expected.size() != cells.size()) return false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::vector<std::string> row = Characters(st.PuzzleLines[static_cast<std::size_t>(cells[i].row)]);
      const auto at = static_cast<std::size_t>(3 * (cells[i].col - 1));
      if (at >= row.size() || row[at] != std::string(1, expected[i])) return false;
    }
    return true;
  };
  if (!stands(letters) && !stands(folded))
    return {line, "the message does not match the free cells of the grid"};
  return {};
}

// A cell's letter as the puzzle lines hold it; 0 outside the grid or in a hole.
char PuzzleLetter(const Puzzle& st, int col, int row) {
  if (col < 1 || col > st.GridCols || row < 1 || row > st.GridRows || st.Hole(col, row)) return 0;
  const std::string& line = st.PuzzleLines[static_cast<std::size_t>(row)];
  const auto at = static_cast<std::size_t>(3 * (col - 1));
  return at < line.size() && line[at] != ' ' ? line[at] : 0;
}

bool ReadsInPuzzleLines(const Puzzle& st, const std::string& letters) {
  for (int row = 1; row <= st.GridRows; ++row)
    for (int col = 1; col <= st.GridCols; ++col)
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          if (dc == 0 && dr == 0) continue;
          std::size_t k = 0;
          while (k < letters.size() &&
                 PuzzleLetter(st, col + static_cast<int>(k) * dc, row + static_cast<int>(k) * dr) == letters[k])
            ++k;
          if (k == letters.size()) return true;
        }
  return false;
}

}  // namespace

std::string DecoyProblem(const Puzzle& st) {
  for (const std::string& decoy : st.Decoys) {
    if (decoy.empty()) return "an empty decoy";
    if (!ReadsInPuzzleLines(st, decoy)) return "the decoy " + st.Letters.Decode(decoy) + " does not read in the grid";
  }
  return {};
}

Contradiction FindContradiction(const Puzzle& st) {
  if (Contradiction c = CheckWordCount(st); c.line != 0) return c;
  if (Contradiction c = CheckGridSize(st); c.line != 0) return c;
  const Letters grid(st);
  if (Contradiction c = CheckWordsInGrid(st, grid); c.line != 0) return c;
  if (Contradiction c = CheckMarks(st); c.line != 0) return c;
  return CheckMessage(st, grid);
}

}  // namespace gq
