// Sizes for the planning placer: a fixed size (and a few larger ones to suggest when it
// fails), or the smallest square, then the smallest rectangle, that takes every word.
#include "generator/plan_puzzle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/console.h"
#include "console/scripted_device.h"
#include "core/app.h"
#include "core/clean_word.h"
#include "core/directions.h"
#include "core/random_source.h"
#include "generator/fit_test.h"
#include "generator/generator_state.h"
#include "generator/make_puzzle.h"
#include "generator/planner.h"
#include "generator/refusal_screen.h"
#include "generator/shapes.h"

namespace gq {

namespace {

constexpr int kGridColsLimit = 26;
constexpr int kGridRowsLimit = 99;
// A first look at a size takes this share of the bound: a grid that takes the words
// mostly takes them in a few thousand steps, so a size that does not is left soon, and
// the bound is spent on sizes worth a longer look.
constexpr long long kProbeShare = 100;
// The size asked for gets this share of the bound, unless a first look came near, before
// the search looks for a larger one to suggest.
constexpr long long kFixedShare = 6;

struct SizeTry {
  GridMask mask;
  PlanResult plan;
};

// The words as the list shows them, for a refusal: the display form whose grid form is
// the grid word.
std::string ShownWord(const PuzzleState& st, const std::string& grid_word) {
  for (int i = 1; i <= st.WordCount; ++i) {
    const std::string& shown = st.WordList[static_cast<std::size_t>(i)];
    if (GridForm(shown) == grid_word) return shown;
  }
  return grid_word;
}

// Every size tried for one puzzle draws on one bound, however many sizes are tried.
class Sizer {
 public:
  Sizer(App& app, const std::vector<std::string>& words, std::uint64_t seed)
      : app_(app), words_(words), seed_(seed) {
    const double effort = std::clamp(app.Layout.effort, 0.01, 100.0);
    budget_ = static_cast<long long>(std::llround(static_cast<double>(kPlanSteps) * effort));
    // The words to avoid, but for the puzzle's own (a listed word was asked for), read
    // either way.
    for (const std::string& word : app.AvoidWords) {
      const std::string reversed(word.rbegin(), word.rend());
      if (std::find(words.begin(), words.end(), word) == words.end() &&
          std::find(words.begin(), words.end(), reversed) == words.end())
        avoid_.push_back(word);
    }
  }

  // Whether a search at cols x rows could place every word: each has a run of cells and no
  // length has more words than runs.
  bool Possible(const GridMask& mask) const {
    return mask.CellCount() > 0 && WordsLongerThanEveryRun(mask, words_, app_.Directions).empty() &&
           CountShortfallOf(mask, words_, app_.Directions).length == 0;
  }

  // One search at cols x rows with `share` of the bound, or what is left of it; a size
  // that cannot take every word is not searched unless `all_or_none` is false.
  SizeTry Try(int cols, int rows, long long share, bool all_or_none = true) {
    SizeTry a{MaskFor(app_.Layout, cols, rows), {}};
    const long long steps = std::min(share, Left());
    if (steps <= 0 || (all_or_none && !Possible(a.mask))) {
      for (int w = 0; w < static_cast<int>(words_.size()); ++w) a.plan.unplaced.push_back(w);
      return a;
    }
    a.plan = PlanWords(a.mask, words_, app_.Directions, seed_, steps, avoid_, app_.FavourHard);
    steps_ += a.plan.steps;
    return a;
  }

  long long Budget() const { return budget_; }
  long long Probe() const { return std::max(1LL, budget_ / kProbeShare); }
  long long Left() const { return budget_ - steps_; }
  long long Steps() const { return steps_; }

 private:
  App& app_;
  const std::vector<std::string>& words_;
  std::uint64_t seed_;
  std::vector<std::string> avoid_;
  long long budget_ = 0;
  long long steps_ = 0;
};

struct Size {
  int cols = 0;
  int rows = 0;
};

// The sizes tried in turn: squares from `side` up to 26, then 26 columns and more rows.
std::vector<Size> Ascending(int side, int rows_from) {
  std::vector<Size> sizes;
  for (int s = std::max(1, side); s <= kGridColsLimit; ++s) sizes.push_back({s, s});
  for (int r = std::max(kGridColsLimit + 1, rows_from); r <= kGridColsLimit + 2; ++r)
    sizes.push_back({kGridColsLimit, r});
  return sizes;
}

// The first of `sizes` that takes every word: each looked at briefly first, then, while
// the bound lasts, again with eight times as long a look.
std::optional<SizeTry> FirstThatTakes(Sizer& sizer, const std::vector<Size>& sizes, std::vector<int>& unplaced) {
  for (long long look = sizer.Probe(); sizer.Left() > 0; look *= 8) {
    for (const Size& size : sizes) {
      if (sizer.Left() <= 0) break;
      SizeTry a = sizer.Try(size.cols, size.rows, look);
      if (a.plan.placed) return a;
      if (a.plan.steps > 0 || unplaced.empty()) unplaced = a.plan.unplaced;
    }
    if (look >= sizer.Budget()) break;
  }
  return std::nullopt;
}

// The smallest square side whose grid (of the shape asked for) has room for the letters at
// about the rate a search reaches, and a run for the longest word.
int FirstSide(const App& app, int letters) {
  for (int side = 1; side <= kGridColsLimit; ++side) {
    const GridMask mask = MaskFor(app.Layout, side, side);
    if (mask.CellCount() * 13 >= letters * 10) return side;
  }
  return kGridColsLimit;
}

// The grid the growth generator gives the words, on a copy of the puzzle with draws of its
// own: a size that certainly takes them, when no size the search tried did (0 x 0 when
// even that grid would pass the row limit).
Size GrownSize(const App& app, std::uint64_t seed) {
  SilentDevice device;
  Console con(device);
  SeededSource random(static_cast<std::uint32_t>(seed));
  App scratch(con, app.printer, random, app.WorkDir, app.PagesDir);
  scratch.Directions = app.Directions;
  scratch.st.MonitorType = app.st.MonitorType;
  // The puzzle whole, its words and letters, without the grid and the message the growth
  // generator has no use for in telling a size.
  AdoptPuzzle(scratch.st, app.st);
  scratch.st.ClearGrids();
  scratch.st.HiddenMessage.clear();
  scratch.st.WordCount = app.st.WordCount + 1;
  try {
    MakePuzzle(scratch);
  } catch (const ScriptExhausted&) {
    return {};  // the row limit's refusal, waiting for a key no one will press
  }
  if (scratch.st.PuzzlePresent != 1) return {};
  return {scratch.st.GridCols, scratch.st.GridRows};
}

std::vector<std::string> Named(const PuzzleState& st, const std::vector<std::string>& words,
                               const std::vector<int>& which) {
  std::vector<std::string> named;
  for (int w : which) named.push_back(ShownWord(st, words[static_cast<std::size_t>(w)]));
  return named;
}

// Why a grid refused the words, and what would take them.
struct Refused {
  Refusal why = Refusal::kNoFit;
  std::vector<std::string> words;  // as listed
  Size suggested;                  // a size of the search that takes them
  Size grown;                      // else the grid grown without a size that does
  CountShortfall count;
  bool beyond_auto = false;  // --size auto went up to 26 columns in vain
};

void Refuse(App& app, GenerationReport* report, const Refused& r, long long steps) {
  // The report first: the screen waits for a key, which a run without one never gives.
  app.st.PuzzleRefused = 1;
  if (report != nullptr) {
    report->refused = r.why;
    report->Unplaced = r.words;
    report->SuggestedCols = r.suggested.cols;
    report->SuggestedRows = r.suggested.rows;
    report->GrownCols = r.grown.cols;
    report->GrownRows = r.grown.rows;
    report->CountLength = r.count.length;
    report->CountWords = r.count.words;
    report->CountPlaces = r.count.places;
    report->BeyondAuto = r.beyond_auto;
    report->PlanSteps = steps;
  }
  FitRefusal screen;
  screen.words = r.words;
  screen.too_long = r.why == Refusal::kTooLong;
  screen.cols = r.suggested.cols;
  screen.rows = r.suggested.rows;
  screen.grown_cols = r.grown.cols;
  screen.grown_rows = r.grown.rows;
  screen.count_length = r.count.length;
  screen.count_words = r.count.words;
  screen.count_places = r.count.places;
  screen.beyond_auto = r.beyond_auto;
  ShowFitRefusal(app, screen);
}

// The words in the state: letters, marks and the holes of the mask.
void WritePlan(App& app, const SizeTry& a, const std::vector<std::string>& words,
               std::vector<Placement>& placements) {
  PuzzleState& st = app.st;
  st.ClearGrids();
  st.GridCols = a.mask.cols;
  st.GridRows = a.mask.rows;
  if (a.mask.HasHoles()) {
    st.Shape = app.Layout.shape.empty() ? "mask" : app.Layout.shape;
    for (int row = 1; row <= st.GridRows; ++row)
      for (int col = 1; col <= st.GridCols; ++col)
        st.CellHole[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] =
            a.mask.Cell(col, row) ? 0 : 1;
  }
  GeneratorState gen;
  ClearLetters(gen);
  for (std::size_t w = 0; w < words.size(); ++w) {
    const PlannedWord& p = a.plan.words[w];
    std::string laid = words[w];
    if (p.reversed) std::reverse(laid.begin(), laid.end());
    gen.StartCol = p.col;
    gen.StartRow = p.row;
    gen.StepCol = kCodeStepCol[p.code];
    gen.StepRow = kCodeStepRow[p.code];
    gen.WordLength = static_cast<int>(laid.size());
    WriteWord(st, gen, p.code, laid);
    // As the growth generator leaves it: the reverse of what the grid holds.
    st.GridWords[w + 1] = std::string(laid.rbegin(), laid.rend());
  }
  placements = gen.Placed;
}

// The puzzle of the words the attempt placed: the others leave both lists (and the secret
// words) and are named in DroppedWords, as listed.
void WriteWithout(App& app, const SizeTry& a, const std::vector<std::string>& words, std::vector<int> left_out,
                  std::vector<Placement>& placements) {
  PuzzleState& st = app.st;
  std::sort(left_out.begin(), left_out.end());
  std::vector<std::string> kept_words;
  std::vector<std::string> kept_shown;
  SizeTry kept{a.mask, {}};
  kept.plan.placed = true;
  for (int w = 0; w < static_cast<int>(words.size()); ++w) {
    const std::string shown = ShownWord(st, words[static_cast<std::size_t>(w)]);
    if (std::binary_search(left_out.begin(), left_out.end(), w)) {
      st.DroppedWords.push_back(st.Letters.Decode(shown));
      std::erase(st.SecretWords, shown);
      continue;
    }
    kept_words.push_back(words[static_cast<std::size_t>(w)]);
    kept_shown.push_back(shown);
    kept.plan.words.push_back(a.plan.words[static_cast<std::size_t>(w)]);
  }
  for (int i = 1; i <= kMaxWords; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    st.WordList[static_cast<std::size_t>(i)] = k < kept_shown.size() ? kept_shown[k] : std::string();
    st.GridWords[static_cast<std::size_t>(i)] = k < kept_words.size() ? kept_words[k] : std::string();
  }
  st.WordCount = static_cast<int>(kept_words.size());
  WritePlan(app, kept, kept_words, placements);
}

}  // namespace

bool PlacePlanned(App& app, GenerationReport* report, std::vector<Placement>& placements) {
  PuzzleState& st = app.st;
  const GridRequest& request = app.Layout;
  std::vector<std::string> words;
  int letters = 0;
  for (int i = 1; i <= st.WordCount; ++i) {
    words.push_back(st.GridWords[static_cast<std::size_t>(i)]);
    letters += static_cast<int>(words.back().size());
  }
  // The search's own draws come from one seed taken from the program's random source.
  const auto high = static_cast<std::uint64_t>(RandomUpTo(app, 1 << 24));
  const auto low = static_cast<std::uint64_t>(RandomUpTo(app, 1 << 24));
  const std::uint64_t seed = high << 24 | low;
  Sizer sizer(app, words, seed);
  std::vector<int> unplaced;

  // What takes the words when the size asked for does not: a few larger sizes of the
  // search, else the grid grown without a size.
  auto what_takes_them = [&](Refused& r, int cols, int rows) {
    std::vector<Size> sizes;
    for (int k = 1;; k += std::max(1, k / 3)) {
      const Size next{std::min(kGridColsLimit, cols + k), std::min(kGridRowsLimit, rows + k)};
      if (!sizes.empty() && next.cols == sizes.back().cols && next.rows == sizes.back().rows) break;
      sizes.push_back(next);
    }
    std::vector<int> ignored;
    if (const std::optional<SizeTry> larger = FirstThatTakes(sizer, sizes, ignored))
      r.suggested = {larger->mask.cols, larger->mask.rows};
    else
      r.grown = GrownSize(app, seed);
  };

  if (request.size == GridRequest::Size::kFixed && app.Drop) {
    // The words no run of the grid takes go first; the search then places what it can of
    // the rest, with the bound a near attempt gets, and the puzzle is made of those.
    const GridMask mask = MaskFor(request, request.cols, request.rows);
    std::vector<int> too_long = WordsLongerThanEveryRun(mask, words, app.Directions);
    std::vector<std::string> rest;
    std::vector<int> rest_index;
    for (int w = 0; w < static_cast<int>(words.size()); ++w)
      if (std::find(too_long.begin(), too_long.end(), w) == too_long.end()) {
        rest.push_back(words[static_cast<std::size_t>(w)]);
        rest_index.push_back(w);
      }
    if (rest.empty() || mask.CellCount() == 0) {
      Refused r;
      r.why = Refusal::kTooLong;
      r.words = Named(st, words, too_long);
      what_takes_them(r, request.cols, request.rows);
      Refuse(app, report, r, sizer.Steps());
      return false;
    }
    Sizer rest_sizer(app, rest, seed);
    SizeTry a = rest_sizer.Try(request.cols, request.rows, rest_sizer.Budget() / 10 * 6, /*all_or_none=*/false);
    SizeTry all{a.mask, {}};
    all.plan.words.assign(words.size(), {});
    for (std::size_t k = 0; k < rest.size(); ++k)
      all.plan.words[static_cast<std::size_t>(rest_index[k])] = a.plan.words[k];
    std::vector<int> left_out = too_long;
    if (!a.plan.placed)
      for (int k : a.plan.unplaced) left_out.push_back(rest_index[static_cast<std::size_t>(k)]);
    WriteWithout(app, all, words, left_out, placements);
    if (report != nullptr) report->PlanSteps = rest_sizer.Steps();
    return true;
  }

  if (request.size == GridRequest::Size::kFixed) {
    const GridMask mask = MaskFor(request, request.cols, request.rows);
    const std::vector<int> too_long = WordsLongerThanEveryRun(mask, words, app.Directions);
    Refused r;
    if (!too_long.empty() || mask.CellCount() == 0) {
      r.why = Refusal::kTooLong;
      r.words = Named(st, words, too_long);
      what_takes_them(r, request.cols, request.rows);
      Refuse(app, report, r, sizer.Steps());
      return false;
    }
    // More words of a length than the grid has runs of it: no search is needed to say so.
    r.count = CountShortfallOf(mask, words, app.Directions);
    if (r.count.length > 0) {
      std::vector<int> of_length;
      for (int w = 0; w < static_cast<int>(words.size()); ++w)
        if (static_cast<int>(words[static_cast<std::size_t>(w)].size()) == r.count.length) of_length.push_back(w);
      r.words = Named(st, words, of_length);
      what_takes_them(r, request.cols, request.rows);
      Refuse(app, report, r, sizer.Steps());
      return false;
    }
    // A first look; a best attempt that left out no more than one word in ten is near a
    // puzzle and gets most of the bound, one that left out more a short look before the
    // search turns to a size to suggest.
    SizeTry a = sizer.Try(request.cols, request.rows, sizer.Probe());
    if (!a.plan.placed) {
      const bool near = a.plan.unplaced.size() * 10 <= std::max<std::size_t>(10, words.size());
      a = sizer.Try(request.cols, request.rows, near ? sizer.Budget() / 10 * 6 : sizer.Budget() / kFixedShare);
    }
    if (a.plan.placed) {
      WritePlan(app, a, words, placements);
      if (report != nullptr) report->PlanSteps = sizer.Steps();
      return true;
    }
    r.words = Named(st, words, a.plan.unplaced);
    what_takes_them(r, request.cols, request.rows);
    Refuse(app, report, r, sizer.Steps());
    return false;
  }

  // The smallest square first, from a side that the letters could just about fill.
  const int side = FirstSide(app, letters);
  std::optional<SizeTry> found = FirstThatTakes(sizer, Ascending(side, kGridColsLimit + 1), unplaced);
  if (!found) {
    Refused r;
    r.words = Named(st, words, unplaced);
    r.beyond_auto = true;
    r.grown = GrownSize(app, seed);
    Refuse(app, report, r, sizer.Steps());
    return false;
  }
  const int cols = found->mask.cols;
  if (request.room > 0) {
    // A roomier grid, as the level asks: the smallest that takes the words, larger by the
    // room each way (as far as the limits let it). Should that one not take them in the
    // time it gets, the smallest stays.
    SizeTry a = sizer.Try(std::min(kGridColsLimit, cols + request.room),
                          std::min(kGridRowsLimit, found->mask.rows + request.room), sizer.Probe() * 3);
    if (a.plan.placed) found = std::move(a);
  } else if (cols == found->mask.rows && cols > 1) {
    // Then a rectangle one column narrower, up to two rows taller than wide, if smaller.
    for (int rows = cols; rows <= cols + 1; ++rows) {
      SizeTry a = sizer.Try(cols - 1, rows, sizer.Probe() * 3);
      if (a.plan.placed) {
        found = std::move(a);
        break;
      }
    }
  }
  WritePlan(app, *found, words, placements);
  if (report != nullptr) report->PlanSteps = sizer.Steps();
  return true;
}

}  // namespace gq
