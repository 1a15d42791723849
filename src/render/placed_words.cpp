// Reading the placed words back from the first, last and middle marks of the cells.
#include "render/placed_words.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "shell/state.h"

namespace gq {
namespace {

constexpr int kStepCol[4] = {1, 0, 1, -1};
constexpr int kStepRow[4] = {0, 1, 1, 1};

// A reading of the marks of one direction: a first-letter mark, the middle marks that
// follow it and a last-letter mark `length - 1` steps on.
struct Candidate {
  int col = 0;
  int row = 0;
  int length = 1;
  bool spelled = false;  // its letters are one of the grid words
};

class DirectionMarks {
 public:
  DirectionMarks(const PuzzleState& st, int direction) : st_(st), c_(direction) {
    cols_ = std::clamp(st.GridCols, 0, kMaxCol);
    rows_ = std::clamp(st.GridRows, 0, kMaxRow);
  }
  bool Inside(int col, int row) const { return col >= 1 && col <= cols_ && row >= 1 && row <= rows_; }
  bool First(int col, int row) const { return Inside(col, row) && (Ends(col, row) & (1 << c_)); }
  bool Last(int col, int row) const { return Inside(col, row) && (Ends(col, row) & (16 << c_)); }
  bool Middle(int col, int row) const {
    return Inside(col, row) && (st_.CellLinks[Index(col)][Index(row)] & (1 << c_));
  }
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int direction() const { return c_; }
  const std::string& Letter(int col, int row) const { return st_.CellLetter[Index(col)][Index(row)]; }

 private:
  static size_t Index(int n) { return static_cast<size_t>(n); }
  int Ends(int col, int row) const { return st_.CellEnds[Index(col)][Index(row)]; }
  const PuzzleState& st_;
  int c_;
  int cols_ = 0;
  int rows_ = 0;
};

// Every reading that starts at (col, row): the cell itself when it is also marked last
// (a one-letter word), and each last mark reached through an unbroken run of middle marks.
void CandidatesFrom(const DirectionMarks& m, int col, int row, std::vector<Candidate>& out) {
  const int c = m.direction();
  if (m.Last(col, row)) out.push_back({col, row, 1});
  for (int k = 1;; ++k) {
    const int x = col + k * kStepCol[c];
    const int y = row + k * kStepRow[c];
    if (!m.Inside(x, y)) break;
    if (m.Last(x, y)) out.push_back({col, row, k + 1});
    if (!m.Middle(x, y)) break;
  }
}

std::string Letters(const DirectionMarks& m, const Candidate& w) {
  std::string text;
  for (int k = 0; k < w.length; ++k) {
    text += m.Letter(w.col + k * kStepCol[m.direction()], w.row + k * kStepRow[m.direction()]);
  }
  return text;
}

void ReadDirection(const DirectionMarks& m, const std::unordered_set<std::string>& words,
                   std::vector<PlacedWord>& out) {
  const int c = m.direction();
  std::vector<Candidate> all;
  for (int row = 1; row <= m.rows(); ++row) {
    for (int col = 1; col <= m.cols(); ++col) {
      if (m.First(col, row)) CandidatesFrom(m, col, row, all);
    }
  }
  for (Candidate& w : all) w.spelled = words.count(Letters(m, w)) > 0;

  std::vector<bool> chosen(all.size(), false);
  auto end_col = [&](const Candidate& w) { return w.col + (w.length - 1) * kStepCol[c]; };
  auto end_row = [&](const Candidate& w) { return w.row + (w.length - 1) * kStepRow[c]; };
  // Which marks the chosen readings explain, by cell.
  Grid<char> start_done{}, end_done{}, middle_done{};
  auto choose = [&](size_t i) {
    const Candidate& w = all[i];
    chosen[i] = true;
    start_done[static_cast<size_t>(w.col)][static_cast<size_t>(w.row)] = 1;
    end_done[static_cast<size_t>(end_col(w))][static_cast<size_t>(end_row(w))] = 1;
    for (int k = 1; k + 1 < w.length; ++k) {
      middle_done[static_cast<size_t>(w.col + k * kStepCol[c])]
                 [static_cast<size_t>(w.row + k * kStepRow[c])] = 1;
    }
  };
  // The shortest unchosen reading that passes `test`; with `longer_first`, readings of two
  // or more letters come before a one-letter one (a first mark that is also a last mark is
  // more often two words meeting end to end than a one-letter word).
  auto choose_shortest = [&](auto&& test, bool longer_first) {
    int best = -1;
    for (size_t i = 0; i < all.size(); ++i) {
      if (chosen[i] || !test(all[i])) continue;
      if (best < 0) {
        best = static_cast<int>(i);
        continue;
      }
      const Candidate& b = all[static_cast<size_t>(best)];
      const bool b_single = longer_first && b.length == 1;
      const bool i_single = longer_first && all[i].length == 1;
      if (b_single != i_single ? b_single : all[i].length < b.length) best = static_cast<int>(i);
    }
    if (best >= 0) choose(static_cast<size_t>(best));
  };

  // Readings that spell a word of the puzzle are the words themselves.
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].spelled) choose(i);
  }
  // Then every mark not yet explained gets the shortest reading that explains it.
  auto done = [](const Grid<char>& g, int col, int row) {
    return g[static_cast<size_t>(col)][static_cast<size_t>(row)] != 0;
  };
  for (int row = 1; row <= m.rows(); ++row) {
    for (int col = 1; col <= m.cols(); ++col) {
      if (!m.First(col, row) || done(start_done, col, row)) continue;
      choose_shortest([&](const Candidate& w) { return w.col == col && w.row == row; }, true);
    }
  }
  for (int row = 1; row <= m.rows(); ++row) {
    for (int col = 1; col <= m.cols(); ++col) {
      if (!m.Last(col, row) || done(end_done, col, row)) continue;
      choose_shortest([&](const Candidate& w) { return end_col(w) == col && end_row(w) == row; }, false);
    }
  }
  for (int row = 1; row <= m.rows(); ++row) {
    for (int col = 1; col <= m.cols(); ++col) {
      if (!m.Middle(col, row) || done(middle_done, col, row)) continue;
      choose_shortest(
          [&](const Candidate& w) {
            for (int k = 1; k + 1 < w.length; ++k) {
              if (w.col + k * kStepCol[c] == col && w.row + k * kStepRow[c] == row) return true;
            }
            return false;
          },
          false);
    }
  }

  for (size_t i = 0; i < all.size(); ++i) {
    if (chosen[i]) out.push_back({all[i].col, all[i].row, end_col(all[i]), end_row(all[i]), c});
  }
}

}  // namespace

std::vector<PlacedWord> PlacedWords(const PuzzleState& st) {
  std::unordered_set<std::string> words;
  for (int i = 1; i <= std::clamp(st.WordCount, 0, kMaxWords); ++i) {
    const std::string& w = st.GridWords[static_cast<size_t>(i)];
    if (w.empty()) continue;
    words.insert(w);
    words.insert(std::string(w.rbegin(), w.rend()));
  }
  std::vector<PlacedWord> out;
  for (int c = 0; c < 4; ++c) ReadDirection(DirectionMarks(st, c), words, out);
  std::sort(out.begin(), out.end(), [](const PlacedWord& a, const PlacedWord& b) {
    if (a.start_row != b.start_row) return a.start_row < b.start_row;
    if (a.start_col != b.start_col) return a.start_col < b.start_col;
    if (a.direction != b.direction) return a.direction < b.direction;
    if (a.end_row != b.end_row) return a.end_row < b.end_row;
    return a.end_col < b.end_col;
  });
  return out;
}

}  // namespace gq
