// Sizes for the planning placer: a fixed size (and a few larger ones to suggest when it
// fails), or the smallest square, then the smallest rectangle, that takes every word.
#include "generator/plan_puzzle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app.h"
#include "core/clean_word.h"
#include "generator/fit_test.h"
#include "generator/generator_state.h"
#include "generator/make_puzzle.h"
#include "generator/planner.h"
#include "generator/refusal_screen.h"
#include "generator/shapes.h"

namespace gq {

namespace {

constexpr int kLargerSizes = 4;  // sizes tried beyond a fixed one that fails, to suggest
constexpr int kGridColsLimit = 26;
constexpr int kGridRowsLimit = 99;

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

class Sizer {
 public:
  Sizer(App& app, const std::vector<std::string>& words, std::uint64_t seed)
      : app_(app), words_(words), seed_(seed) {
    const double effort = std::clamp(app.Layout.effort, 0.01, 100.0);
    budget_ = static_cast<long long>(std::llround(static_cast<double>(kPlanSteps) * effort));
  }

  // One search at cols x rows with a part of the bound; too-long words fail it at once.
  SizeTry Try(int cols, int rows, long long budget) {
    SizeTry a{MaskFor(app_.Layout, cols, rows), {}};
    if (a.mask.CellCount() == 0) {
      for (int w = 0; w < static_cast<int>(words_.size()); ++w) a.plan.unplaced.push_back(w);
      return a;
    }
    a.plan = PlanWords(a.mask, words_, app_.Directions, seed_, budget);
    steps_ += a.plan.steps;
    return a;
  }

  long long Budget() const { return budget_; }
  long long Steps() const { return steps_; }

 private:
  App& app_;
  const std::vector<std::string>& words_;
  std::uint64_t seed_;
  long long budget_ = 0;
  long long steps_ = 0;
};

std::vector<std::string> Named(const PuzzleState& st, const std::vector<std::string>& words,
                               const std::vector<int>& which) {
  std::vector<std::string> named;
  for (int w : which) named.push_back(ShownWord(st, words[static_cast<std::size_t>(w)]));
  return named;
}

void Refuse(App& app, GenerationReport* report, Refusal why, std::vector<std::string> words, int cols,
            int rows, long long steps) {
  // The report first: the screen waits for a key, which a run without one never gives.
  app.st.PuzzleRefused = 1;
  if (report != nullptr) {
    report->refused = why;
    report->Unplaced = words;
    report->SuggestedCols = cols;
    report->SuggestedRows = rows;
    report->PlanSteps = steps;
  }
  ShowFitRefusal(app, words, why == Refusal::kTooLong, cols, rows);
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
  static constexpr int kStepCol[4] = {1, 0, 1, -1};
  static constexpr int kStepRow[4] = {0, 1, 1, 1};
  for (std::size_t w = 0; w < words.size(); ++w) {
    const PlannedWord& p = a.plan.words[w];
    std::string laid = words[w];
    if (p.reversed) std::reverse(laid.begin(), laid.end());
    gen.StartCol = p.col;
    gen.StartRow = p.row;
    gen.StepCol = kStepCol[p.code];
    gen.StepRow = kStepRow[p.code];
    gen.WordLength = static_cast<int>(laid.size());
    WriteWord(st, gen, p.code, laid);
    // As the growth generator leaves it: the reverse of what the grid holds.
    st.GridWords[w + 1] = std::string(laid.rbegin(), laid.rend());
  }
  placements = gen.Placed;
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
  Sizer sizer(app, words, high << 24 | low);

  if (request.size == GridRequest::Size::kFixed) {
    const GridMask mask = MaskFor(request, request.cols, request.rows);
    const std::vector<int> too_long = WordsLongerThanEveryRun(mask, words, app.Directions);
    if (!too_long.empty() || mask.CellCount() == 0) {
      Refuse(app, report, Refusal::kTooLong, Named(st, words, too_long), 0, 0, 0);
      return false;
    }
    // Most of the bound goes to the size asked for, the rest to the larger ones.
    SizeTry a = sizer.Try(request.cols, request.rows, sizer.Budget() / 10 * 6);
    if (a.plan.placed) {
      WritePlan(app, a, words, placements);
      if (report != nullptr) report->PlanSteps = sizer.Steps();
      return true;
    }
    // What size would have taken them: a few larger ones, each with a part of the bound.
    int cols = 0, rows = 0;
    for (int k = 1; k <= kLargerSizes; ++k) {
      const int c = std::min(kGridColsLimit, request.cols + k);
      const int r = std::min(kGridRowsLimit, request.rows + k);
      if (c == request.cols && r == request.rows) break;
      if (sizer.Try(c, r, sizer.Budget() / 10).plan.placed) {
        cols = c;
        rows = r;
        break;
      }
    }
    Refuse(app, report, Refusal::kNoFit, Named(st, words, a.plan.unplaced), cols, rows, sizer.Steps());
    return false;
  }

  // The smallest square first, from a side that the letters could just about fill.
  const long long probe = sizer.Budget() / 5;
  int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(letters / 1.3))));
  std::optional<SizeTry> found;
  std::vector<int> unplaced;
  for (; side <= kGridColsLimit && !found; ++side) {
    SizeTry a = sizer.Try(side, side, probe);
    if (a.plan.placed)
      found = std::move(a);
    else
      unplaced = a.plan.unplaced;
  }
  --side;
  if (found) {
    // Then a rectangle one column narrower, up to two rows taller than wide, if smaller.
    for (int rows = side; rows <= side + 1 && side > 1; ++rows) {
      SizeTry a = sizer.Try(side - 1, rows, probe);
      if (a.plan.placed) {
        found = std::move(a);
        break;
      }
    }
  } else {
    for (int rows = kGridColsLimit + 1; rows <= kGridColsLimit + 2 && !found; ++rows) {
      SizeTry a = sizer.Try(kGridColsLimit, rows, probe);
      if (a.plan.placed)
        found = std::move(a);
      else
        unplaced = a.plan.unplaced;
    }
  }
  if (!found) {
    Refuse(app, report, Refusal::kNoFit, Named(st, words, unplaced), 0, 0, sizer.Steps());
    return false;
  }
  WritePlan(app, *found, words, placements);
  if (report != nullptr) report->PlanSteps = sizer.Steps();
  return true;
}

}  // namespace gq
