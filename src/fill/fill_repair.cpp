// Fill repair: one automaton over the grid words and their reverses finds every occurrence
// along the lines of the four orientations (the reverses stand for the other four reading
// directions); fill cells of accidental ones are drawn anew, cell by cell, and only the
// lines through changed cells are searched again.
#include "fill/fill_repair.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "fill/word_automaton.h"
#include "shell/app.h"
#include "shell/random_source.h"

namespace gq {

namespace {

constexpr int kStepCol[4] = {1, 0, 1, -1};
constexpr int kStepRow[4] = {0, 1, 1, 1};
constexpr int kLetters = 26;

// Each distinct grid word and its reverse, weighted by the words they spell: a reverse of
// one word may be another listed word, and a palindrome is one occurrence either way.
WordAutomaton BuildAutomaton(const std::vector<std::string>& words) {
  std::map<std::string, int> weight;
  for (const std::string& w : std::set<std::string>(words.begin(), words.end())) {
    if (w.empty()) continue;
    weight[w] += 1;
    std::string back(w.rbegin(), w.rend());
    if (back != w) weight[back] += 1;
  }
  std::vector<std::string> patterns;
  std::vector<int> weights;
  for (const auto& [text, count] : weight) {
    patterns.push_back(text);
    weights.push_back(count);
  }
  return WordAutomaton(patterns, weights);
}

// An accidental occurrence through a fill cell: positions start..end of one line.
struct Occurrence {
  int start;
  int end;
  int weight;
};

class Repair {
 public:
  Repair(FillGrid& grid, const WordAutomaton& automaton, const std::vector<Placement>& placements)
      : g_(grid), ac_(automaton) {
    const int cells = g_.cols * g_.rows;
    for (int o = 0; o < 4; ++o) {
      where_[o].assign(static_cast<size_t>(cells), {0, 0});
      reach_[o].assign(static_cast<size_t>(cells), -1);
      for (int row = 1; row <= g_.rows; ++row)
        for (int col = 1; col <= g_.cols; ++col) {
          if (InGrid(col - kStepCol[o], row - kStepRow[o])) continue;  // not a line's first cell
          std::vector<int> line;
          for (int c = col, r = row; InGrid(c, r); c += kStepCol[o], r += kStepRow[o]) {
            where_[o][static_cast<size_t>(g_.Index(c, r))] = {static_cast<int>(lines_[o].size()),
                                                              static_cast<int>(line.size())};
            line.push_back(g_.Index(c, r));
          }
          lines_[o].push_back(std::move(line));
        }
      found_[o].resize(lines_[o].size());
    }
    // How far along its line each cell's placements reach: an occurrence that begins at a
    // cell and ends no further is part of a placed word.
    for (const Placement& p : placements) {
      const int o = p.code;
      const int last = where_[o][static_cast<size_t>(g_.Index(p.col, p.row))].second + p.length - 1;
      for (int k = 0; k < p.length; ++k) {
        const int cell = g_.Index(p.col + k * kStepCol[o], p.row + k * kStepRow[o]);
        int& r = reach_[o][static_cast<size_t>(cell)];
        r = std::max(r, last);
      }
    }
  }

  // Searches every line; counts the occurrences made of placed letters only.
  int ScanAll() {
    int placed_only = 0;
    for (int o = 0; o < 4; ++o)
      for (size_t li = 0; li < lines_[o].size(); ++li) placed_only += Scan(o, li);
    return placed_only;
  }

  int Remaining() const {
    int total = 0;
    for (const auto& orientation : found_)
      for (const auto& line : orientation)
        for (const Occurrence& occ : line) total += occ.weight;
    return total;
  }

  // One pass over the fill cells of the occurrences found, in reading order; returns how
  // many letters were drawn anew. The lines through them are searched again.
  int Round(UniformSource& random) {
    std::vector<int> cells;
    for (int o = 0; o < 4; ++o)
      for (size_t li = 0; li < lines_[o].size(); ++li)
        for (const Occurrence& occ : found_[o][li])
          for (int p = occ.start; p <= occ.end; ++p) {
            const int cell = lines_[o][li][static_cast<size_t>(p)];
            if (g_.kinds[static_cast<size_t>(cell)] == CellKind::kFill) cells.push_back(cell);
          }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    std::set<std::pair<int, size_t>> dirty;
    int redraws = 0;
    for (int cell : cells) {
      char& letter = g_.letters[static_cast<size_t>(cell)];
      std::array<int, kLetters> through{};
      ThroughCounts(cell, through);
      const int now = through[static_cast<size_t>(letter - 'A')];
      const int fewest = *std::min_element(through.begin(), through.end());
      if (now == 0 || fewest >= now) continue;
      const int choices = static_cast<int>(std::count(through.begin(), through.end(), fewest));
      int pick = RandomUpTo(random, choices);
      for (int x = 0; x < kLetters; ++x)
        if (through[static_cast<size_t>(x)] == fewest && --pick == 0) {
          letter = static_cast<char>('A' + x);
          break;
        }
      ++redraws;
      for (int o = 0; o < 4; ++o)
        dirty.insert({o, static_cast<size_t>(where_[o][static_cast<size_t>(cell)].first)});
    }
    for (const auto& [o, li] : dirty) Scan(o, li);
    return redraws;
  }

 private:
  bool InGrid(int col, int row) const { return col >= 1 && col <= g_.cols && row >= 1 && row <= g_.rows; }

  bool IsPlaced(int cell) const { return g_.kinds[static_cast<size_t>(cell)] == CellKind::kPlaced; }

  // Finds the accidental occurrences of one line afresh; returns the number of those made
  // of placed letters only. A one-letter word is one cell whichever way it is read, so it
  // is looked for across only.
  int Scan(int o, size_t li) {
    const std::vector<int>& line = lines_[o][li];
    std::vector<Occurrence>& found = found_[o][li];
    found.clear();
    int placed_only = 0;
    int state = WordAutomaton::kStart;
    int last_fill = -1;
    for (int p = 0; p < static_cast<int>(line.size()); ++p) {
      const int cell = line[static_cast<size_t>(p)];
      if (!IsPlaced(cell)) last_fill = p;
      state = ac_.Step(state, g_.letters[static_cast<size_t>(cell)]);
      for (int m = ac_.FirstMatch(state); m >= 0; m = ac_.NextMatch(m)) {
        const int len = ac_.Depth(m);
        if (len == 1 && o != 0) break;
        const int start = p - len + 1;
        if (last_fill >= start) {
          found.push_back({start, p, ac_.Weight(m)});
        } else if (len > 1 && reach_[o][static_cast<size_t>(line[static_cast<size_t>(start)])] < p) {
          // A one-letter word on a placed letter lies inside the word that put it there.
          placed_only += ac_.Weight(m);
        }
      }
    }
    return placed_only;
  }

  // For each letter A..Z, the occurrences through `cell` if it held that letter.
  void ThroughCounts(int cell, std::array<int, kLetters>& through) const {
    const int longest = ac_.LongestPattern();
    for (int o = 0; o < 4; ++o) {
      const auto [li, p] = where_[o][static_cast<size_t>(cell)];
      const std::vector<int>& line = lines_[o][static_cast<size_t>(li)];
      const int n = static_cast<int>(line.size());
      // No occurrence through p begins further back than the longest word.
      int before = WordAutomaton::kStart;
      for (int j = std::max(0, p - longest + 1); j < p; ++j)
        before = ac_.Step(before, g_.letters[static_cast<size_t>(line[static_cast<size_t>(j)])]);
      for (int x = 0; x < kLetters; ++x) {
        int count = 0;
        int state = ac_.Step(before, static_cast<char>('A' + x));
        for (int j = p;;) {
          // Matches ending at j cover p when they are at least j - p + 1 long.
          for (int m = ac_.FirstMatch(state); m >= 0; m = ac_.NextMatch(m)) {
            const int len = ac_.Depth(m);
            if (len < j - p + 1 || (len == 1 && o != 0)) break;
            count += ac_.Weight(m);
          }
          // A later match reaches back no further than the depth allows.
          if (ac_.Depth(state) <= j - p || ++j >= n) break;
          state = ac_.Step(state, g_.letters[static_cast<size_t>(line[static_cast<size_t>(j)])]);
        }
        through[static_cast<size_t>(x)] += count;
      }
    }
  }

  FillGrid& g_;
  const WordAutomaton& ac_;
  std::array<std::vector<std::vector<int>>, 4> lines_;         // by orientation: the cells of each line
  std::array<std::vector<std::pair<int, int>>, 4> where_;      // by orientation and cell: line, position
  std::array<std::vector<int>, 4> reach_;                      // by orientation and cell; -1 for none
  std::array<std::vector<std::vector<Occurrence>>, 4> found_;  // by orientation and line
};

}  // namespace

FillReport RepairFill(FillGrid& grid, const std::vector<std::string>& words,
                      const std::vector<Placement>& placements, UniformSource& random) {
  FillReport report;
  if (grid.cols < 1 || grid.rows < 1) return report;
  const WordAutomaton automaton = BuildAutomaton(words);
  Repair repair(grid, automaton, placements);
  report.placed_only = repair.ScanAll();
  report.before = repair.Remaining();
  // Every redraw lowers the number of occurrences, so the rounds end; the bound only
  // guards that reasoning.
  for (int round = 0; round <= report.before; ++round) {
    if (repair.Remaining() == 0) break;
    const int redraws = repair.Round(random);
    if (redraws == 0) break;
    report.redraws += redraws;
  }
  report.after = repair.Remaining();
  return report;
}

FillReport RepairPuzzleFill(App& app, const std::vector<Placement>& placements) {
  PuzzleState& st = app.st;
  FillGrid grid;
  grid.cols = st.GridCols;
  grid.rows = st.GridRows;
  const auto cells = static_cast<size_t>(grid.cols * grid.rows);
  grid.letters.resize(cells);
  grid.kinds.resize(cells);
  for (int row = 1; row <= grid.rows; ++row)
    for (int col = 1; col <= grid.cols; ++col) {
      const auto i = static_cast<size_t>(grid.Index(col, row));
      const std::string& placed = st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)];
      if (placed.empty()) {
        grid.letters[i] = st.PuzzleLines[static_cast<size_t>(row)][static_cast<size_t>(3 * (col - 1))];
        grid.kinds[i] = CellKind::kFill;
      } else {
        grid.letters[i] = placed[0];
        grid.kinds[i] = CellKind::kPlaced;
      }
    }
  const std::vector<std::string> words(st.GridWords.begin() + 1, st.GridWords.begin() + 1 + st.WordCount);
  FillReport report = RepairFill(grid, words, placements, app.random);
  if (report.redraws == 0) return report;
  for (int row = 1; row <= grid.rows; ++row)
    for (int col = 1; col <= grid.cols; ++col) {
      const auto i = static_cast<size_t>(grid.Index(col, row));
      if (grid.kinds[i] != CellKind::kPlaced)
        st.PuzzleLines[static_cast<size_t>(row)][static_cast<size_t>(3 * (col - 1))] = grid.letters[i];
    }
  return report;
}

}  // namespace gq
