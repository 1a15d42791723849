// The planning placer: longest and most constrained words first, each tried at the few
// positions that cross the most placed letters; a dead end backs up to the word before, and
// a search that backs up too often starts again with fresh draws, until the step bound.
#include "generator/planner.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "core/directions.h"
#include "fill/word_automaton.h"

namespace gq {

namespace {

// Positions kept per word and tried in turn before the search backs up further.
constexpr std::size_t kBranches = 4;

// A seeded generator whose values are defined by its arithmetic alone (splitmix64), so the
// search makes the same draws on every machine and library.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1 (n > 0).
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

struct Choice {
  int start = 0;
  int code = 0;
  bool reversed = false;
  std::uint32_t score = 0;
};

struct Frame {
  std::vector<Choice> choices;  // best first
  std::size_t next = 0;
  bool ready = false;
  bool placed = false;
};

class Search {
 public:
  Search(const GridMask& mask, const std::vector<std::string>& words, const DirectionSet& allowed,
         std::span<const std::string> avoid = {}, bool favour_hard = false)
      : favour_hard_(favour_hard),
        mask_(mask),
        words_(words),
        cols_(mask.cols),
        rows_(mask.rows),
        letters_(static_cast<std::size_t>(cols_ * rows_), 0),
        cover_(letters_.size(), 0),
        fresh_(letters_.size(), 0),
        automaton_(std::span<const std::string>(words)),
        avoid_(avoid.empty() ? nullptr : std::make_unique<WordAutomaton>(avoid)) {
    for (int c = 0; c < 4; ++c) stride_[c] = c == 0 ? 1 : (c == 1 ? cols_ : (c == 2 ? cols_ + 1 : cols_ - 1));
    for (const std::string& w : words) {
      laid_.push_back({w, std::string(w.rbegin(), w.rend())});
      const bool palindrome = laid_.back()[0] == laid_.back()[1];
      std::vector<std::pair<int, bool>> ways;
      for (int c = 0; c < 4; ++c) {
        // A one-letter word reads the same every way: one cell, across.
        if (w.size() == 1 && c > 0) break;
        if (allowed.Forward(c)) ways.emplace_back(c, false);
        if (allowed.Backward(c) && (!palindrome || !allowed.Forward(c))) ways.emplace_back(c, true);
      }
      ways_.push_back(std::move(ways));
    }
    // The even share of a reading: the words of more than one letter over the readings.
    int readings = 0;
    for (int c = 0; c < 4; ++c) readings += (allowed.Forward(c) ? 1 : 0) + (allowed.Backward(c) ? 1 : 0);
    int longer = 0;
    for (const std::string& w : words) longer += w.size() > 1 ? 1 : 0;
    if (readings > 1) share_cap_ = std::max(1, 2 * longer / readings);
  }

  // The starts of the runs of `len` cells in direction code `code`.
  const std::vector<int>& Starts(int len, int code) {
    auto& table = starts_[len];
    if (!table[static_cast<std::size_t>(code)].has_value()) {
      std::vector<int> starts;
      for (int row = 1; row <= rows_; ++row)
        for (int col = 1; col <= cols_; ++col) {
          bool fits = true;
          for (int k = 0; k < len && fits; ++k)
            fits = mask_.Cell(col + k * kCodeStepCol[code], row + k * kCodeStepRow[code]);
          if (fits) starts.push_back(Index(col, row));
        }
      table[static_cast<std::size_t>(code)] = std::move(starts);
    }
    return *table[static_cast<std::size_t>(code)];
  }

  long long Positions(int w) {
    long long n = 0;
    for (auto [code, rev] : ways_[static_cast<std::size_t>(w)])
      n += static_cast<long long>(Starts(Length(w), code).size());
    return n;
  }

  int Length(int w) const { return static_cast<int>(words_[static_cast<std::size_t>(w)].size()); }

  // The `kBranches` best positions of word w in the grid as it is, by crossings and a draw;
  // every position looked at is a step.
  std::vector<Choice> Rank(int w, Draws& draws, long long& steps) {
    std::vector<Choice> found;
    const int len = Length(w);
    for (auto [code, rev] : ways_[static_cast<std::size_t>(w)]) {
      const char* letters = laid_[static_cast<std::size_t>(w)][rev ? 1 : 0].data();
      const int stride = stride_[code];
      const std::vector<int>& starts = Starts(len, code);
      steps += static_cast<long long>(starts.size());
      for (int start : starts) {
        int crossed = 0;
        int p = start;
        int k = 0;
        for (; k < len; ++k, p += stride) {
          const char here = letters_[static_cast<std::size_t>(p)];
          if (here == 0) continue;
          if (here != letters[k]) break;
          ++crossed;
        }
        // A word wholly on letters already placed would add nothing to find.
        if (k < len || crossed == len) continue;
        // A reading that holds twice its share already comes after every other.
        const std::uint32_t within_share = len < 2 || !OverShare(code, rev) ? 1u : 0u;
        std::uint32_t score = within_share << 30 | static_cast<std::uint32_t>(crossed) << 20;
        // Among places that cross as many letters, a reversed or diagonal reading first
        // when such words are favoured; the draw decides the rest.
        if (favour_hard_)
          score |= (rev || code >= 2 ? 1u : 0u) << 19 | static_cast<std::uint32_t>(draws.Next() & 0x7FFFF);
        else
          score |= static_cast<std::uint32_t>(draws.Next() & 0xFFFFF);
        found.push_back({start, code, rev, score});
      }
    }
    const std::size_t keep = std::min(kBranches, found.size());
    // A total order, so that no library's sort can break a tie its own way.
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(keep), found.end(),
                      [](const Choice& a, const Choice& b) {
                        if (a.score != b.score) return a.score > b.score;
                        if (a.start != b.start) return a.start < b.start;
                        if (a.code != b.code) return a.code < b.code;
                        return a.reversed < b.reversed;
                      });
    found.resize(keep);
    return found;
  }

  // Puts word w at `choice`; false (and nothing changed) when its letters would spell a
  // listed word somewhere off the placed words.
  bool Place(int w, const Choice& choice) {
    Lay(w, choice);
    if (!Accidental(w, choice)) return true;
    Lift(w, choice);
    return false;
  }

  void Lift(int w, const Choice& choice) {
    const int len = Length(w);
    if (len > 1) --reading_count_[static_cast<std::size_t>(Reading(choice.code, choice.reversed))];
    for (int k = 0, p = choice.start; k < len; ++k, p += stride_[choice.code]) {
      const auto i = static_cast<std::size_t>(p);
      if (--cover_[i] == 0) letters_[i] = 0;
    }
    placed_.pop_back();
  }

  int Index(int col, int row) const { return (row - 1) * cols_ + (col - 1); }

 private:
  static int Reading(int code, bool reversed) { return code + (reversed ? 4 : 0); }
  bool OverShare(int code, bool reversed) const {
    return share_cap_ > 0 && reading_count_[static_cast<std::size_t>(Reading(code, reversed))] >= share_cap_;
  }

  struct Segment {
    int start;
    int code;
    int len;
  };

  void Lay(int w, const Choice& choice) {
    const char* letters = laid_[static_cast<std::size_t>(w)][choice.reversed ? 1 : 0].data();
    const int len = Length(w);
    for (int k = 0, p = choice.start; k < len; ++k, p += stride_[choice.code]) {
      const auto i = static_cast<std::size_t>(p);
      fresh_[i] = letters_[i] == 0 ? 1 : 0;
      letters_[i] = letters[k];
      ++cover_[i];
    }
    placed_.push_back({choice.start, choice.code, len});
    if (len > 1) ++reading_count_[static_cast<std::size_t>(Reading(choice.code, choice.reversed))];
  }

  bool OnSegment(const Segment& s, int cell) const {
    const int d = cell - s.start;
    const int stride = stride_[s.code];
    return d >= 0 && d % stride == 0 && d / stride < s.len;
  }

  // Whether cells a and b (along direction code `code`) both lie on one placed word of
  // that direction, and so does everything between them.
  bool WithinPlaced(int code, int a, int b) const {
    for (const Segment& s : placed_)
      if (s.code == code && OnSegment(s, a) && OnSegment(s, b)) return true;
    return false;
  }

  // Reads the run of placed letters along direction `code` through `cell` and says whether
  // a listed word in it, covering a fresh letter (only `cell` when `only_cell`), lies off
  // every placed word.
  bool RunSpellsAgain(const WordAutomaton& automaton, int code, int cell, bool only_cell) const {
    int col = cell % cols_ + 1;
    int row = cell / cols_ + 1;
    auto lettered = [&](int c, int r) {
      return c >= 1 && c <= cols_ && r >= 1 && r <= rows_ &&
             letters_[static_cast<std::size_t>(Index(c, r))] != 0;
    };
    while (lettered(col - kCodeStepCol[code], row - kCodeStepRow[code])) {
      col -= kCodeStepCol[code];
      row -= kCodeStepRow[code];
    }
    const int first = Index(col, row);
    const int stride = stride_[code];
    int state = WordAutomaton::kStart;
    for (int j = 0, p = first; lettered(col, row);
         ++j, p += stride, col += kCodeStepCol[code], row += kCodeStepRow[code]) {
      state = automaton.Step(state, letters_[static_cast<std::size_t>(p)]);
      for (int m = automaton.FirstMatch(state); m >= 0; m = automaton.NextMatch(m)) {
        const int len = automaton.Length(m);
        // A one-letter word is in every placed word that holds its letter.
        if (len < 2) break;
        const int a = p - (len - 1) * stride;
        bool covers = false;
        for (int k = 0, q = a; k < len && !covers; ++k, q += stride)
          covers = only_cell ? q == cell : fresh_[static_cast<std::size_t>(q)] != 0;
        if (covers && !WithinPlaced(code, a, p)) return true;
      }
    }
    return false;
  }

  bool Accidental(int w, const Choice& choice) const {
    if (Spells(automaton_, w, choice)) return true;
    return avoid_ != nullptr && Spells(*avoid_, w, choice);
  }

  // Whether laying word w at `choice` made letters spell a word of `automaton` off the
  // placed words.
  bool Spells(const WordAutomaton& automaton, int w, const Choice& choice) const {
    const int len = Length(w);
    if (RunSpellsAgain(automaton, choice.code, choice.start, false)) return true;
    for (int k = 0, p = choice.start; k < len; ++k, p += stride_[choice.code]) {
      if (fresh_[static_cast<std::size_t>(p)] == 0) continue;
      for (int o = 0; o < 4; ++o)
        if (o != choice.code && RunSpellsAgain(automaton, o, p, true)) return true;
    }
    return false;
  }

  const bool favour_hard_;
  const GridMask& mask_;
  const std::vector<std::string>& words_;
  const int cols_;
  const int rows_;
  int stride_[4] = {};
  std::vector<char> letters_;         // 0 for a cell with no letter yet
  std::vector<unsigned char> cover_;  // how many placed words hold each cell
  std::vector<unsigned char> fresh_;  // the cells the last word laid letters into
  std::vector<Segment> placed_;
  std::vector<std::array<std::string, 2>> laid_;         // each word as is and reversed
  std::vector<std::vector<std::pair<int, bool>>> ways_;  // (direction code, reversed)
  std::array<std::array<std::optional<std::vector<int>>, 4>, 128> starts_{};
  WordAutomaton automaton_;
  std::unique_ptr<WordAutomaton> avoid_;  // the words to avoid, or none
  int share_cap_ = 0;                     // the most words a reading takes while others have room
  std::array<int, 8> reading_count_{};    // words of more than one letter, by reading
};

PlannedWord ToPlanned(const Choice& c, int cols) {
  return {c.start % cols + 1, c.start / cols + 1, c.code, c.reversed};
}

}  // namespace

std::vector<int> WordsLongerThanEveryRun(const GridMask& mask, const std::vector<std::string>& words,
                                         const DirectionSet& allowed) {
  Search search(mask, words, allowed);
  std::vector<int> too_long;
  for (int w = 0; w < static_cast<int>(words.size()); ++w)
    if (search.Length(w) >= 128 || search.Positions(w) == 0) too_long.push_back(w);
  return too_long;
}

CountShortfall CountShortfallOf(const GridMask& mask, const std::vector<std::string>& words,
                                const DirectionSet& allowed) {
  Search search(mask, words, allowed);
  std::vector<int> of_length(128, 0);
  for (int w = 0; w < static_cast<int>(words.size()); ++w)
    if (search.Length(w) < 128) ++of_length[static_cast<std::size_t>(search.Length(w))];
  for (int len = 1; len < 128; ++len) {
    const int n = of_length[static_cast<std::size_t>(len)];
    if (n == 0) continue;
    long long places = 0;
    // A one-letter word takes one cell, laid across; a longer one a run of any allowed code.
    for (int code = 0; code < (len == 1 ? 1 : 4); ++code)
      if (allowed.Any(code))
        places += static_cast<long long>(search.Starts(len, code).size());
    if (places < n) return {len, n, static_cast<int>(places)};
  }
  return {};
}

PlanResult PlanWords(const GridMask& mask, const std::vector<std::string>& words, const DirectionSet& allowed,
                     std::uint64_t seed, long long max_steps, std::span<const std::string> avoid,
                     bool favour_hard) {
  PlanResult result;
  const int n = static_cast<int>(words.size());
  result.words.assign(static_cast<std::size_t>(n), {});
  if (n == 0) {
    result.placed = true;
    return result;
  }
  Search search(mask, words, allowed, avoid, favour_hard);
  for (int w = 0; w < n; ++w)
    if (search.Length(w) >= 128 || search.Positions(w) == 0) {
      for (int v = 0; v < n; ++v)
        if (search.Length(v) >= 128 || search.Positions(v) == 0) result.unplaced.push_back(v);
      return result;
    }
  Draws draws(seed);

  // Longest first, then the words with the fewest positions; the rest by a draw.
  std::vector<int> order(static_cast<std::size_t>(n));
  std::vector<long long> positions(static_cast<std::size_t>(n));
  std::vector<std::uint64_t> tie(static_cast<std::size_t>(n));
  for (int w = 0; w < n; ++w) {
    order[static_cast<std::size_t>(w)] = w;
    positions[static_cast<std::size_t>(w)] = search.Positions(w);
    tie[static_cast<std::size_t>(w)] = draws.Next();
  }
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    if (search.Length(a) != search.Length(b)) return search.Length(a) > search.Length(b);
    if (positions[static_cast<std::size_t>(a)] != positions[static_cast<std::size_t>(b)])
      return positions[static_cast<std::size_t>(a)] < positions[static_cast<std::size_t>(b)];
    if (tie[static_cast<std::size_t>(a)] != tie[static_cast<std::size_t>(b)])
      return tie[static_cast<std::size_t>(a)] < tie[static_cast<std::size_t>(b)];
    return a < b;
  });

  std::vector<Choice> best;  // the deepest attempt: choices for order[0 .. size - 1]
  std::vector<int> best_order;
  std::vector<Frame> frames(static_cast<std::size_t>(n));
  std::vector<Choice> current(static_cast<std::size_t>(n));
  double backtrack_limit = 2.0 * n;
  long long& steps = result.steps;
  bool done = false;
  for (int restart = 0; !done && steps < max_steps; ++restart) {
    if (restart > 0) {
      // A fresh start: a few neighbours of the order change places, and the draws differ.
      for (int k = 0; k < std::max(1, n / 8); ++k) {
        const int i = draws.Below(n);
        if (i + 1 < n && search.Length(order[static_cast<std::size_t>(i)]) -
                                 search.Length(order[static_cast<std::size_t>(i + 1)]) <=
                             1)
          std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i + 1)]);
      }
      backtrack_limit *= 1.3;
    }
    for (Frame& f : frames) f = Frame{};
    int depth = 0;
    long long backtracks = 0;
    while (depth < n && steps < max_steps) {
      Frame& f = frames[static_cast<std::size_t>(depth)];
      const int w = order[static_cast<std::size_t>(depth)];
      if (!f.ready) {
        f.choices = search.Rank(w, draws, steps);
        f.next = 0;
        f.ready = true;
      }
      if (f.placed) {
        search.Lift(w, current[static_cast<std::size_t>(depth)]);
        f.placed = false;
      }
      while (f.next < f.choices.size() && !f.placed) {
        const Choice& c = f.choices[f.next++];
        if (search.Place(w, c)) {
          f.placed = true;
          current[static_cast<std::size_t>(depth)] = c;
        }
      }
      if (f.placed) {
        ++depth;
        if (depth > static_cast<int>(best.size())) {
          best.assign(current.begin(), current.begin() + depth);
          best_order = order;
        }
        continue;
      }
      f.ready = false;
      if (depth == 0 || ++backtracks > static_cast<long long>(backtrack_limit)) break;
      --depth;
    }
    if (depth == n) {
      done = true;
      for (int d = 0; d < n; ++d)
        result.words[static_cast<std::size_t>(order[static_cast<std::size_t>(d)])] =
            ToPlanned(current[static_cast<std::size_t>(d)], mask.cols);
      break;
    }
    // Take the grid back to empty for the next start.
    for (int d = depth; d >= 0; --d) {
      Frame& f = frames[static_cast<std::size_t>(d)];
      if (d < n && f.placed)
        search.Lift(order[static_cast<std::size_t>(d)], current[static_cast<std::size_t>(d)]);
    }
  }
  if (done) {
    result.placed = true;
    return result;
  }

  // The best attempt, with every word it did not reach put in where it still goes: what is
  // left over is what does not fit.
  Search again(mask, words, allowed, avoid, favour_hard);
  for (std::size_t d = 0; d < best.size(); ++d) {
    const int w = best_order[d];
    again.Place(w, best[d]);
    result.words[static_cast<std::size_t>(w)] = ToPlanned(best[d], mask.cols);
  }
  for (std::size_t d = best.size(); d < static_cast<std::size_t>(n); ++d) {
    const int w = best_order.empty() ? order[d] : best_order[d];
    bool placed = false;
    for (const Choice& c : again.Rank(w, draws, steps))
      if (again.Place(w, c)) {
        result.words[static_cast<std::size_t>(w)] = ToPlanned(c, mask.cols);
        placed = true;
        break;
      }
    if (!placed) result.unplaced.push_back(w);
  }
  if (result.unplaced.empty()) {
    result.placed = true;
    return result;
  }
  std::sort(result.unplaced.begin(), result.unplaced.end());
  return result;
}

}  // namespace gq
