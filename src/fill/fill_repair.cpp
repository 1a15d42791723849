// Fill repair: one automaton over the grid words and their reverses finds every occurrence
// along the lines of the four orientations (the reverses stand for the other four reading
// directions); fill cells of accidental ones are drawn anew, cell by cell, and only the
// lines through changed cells are searched again.
#include "fill/fill_repair.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/app.h"
#include "core/hidden_message.h"
#include "core/random_source.h"
#include "fill/word_automaton.h"

namespace gq {

namespace {

// One line of the grid in one orientation: its cells are start + k * stride, k < length.
struct Line {
  int key;  // orientation * cells + first cell: names the line
  int start;
  int stride;
  int length;
};

// An accidental occurrence through a fill cell: positions first..last of a line.
struct Occurrence {
  int line_key;
  int first;
  int last;
  int weight;
  bool avoid = false;  // of a word to avoid, not of a listed word
};

class Repair {
 public:
  // `avoid`, when given, is searched beside the listed words' automaton.
  Repair(FillGrid& grid, const WordAutomaton& automaton, const WordAutomaton* avoid,
         const std::vector<Placement>& placements, std::string_view alphabet)
      : g_(grid),
        ac_(automaton),
        av_(avoid),
        cells_(grid.cols * grid.rows),
        alphabet_(alphabet),
        through_(alphabet.size()) {
    for (std::size_t x = 0; x < alphabet.size(); ++x)
      index_of_[static_cast<unsigned char>(alphabet[x])] = static_cast<int>(x);
    // How far along its line each cell's placements reach: an occurrence that begins at a
    // cell and ends no further is part of a placed word.
    reach_.assign(static_cast<size_t>(4 * cells_), -1);
    for (const Placement& p : placements) {
      int pos = 0;
      const Line line = LineThrough(p.code, p.col, p.row, pos);
      const int last = pos + p.length - 1;
      for (int k = pos; k <= last; ++k) {
        int& r = reach_[static_cast<size_t>(p.code * cells_ + line.start + k * line.stride)];
        r = std::max(r, last);
      }
    }
  }

  // Searches every line for the words to avoid alone: how a grid that spells none of them
  // is told apart at the cost of one pass.
  void ScanAvoidOnly() {
    ForEachLine([&](const Line& line) { ScanWith(*av_, true, line, true); });
  }

  // The occurrences along the lines through `cells`, in the four orientations: listed
  // words through cells that are not placed letters, words to avoid anywhere.
  std::vector<SpeltRun> FoundThrough(const std::vector<int>& cells) {
    Forget();
    std::vector<int> keys;
    for (int cell : cells) {
      int pos = 0;
      for (int o = 0; o < 4; ++o)
        keys.push_back(LineThrough(o, cell % g_.cols + 1, cell / g_.cols + 1, pos).key);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (int key : keys) Scan(LineByKey(key), true);
    std::vector<SpeltRun> runs;
    for (const Occurrence& occ : found_) runs.push_back({occ.line_key, occ.first, occ.last, occ.avoid});
    for (const AvoidedWord& w : placed_avoided_) {
      int pos = 0;
      const Line line = LineThrough(w.code, w.col, w.row, pos);
      runs.push_back({line.key, pos, pos, true});
    }
    std::sort(runs.begin(), runs.end());
    Forget();
    return runs;
  }

  // Forgets what the scans found, for a fresh ScanAll.
  void Forget() {
    found_.clear();
    placed_avoided_.clear();
  }

  template <typename F>
  void ForEachLine(F scan) {
    int pos = 0;
    for (int row = 1; row <= g_.rows; ++row) scan(LineThrough(0, 1, row, pos));
    for (int col = 1; col <= g_.cols; ++col) scan(LineThrough(1, col, 1, pos));
    for (int row = 1; row <= g_.rows; ++row) scan(LineThrough(2, 1, row, pos));
    for (int col = 2; col <= g_.cols; ++col) scan(LineThrough(2, col, 1, pos));
    for (int col = 1; col <= g_.cols; ++col) scan(LineThrough(3, col, 1, pos));
    for (int row = 2; row <= g_.rows; ++row) scan(LineThrough(3, g_.cols, row, pos));
  }

  // Searches every line; returns the occurrences made of placed letters only.
  int ScanAll() {
    int placed_only = 0;
    int pos = 0;
    for (int row = 1; row <= g_.rows; ++row) placed_only += Scan(LineThrough(0, 1, row, pos), true);
    for (int col = 1; col <= g_.cols; ++col) placed_only += Scan(LineThrough(1, col, 1, pos), true);
    for (int row = 1; row <= g_.rows; ++row) placed_only += Scan(LineThrough(2, 1, row, pos), true);
    for (int col = 2; col <= g_.cols; ++col) placed_only += Scan(LineThrough(2, col, 1, pos), true);
    for (int col = 1; col <= g_.cols; ++col) placed_only += Scan(LineThrough(3, col, 1, pos), true);
    for (int row = 2; row <= g_.rows; ++row) placed_only += Scan(LineThrough(3, g_.cols, row, pos), true);
    return placed_only;
  }

  // The occurrences left, of listed words or of words to avoid.
  int Remaining(bool avoid = false) const {
    int total = 0;
    for (const Occurrence& occ : found_)
      if (occ.avoid == avoid) total += occ.weight;
    return total;
  }

  // The occurrences left that no fill letter runs through: only a fixed letter can be
  // blamed for them, and none of those may change.
  int FixedOnly() const {
    int total = 0;
    for (const Occurrence& occ : found_)
      if (!occ.avoid && !AnyFill(occ)) total += occ.weight;
    return total;
  }

  // Words to avoid still spelt: by placed letters alone (found by ScanAll), and those left
  // through cells no redraw could mend.
  std::vector<AvoidedWord> AvoidedLeft() const {
    std::vector<AvoidedWord> left = placed_avoided_;
    for (const Occurrence& occ : found_)
      if (occ.avoid) left.push_back(Spelt(occ, false));
    return left;
  }

  // One pass over the fill cells of the occurrences found, in reading order; returns how
  // many letters were drawn anew. The lines through them are searched again.
  int Round(UniformSource& random) {
    std::vector<int> cells;
    for (const Occurrence& occ : found_) {
      const Line line = LineByKey(occ.line_key);
      for (int k = occ.first; k <= occ.last; ++k) {
        const int cell = line.start + k * line.stride;
        if (g_.kinds[static_cast<size_t>(cell)] == CellKind::kFill) cells.push_back(cell);
      }
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    std::vector<int> dirty;  // line keys
    int redraws = 0;
    for (int cell : cells) {
      char& letter = g_.letters[static_cast<size_t>(cell)];
      std::vector<int>& through = through_;
      std::fill(through.begin(), through.end(), 0);
      ThroughCounts(cell, through);
      const int at = index_of_[static_cast<unsigned char>(letter)];
      if (at < 0 || through.empty()) continue;  // a letter no fill draws is left alone
      const int now = through[static_cast<size_t>(at)];
      const int fewest = *std::min_element(through.begin(), through.end());
      if (now == 0 || fewest >= now) continue;
      const int choices = static_cast<int>(std::count(through.begin(), through.end(), fewest));
      int pick = RandomUpTo(random, choices);
      for (std::size_t x = 0; x < through.size(); ++x)
        if (through[x] == fewest && --pick == 0) {
          letter = alphabet_[x];
          break;
        }
      ++redraws;
      int pos = 0;
      for (int o = 0; o < 4; ++o)
        dirty.push_back(LineThrough(o, cell % g_.cols + 1, cell / g_.cols + 1, pos).key);
    }
    std::sort(dirty.begin(), dirty.end());
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    std::erase_if(found_, [&](const Occurrence& occ) {
      return std::binary_search(dirty.begin(), dirty.end(), occ.line_key);
    });
    for (int key : dirty) Scan(LineByKey(key), false);
    return redraws;
  }

 private:
  // The line of orientation o (the direction codes: across, down, down-right, down-left)
  // through (col, row), and the cell's position `pos` along it.
  Line LineThrough(int o, int col, int row, int& pos) const {
    const int cols = g_.cols, rows = g_.rows;
    int start_col = col, start_row = row, stride = 1, length = cols;
    switch (o) {
      case 0:
        pos = col - 1;
        start_col = 1;
        break;
      case 1:
        pos = row - 1;
        start_row = 1;
        stride = cols;
        length = rows;
        break;
      case 2:
        pos = std::min(col, row) - 1;
        start_col = col - pos;
        start_row = row - pos;
        stride = cols + 1;
        length = std::min(cols - start_col, rows - start_row) + 1;
        break;
      default:
        pos = std::min(cols - col, row - 1);
        start_col = col + pos;
        start_row = row - pos;
        stride = cols - 1;
        length = std::min(start_col - 1, rows - start_row) + 1;
        break;
    }
    const int start = g_.Index(start_col, start_row);
    return {o * cells_ + start, start, stride, length};
  }

  bool AnyFill(const Occurrence& occ) const {
    const Line line = LineByKey(occ.line_key);
    for (int k = occ.first; k <= occ.last; ++k)
      if (g_.kinds[static_cast<size_t>(line.start + k * line.stride)] == CellKind::kFill) return true;
    return false;
  }

  // Where a word to avoid reads: from its first letter, the way its letters read as the
  // word (the line's way, or against it for a word found as its reverse).
  AvoidedWord Spelt(const Occurrence& occ, bool placed_only) const {
    const Line line = LineByKey(occ.line_key);
    std::string letters;
    for (int k = occ.first; k <= occ.last; ++k)
      letters += g_.letters[static_cast<size_t>(line.start + k * line.stride)];
    AvoidedWord w;
    w.code = occ.line_key / cells_;
    w.placed_only = placed_only;
    for (int k = occ.first; k <= occ.last; ++k) {
      const CellKind kind = g_.kinds[static_cast<size_t>(line.start + k * line.stride)];
      w.through_placed = w.through_placed || kind == CellKind::kPlaced;
      w.through_fixed = w.through_fixed || kind == CellKind::kFixed;
      w.through_fill = w.through_fill || kind == CellKind::kFill;
    }
    w.backwards = !av_->Spells(letters);
    const int at = line.start + (w.backwards ? occ.last : occ.first) * line.stride;
    w.word = w.backwards ? std::string(letters.rbegin(), letters.rend()) : letters;
    w.col = at % g_.cols + 1;
    w.row = at / g_.cols + 1;
    return w;
  }

  Line LineByKey(int key) const {
    const int start = key % cells_;
    int pos = 0;
    return LineThrough(key / cells_, start % g_.cols + 1, start / g_.cols + 1, pos);
  }

  // Finds the accidental occurrences along one line; returns the number of those made of
  // placed letters only when `count_placed` is set. A one-letter word is one cell whichever
  // way it is read, so it is looked for across only.
  int Scan(const Line& line, bool count_placed) {
    int placed_only = ScanWith(ac_, false, line, count_placed);
    if (av_ != nullptr) ScanWith(*av_, true, line, count_placed);
    return placed_only;
  }

  // Scan for one automaton. A listed word spelt by placed letters along the placement
  // that put them there is that word itself; a word to avoid spelt by placed letters
  // alone is kept to be reported wherever it lies.
  int ScanWith(const WordAutomaton& ac, bool avoid, const Line& line, bool count_placed) {
    const int o = line.key / cells_;
    int placed_only = 0;
    int state = WordAutomaton::kStart;
    for (int p = 0, cell = line.start; p < line.length; ++p, cell += line.stride) {
      state = ac.Step(state, g_.letters[static_cast<size_t>(cell)]);
      int m = ac.FirstMatch(state);
      if (m < 0) continue;
      // Matches are rare: only then look at which cells hold fill letters.
      int last_fill = -1;
      for (int k = p, c = cell; k > p - ac.Length(m); --k, c -= line.stride)
        if (g_.kinds[static_cast<size_t>(c)] != CellKind::kPlaced) {
          last_fill = k;
          break;
        }
      for (; m >= 0; m = ac.NextMatch(m)) {
        const int len = ac.Length(m);
        if (len == 1 && o != 0) break;
        const int first = p - len + 1;
        if (last_fill >= first) {
          found_.push_back({line.key, first, p, ac.Weight(m), avoid});
        } else if (count_placed && avoid) {
          placed_avoided_.push_back(Spelt({line.key, first, p, ac.Weight(m), true}, true));
        } else if (count_placed && len > 1 &&
                   reach_[static_cast<size_t>(o * cells_ + line.start + first * line.stride)] < p) {
          // A one-letter word on a placed letter lies inside the word that put it there.
          placed_only += ac.Weight(m);
        }
      }
    }
    return placed_only;
  }

  // For each letter of the fill alphabet, the occurrences through `cell` if it held that
  // letter.
  void ThroughCounts(int cell, std::vector<int>& through) const {
    ThroughCountsWith(ac_, cell, through);
    if (av_ != nullptr) ThroughCountsWith(*av_, cell, through);
  }

  void ThroughCountsWith(const WordAutomaton& ac, int cell, std::vector<int>& through) const {
    const int longest = ac.LongestPattern();
    for (int o = 0; o < 4; ++o) {
      int p = 0;
      const Line line = LineThrough(o, cell % g_.cols + 1, cell / g_.cols + 1, p);
      auto letter_at = [&](int k) { return g_.letters[static_cast<size_t>(line.start + k * line.stride)]; };
      // No occurrence through p begins further back than the longest word.
      int before = WordAutomaton::kStart;
      for (int j = std::max(0, p - longest + 1); j < p; ++j) before = ac.Step(before, letter_at(j));
      for (std::size_t x = 0; x < alphabet_.size(); ++x) {
        int count = 0;
        int state = ac.Step(before, alphabet_[x]);
        for (int j = p;;) {
          // Matches ending at j cover p when they are at least j - p + 1 long.
          for (int m = ac.FirstMatch(state); m >= 0; m = ac.NextMatch(m)) {
            const int len = ac.Length(m);
            if (len < j - p + 1 || (len == 1 && o != 0)) break;
            count += ac.Weight(m);
          }
          // A later match reaches back no further than the depth allows.
          if (ac.Depth(state) <= j - p || ++j >= line.length) break;
          state = ac.Step(state, letter_at(j));
        }
        through[x] += count;
      }
    }
  }

  FillGrid& g_;
  const WordAutomaton& ac_;
  const WordAutomaton* av_;  // the words to avoid, or none
  const int cells_;
  std::vector<int> reach_;  // by orientation * cells + cell; -1 for none
  std::vector<Occurrence> found_;
  std::vector<AvoidedWord> placed_avoided_;  // words to avoid of placed letters alone
  std::string_view alphabet_;                // the letters a fill cell may hold
  std::vector<int> through_;                 // by letter of the alphabet, for the cell being redrawn
  std::array<int, 256> index_of_ = MissingLetters();

  static std::array<int, 256> MissingLetters() {
    std::array<int, 256> none;
    none.fill(-1);
    return none;
  }
};

}  // namespace

std::string SpeltBy(const AvoidedWord& word, std::string_view fixed) {
  std::vector<std::string> kinds;
  if (word.through_placed || word.placed_only) kinds.emplace_back("placed");
  if (word.through_fixed) kinds.emplace_back(fixed);
  if (word.through_fill) kinds.emplace_back("fill");
  std::string text = "the ";
  for (std::size_t i = 0; i < kinds.size(); ++i)
    text += (i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ") + kinds[i];
  return text + " letters";
}

FillReport RepairFill(FillGrid& grid, std::span<const std::string> words,
                      const std::vector<Placement>& placements, UniformSource& random,
                      std::string_view alphabet, std::span<const std::string> avoid) {
  FillReport report;
  if (grid.cols < 1 || grid.rows < 1) return report;
  const WordAutomaton automaton(words);
  {
    Repair repair(grid, automaton, nullptr, placements, alphabet);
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
    report.fixed_only = repair.FixedOnly();
  }
  if (avoid.empty()) return report;

  // The words to avoid, looked for in the grid the listed words left: mended together with
  // the listed words only when one of them runs through a fill cell. The list is the same
  // puzzle after puzzle, so its automaton is kept for the next.
  thread_local std::vector<std::string> kept_words;
  thread_local std::unique_ptr<WordAutomaton> kept;
  if (!kept || !std::equal(avoid.begin(), avoid.end(), kept_words.begin(), kept_words.end())) {
    kept.reset();
    kept_words.assign(avoid.begin(), avoid.end());
    kept = std::make_unique<WordAutomaton>(avoid);
  }
  const WordAutomaton& avoid_automaton = *kept;
  Repair both(grid, automaton, &avoid_automaton, placements, alphabet);
  both.ScanAvoidOnly();
  report.avoid_before = both.Remaining(/*avoid=*/true);
  if (report.avoid_before > 0) {
    both.Forget();
    both.ScanAll();
    const int bound = both.Remaining() + report.avoid_before;
    for (int round = 0; round <= bound; ++round) {
      if (both.Remaining(/*avoid=*/true) == 0) break;
      const int redraws = both.Round(random);
      if (redraws == 0) break;
      report.avoid_redraws += redraws;
    }
    report.redraws += report.avoid_redraws;
    report.after = both.Remaining();
    report.fixed_only = both.FixedOnly();
  }
  report.avoided = both.AvoidedLeft();
  return report;
}

GridSearch::GridSearch(std::span<const std::string> words, std::span<const std::string> avoid,
                       const std::vector<Placement>& placements)
    : words_(std::make_unique<WordAutomaton>(words)),
      avoid_(avoid.empty() ? nullptr : std::make_unique<WordAutomaton>(avoid)),
      placements_(placements) {}

GridSearch::~GridSearch() = default;

std::vector<SpeltRun> GridSearch::Through(FillGrid& grid, const std::vector<int>& cells) const {
  if (grid.cols < 1 || grid.rows < 1) return {};
  Repair repair(grid, *words_, avoid_.get(), placements_, kBasicFill);
  return repair.FoundThrough(cells);
}

FillGrid PuzzleFillGrid(const Puzzle& st) {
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
      if (st.Hole(col, row)) {
        // A hole holds no letter: no word reads through it, and the repair leaves it be.
        grid.letters[i] = ' ';
        grid.kinds[i] = CellKind::kFixed;
      } else if (placed.empty()) {
        grid.letters[i] = st.PuzzleLines[static_cast<size_t>(row)][static_cast<size_t>(3 * (col - 1))];
        grid.kinds[i] = CellKind::kFill;
      } else {
        grid.letters[i] = placed[0];
        grid.kinds[i] = CellKind::kPlaced;
      }
    }
  for (const GridCell& cell : PuzzleMessageCells(st))
    grid.kinds[static_cast<size_t>(grid.Index(cell.col, cell.row))] = CellKind::kFixed;
  return grid;
}

std::vector<std::string> AvoidedFor(const App& app) {
  const Puzzle& st = app.st;
  const std::span<const std::string> words(st.GridWords.data() + 1, static_cast<size_t>(st.WordCount));
  std::vector<std::string> avoid;
  // A grid word is stored reversed when it reads backwards.
  for (const std::string& word : app.AvoidWords) {
    const std::string reversed(word.rbegin(), word.rend());
    if (std::find(words.begin(), words.end(), word) == words.end() &&
        std::find(words.begin(), words.end(), reversed) == words.end())
      avoid.push_back(word);
  }
  return avoid;
}

void WriteFillLetters(const FillGrid& grid, Puzzle& st) {
  for (int row = 1; row <= grid.rows; ++row)
    for (int col = 1; col <= grid.cols; ++col) {
      const auto i = static_cast<size_t>(grid.Index(col, row));
      if (grid.kinds[i] != CellKind::kPlaced)
        st.PuzzleLines[static_cast<size_t>(row)][static_cast<size_t>(3 * (col - 1))] = grid.letters[i];
    }
}

FillReport RepairPuzzleFill(App& app, const std::vector<Placement>& placements) {
  PuzzleState& st = app.st;
  FillGrid grid = PuzzleFillGrid(st);
  const std::span<const std::string> words(st.GridWords.data() + 1, static_cast<size_t>(st.WordCount));
  const std::vector<std::string> avoid = AvoidedFor(app);
  FillReport report = RepairFill(grid, words, placements, app.random, st.FillLetters, avoid);
  if (report.redraws == 0) return report;
  WriteFillLetters(grid, st);
  return report;
}

}  // namespace gq
