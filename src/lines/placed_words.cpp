// Reading the placed words back from the first, last and middle marks of the cells, and
// matching the listed words to them.
#include "lines/placed_words.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/clean_word.h"
#include "core/directions.h"
#include "core/languages.h"
#include "core/puzzle.h"
#include "core/word_rule.h"
#include "lines/struck_line.h"

namespace gq {
namespace {

// A puzzle file keeps the cells of columns 1..25 one by one; a grid grown to 26
// columns keeps its last column inside the solution lines alone. Its letters and
// marks are worked out again from what stands beside them: an across or diagonal
// word through that column carries its marks in column 25, a down word in the
// last column shows as the side strokes the solution draws beside its letters,
// joined by the strokes between its rows, and a one-letter across word as its "[".
class LastColumn {
 public:
  explicit LastColumn(const Puzzle& st) {
    rows_ = std::clamp(st.GridRows, 0, kMaxRow - 1);
    if (st.GridCols != kMaxCol || !Missing(st)) return;
    restored_ = true;
    const size_t x = kMaxCol - 1;  // column 25, whose cells the file keeps
    auto ends = [&](int row) { return row >= 1 && row <= rows_ ? st.CellEnds[x][Row(row)] : 0; };
    auto links = [&](int row) { return row >= 1 && row <= rows_ ? st.CellLinks[x][Row(row)] : 0; };
    // Positions in a solution line (from 0): the cell's letter, and the places beside it.
    constexpr size_t kLetter = 3 * kMaxCol - 2;
    for (int row = 1; row <= rows_; ++row) {
      const std::string& line = st.SolutionLetterLines[Row(row)];
      const char letter = StruckLetter(line, kLetter);
      if (letter == 0) continue;
      letter_[Row(row)] = std::string(1, letter);
      int& e = ends_[Row(row)];
      // Across: an across word can only end in the last column, closed by its "]"; a
      // "[" before the letter is a one-letter word.
      if (StruckAt(line, kLetter + 1, ']')) e |= 16;
      if (StruckAt(line, kLetter - 1, '[')) e |= 1 | 16;
      // Down-right: a word that ends here comes from column 25, one row up; one that
      // begins here is a one-letter word, whose upper tip stands over the letter.
      if ((links(row - 1) & 4) || ((ends(row - 1) & 4) && !(ends(row - 1) & 64))) e |= 64;
      if (StruckAt(st.SolutionMarkLines[Row(row)], kLetter - 1, '/')) e |= 4 | 64;
      // Down-left: a word that begins here goes on into column 25, one row down; one
      // that ends here is a one-letter word, whose lower tip hangs under the letter.
      if ((links(row + 1) & 8) || ((ends(row + 1) & 128) && !(ends(row + 1) & 8))) e |= 8;
      if (StruckAt(st.SolutionMarkLines[Row(row + 1)], kLetter - 1, '\\')) e |= 8 | 128;
    }
    // Down: letters with side strokes, joined into a run by the strokes between two
    // rows. Inside a run a word begins under the cap drawn over its first letter and
    // ends on its underlined last one, where two words share a cell; an across word
    // ending in the column draws the same marks, so its cells are not read so.
    for (int row = 1; row <= rows_; ++row) {
      if (!Down(st, row)) continue;
      int last = row;
      while (last < rows_ && Down(st, last + 1) && Joined(st, last + 1)) ++last;
      int open = 0;  // words of the run begun above this row and not ended
      for (int y = row; y <= last; ++y) {
        const bool across_end = (ends_[Row(y)] & 16) != 0;
        const bool first = y == row || (!across_end && StruckAt(st.SolutionMarkLines[Row(y)], kLetter, '_'));
        const bool final =
            y == last || (!across_end && StruckAt(st.SolutionLetterLines[Row(y)], kLetter, '_'));
        if (first) ends_[Row(y)] |= 2;
        if (final) ends_[Row(y)] |= 32;
        // A middle letter of a word begun above that does not end here.
        if (open - (final ? 1 : 0) > 0) links_[Row(y)] |= 2;
        open += (first ? 1 : 0) - (final ? 1 : 0);
      }
      row = last;
    }
  }

  bool Restored(int col) const { return restored_ && col == kMaxCol; }
  const std::string& Letter(int row) const { return letter_[Row(row)]; }
  int Ends(int row) const { return ends_[Row(row)]; }
  int Links(int row) const { return links_[Row(row)]; }

 private:
  static size_t Row(int row) { return static_cast<size_t>(row); }

  // Nothing of the last column is in its cells, yet its letters are in the solution.
  bool Missing(const Puzzle& st) const {
    bool lettered = false;
    for (int row = 1; row <= rows_; ++row) {
      if (!st.CellLetter[kMaxCol][Row(row)].empty() || st.CellEnds[kMaxCol][Row(row)] != 0 ||
          st.CellLinks[kMaxCol][Row(row)] != 0)
        return false;
      lettered = lettered || StruckLetter(st.SolutionLetterLines[Row(row)], 3 * kMaxCol - 2) != 0;
    }
    return lettered;
  }

  // The strokes between rows `row - 1` and `row` of a down word that goes on.
  static bool Joined(const Puzzle& st, int row) {
    return StruckAt(st.SolutionMarkLines[Row(row)], 3 * kMaxCol - 1, '|');
  }

  // A letter of a down word has its side strokes just before and after it.
  bool Down(const Puzzle& st, int row) const {
    const std::string& line = st.SolutionLetterLines[Row(row)];
    return !letter_[Row(row)].empty() && StruckAt(line, 3 * kMaxCol - 1, '|');
  }

  int rows_ = 0;
  bool restored_ = false;
  std::array<std::string, kMaxRow + 1> letter_{};
  std::array<int, kMaxRow + 1> ends_{};
  std::array<int, kMaxRow + 1> links_{};
};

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
  DirectionMarks(const Puzzle& st, const LastColumn& last, int direction)
      : st_(st), last_(last), c_(direction) {
    cols_ = std::clamp(st.GridCols, 0, kMaxCol);
    rows_ = std::clamp(st.GridRows, 0, kMaxRow);
  }
  bool Inside(int col, int row) const { return col >= 1 && col <= cols_ && row >= 1 && row <= rows_; }
  bool First(int col, int row) const { return Inside(col, row) && (Ends(col, row) & (1 << c_)); }
  bool Last(int col, int row) const { return Inside(col, row) && (Ends(col, row) & (16 << c_)); }
  bool Middle(int col, int row) const { return Inside(col, row) && (Links(col, row) & (1 << c_)); }
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int direction() const { return c_; }
  const std::string& Letter(int col, int row) const {
    return last_.Restored(col) ? last_.Letter(row) : st_.CellLetter[Index(col)][Index(row)];
  }

 private:
  static size_t Index(int n) { return static_cast<size_t>(n); }
  int Ends(int col, int row) const {
    return last_.Restored(col) ? last_.Ends(row) : st_.CellEnds[Index(col)][Index(row)];
  }
  int Links(int col, int row) const {
    return last_.Restored(col) ? last_.Links(row) : st_.CellLinks[Index(col)][Index(row)];
  }
  const Puzzle& st_;
  const LastColumn& last_;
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
    const int x = col + k * kCodeStepCol[c];
    const int y = row + k * kCodeStepRow[c];
    if (!m.Inside(x, y)) break;
    if (m.Last(x, y)) out.push_back({col, row, k + 1});
    if (!m.Middle(x, y)) break;
  }
}

std::string Letters(const DirectionMarks& m, const Candidate& w) {
  std::string text;
  for (int k = 0; k < w.length; ++k) {
    text += m.Letter(w.col + k * kCodeStepCol[m.direction()], w.row + k * kCodeStepRow[m.direction()]);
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
  auto end_col = [&](const Candidate& w) { return w.col + (w.length - 1) * kCodeStepCol[c]; };
  auto end_row = [&](const Candidate& w) { return w.row + (w.length - 1) * kCodeStepRow[c]; };
  // Which marks the chosen readings explain, by cell.
  Grid<char> start_done{}, end_done{}, middle_done{};
  auto choose = [&](size_t i) {
    const Candidate& w = all[i];
    chosen[i] = true;
    start_done[static_cast<size_t>(w.col)][static_cast<size_t>(w.row)] = 1;
    end_done[static_cast<size_t>(end_col(w))][static_cast<size_t>(end_row(w))] = 1;
    for (int k = 1; k + 1 < w.length; ++k) {
      middle_done[static_cast<size_t>(w.col + k * kCodeStepCol[c])]
                 [static_cast<size_t>(w.row + k * kCodeStepRow[c])] = 1;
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
              if (w.col + k * kCodeStepCol[c] == col && w.row + k * kCodeStepRow[c] == row) return true;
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

std::string LettersOf(const Puzzle& st, const LastColumn& last, const PlacedWord& w) {
  const DirectionMarks m(st, last, std::clamp(w.direction, 0, 3));
  const int length = std::max(std::abs(w.end_col - w.start_col), std::abs(w.end_row - w.start_row)) + 1;
  return Letters(m, {w.start_col, w.start_row, length});
}

// The forms a listed word's letters may take in the grid: as typed, and folded in the
// puzzle's language (the same rule a word file or the screens fold by).
std::vector<std::string> GridFormsOf(const Puzzle& st, const std::string& shown) {
  std::vector<std::string> forms{GridForm(shown)};
  if (!HasCodedLetter(shown)) return forms;
  LetterCodes codes = st.Letters;  // a folded letter the puzzle never used is in no cell
  const EntryCheck folded = CheckEntry(codes.Decode(shown), codes, RuleFor(LanguageOf(st.Language), true));
  if (folded.fault == EntryFault::None && folded.grid != forms.front() && codes == st.Letters)
    forms.push_back(folded.grid);
  return forms;
}

constexpr const char* kForwards[] = {"E", "S", "SE", "SW"};
constexpr const char* kBackwards[] = {"W", "N", "NW", "NE"};

}  // namespace

std::string PlacedLetters(const Puzzle& st, const PlacedWord& w) { return LettersOf(st, LastColumn(st), w); }

std::vector<std::pair<int, int>> LineCells(int start_col, int start_row, int end_col, int end_row) {
  const int steps = std::max(std::abs(end_col - start_col), std::abs(end_row - start_row));
  const int dc = (end_col > start_col) - (end_col < start_col);
  const int dr = (end_row > start_row) - (end_row < start_row);
  std::vector<std::pair<int, int>> cells;
  for (int k = 0; k <= steps; ++k) cells.emplace_back(start_col + k * dc, start_row + k * dr);
  return cells;
}

std::vector<WordPlace> WordPlaces(const Puzzle& st) {
  const std::vector<PlacedWord> placed = PlacedWords(st);
  const LastColumn last(st);
  std::vector<std::string> spelled;
  spelled.reserve(placed.size());
  for (const PlacedWord& w : placed) spelled.push_back(LettersOf(st, last, w));
  std::vector<bool> taken(placed.size(), false);
  std::vector<WordPlace> places;
  const int count = std::clamp(st.WordCount, 0, kMaxWords);
  for (int i = 1; i <= count; ++i) {
    WordPlace place;
    place.word = st.WordList[static_cast<size_t>(i)];
    const std::vector<std::string> forms = GridFormsOf(st, place.word);
    place.letters = forms.back();
    // A word read forwards first, then one stored reversed: a word whose reverse is also
    // listed finds its own reading before it takes the other's.
    for (bool backwards : {false, true}) {
      for (const std::string& form : forms) {
        const std::string wanted = backwards ? std::string(form.rbegin(), form.rend()) : form;
        for (size_t k = 0; k < placed.size() && !place.placed; ++k) {
          if (taken[k] || spelled[k] != wanted) continue;
          const PlacedWord& w = placed[k];
          const int code = std::clamp(w.direction, 0, 3);
          taken[k] = true;
          place.placed = true;
          place.letters = form;
          place.direction = backwards ? kBackwards[code] : kForwards[code];
          place.start_row = backwards ? w.end_row : w.start_row;
          place.start_col = backwards ? w.end_col : w.start_col;
          place.end_row = backwards ? w.start_row : w.end_row;
          place.end_col = backwards ? w.start_col : w.end_col;
        }
      }
    }
    places.push_back(place);
  }
  return places;
}

std::vector<PlacedWord> PlacedWords(const Puzzle& st) {
  std::unordered_set<std::string> words;
  for (int i = 1; i <= std::clamp(st.WordCount, 0, kMaxWords); ++i) {
    const std::string& w = st.GridWords[static_cast<size_t>(i)];
    if (w.empty()) continue;
    words.insert(w);
    words.insert(std::string(w.rbegin(), w.rend()));
  }
  std::vector<PlacedWord> out;
  const LastColumn last(st);
  for (int c = 0; c < 4; ++c) ReadDirection(DirectionMarks(st, last, c), words, out);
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
