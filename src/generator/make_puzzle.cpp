// Generation driver: length sort, first grid, placement with rotation and growth, closing steps.
#include "generator/make_puzzle.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.h"
#include "core/conditions.h"
#include "core/directions.h"
#include "core/fill_letters.h"
#include "core/hidden_message.h"
#include "core/languages.h"
#include "core/levels.h"
#include "fill/decoys.h"
#include "fill/fill_repair.h"
#include "generator/fit_test.h"
#include "generator/generator_state.h"
#include "generator/grid_size.h"
#include "generator/growth.h"
#include "generator/placement.h"
#include "generator/plan_puzzle.h"
#include "generator/refusal_screen.h"
#include "generator/trim_grid.h"
#include "lines/puzzle_lines.h"
#include "lines/solution_lines.h"
#include "lines/word_sort.h"

namespace gq {

namespace {

int WordLength(const PuzzleState& st, int i) {
  return static_cast<int>(st.GridWords[static_cast<size_t>(i)].size());
}

void ShowProgressHeading(App& app, int n) {
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine("***" + NumberText(n) + " *** WORDS.");
  app.con.MoveCursor(20, 33);
  app.con.WriteLine("*** FIGURING ***");
}

// Longest first; words of equal length keep their order of entry (the exchange sort that
// swaps only a strictly longer follower gives exactly this stable order).
void SortByLength(PuzzleState& st, int n) {
  auto first = st.GridWords.begin() + 1;
  std::stable_sort(first, first + n,
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

// The first allowed direction number from d on, 1..4 round (d itself when allowed).
int AllowedFrom(const DirectionSet& allowed, int d) {
  for (int k = 0; k < 4 && !allowed.Any(d - 1); ++k) d = d % 4 + 1;
  return d;
}

// With reversed and diagonal words favoured, the directions a word is tried in, in turn:
// the two diagonals come up twice as often as across and down.
constexpr std::array<int, 6> kFavouredOrder = {3, 4, 1, 3, 4, 2};

// The direction after `d` for a word being placed: the next number round, or with hard
// words favoured the next of the favoured order (`step` its place there); only allowed
// ones unless every reading is.
template <bool kEvery, bool kFavour>
int NextDirection(const DirectionSet& allowed, int d, int& step) {
  if constexpr (kFavour) {
    step = (step + 1) % static_cast<int>(kFavouredOrder.size());
    return AllowedFrom(allowed, kFavouredOrder[static_cast<size_t>(step)]);
  }
  return kEvery ? d % 4 + 1 : AllowedFrom(allowed, d % 4 + 1);
}

// Places word i; false when the grid had to grow past the row limit. kEvery: every reading
// is allowed, as always unless the session restricts them; the restricted placement is
// made apart, so that the tries of the usual one stay exactly as they are. kFavour (never
// with kEvery): the tries go to the diagonals twice as often as across and down, and
// mostly to the reversed reading (two words in three try it first where both are tried),
// so that of the places a word would fit, a hard one comes up first.
template <bool kEvery, bool kFavour = false>
bool PlaceWord(App& app, GeneratorState& gen, int i) {
  static_assert(!(kEvery && kFavour));
  PuzzleState& st = app.st;
  const DirectionSet& allowed = app.Directions;
  gen.CurrentWord = i;
  gen.WordLength = WordLength(st, i);
  gen.FitTestCount = 0.0f;

  int step = gen.FavourStep;
  gen.RotationDirection = NextDirection<kEvery, kFavour>(allowed, gen.RotationDirection, step);
  gen.FavourStep = step;
  // A direction no reading of which is allowed is skipped, by the rotation as by a word's
  // turn to the next direction.
  if (!kEvery) gen.RotationDirection = AllowedFrom(allowed, gen.RotationDirection);
  const bool fixed_direction = i >= 4 && i <= 6;
  if (fixed_direction) {
    // The fourth to sixth words go into the highest-numbered direction still unused.
    for (int d = 1; d <= 4; ++d)
      if (gen.DirectionUsed[static_cast<size_t>(d)] == 0 && (kEvery || allowed.Any(d - 1)))
        gen.RotationDirection = d;
  }
  gen.CurrentDirection = gen.RotationDirection;
  gen.ReverseToggle = gen.ReverseToggle % (kFavour ? 3 : 2) + 1;
  const bool reversed_first = kFavour ? gen.ReverseToggle != 1 : gen.ReverseToggle == 2;
  if (reversed_first) ReverseWord(app, i);

  app.con.MoveCursor(22, 39);
  app.con.WriteLine(NumberText(i));

  gen.AttemptCount = 0;
  // The word is turned round after every try, so that once placed it holds the reverse of
  // what was written. Rather than reversing the stored word each time, both orientations
  // are kept and the stored word is left as the turns would have left it.
  std::string& stored = st.GridWords[static_cast<size_t>(i)];
  std::string turned(stored.rbegin(), stored.rend());
  const std::string_view orientation[2] = {stored, turned};
  // The word reads forwards (as it was typed) in orientation 0 unless the toggle turned it.
  const int forwards = reversed_first ? 1 : 0;
  int current = 0;
  auto settle = [&] {
    if (current == 1) stored.swap(turned);
  };
  // The tries run on copies of the working values, which go back into gen when the word
  // is placed or the grid grows.
  fit::Tries tries = TriesNow(st, gen);
  int direction = gen.CurrentDirection;
  int attempts = 0;
  int growth_at = 2 * st.GridRows * st.GridCols;
  for (;;) {
    // One attempt: the word as it stands, then reversed (only the allowed readings when
    // they are restricted).
    bool placed;
    if constexpr (kEvery) {
      placed = Attempt(app, gen, tries, direction, orientation, current);
    } else {
      bool backward = allowed.Backward(direction - 1);
      bool forward = allowed.Forward(direction - 1);
      if constexpr (kFavour) {
        // A reading that holds twice its even share is not tried: some other reading has
        // room (and the fourth to sixth words' direction holds no word yet). A word that may
        // read both ways is tried reversed only, but in every third attempt, where it is
        // tried both ways.
        if (gen.ReadingCap > 0 && gen.WordLength > 1) {
          forward = forward && gen.ReadingCount[static_cast<size_t>(direction - 1)] < gen.ReadingCap;
          backward = backward && gen.ReadingCount[static_cast<size_t>(direction + 3)] < gen.ReadingCap;
        }
        forward = forward && (!backward || attempts % 3 == 2);
      }
      placed = (forward || backward) &&
               AttemptAllowed(app, gen, tries, direction, orientation, current, forward, backward, forwards);
    }
    attempts += 1;
    if (placed) {
      if constexpr (kFavour) {
        // The try that placed it turned the word after it: it lies as orientation current ^ 1.
        if (gen.WordLength > 1)
          ++gen.ReadingCount[static_cast<size_t>(direction - 1 + ((current ^ 1) != forwards ? 4 : 0))];
      }
      gen.FitTestCount = tries.fit_tests;
      gen.CurrentDirection = direction;
      gen.AttemptCount = attempts;
      gen.PlaceFailed = 0;
      gen.FitTests += static_cast<long long>(gen.FitTestCount);
      gen.DirectionUsed[static_cast<size_t>(direction)] = 1;
      settle();
      return true;
    }
    // The first word always goes in (an empty grid at least as high as the word), so
    // only later words grow the grid. With the readings restricted a first word longer
    // than the grid is wide may have no way in but a wider grid.
    if ((i != 1 || !kEvery) && attempts == growth_at) {
      gen.FitTestCount = tries.fit_tests;
      gen.AttemptCount = attempts;
      gen.PlaceFailed = 1;
      if (!GrowGrid(st, gen)) {
        settle();
        return false;
      }
      tries = TriesNow(st, gen);
      attempts = gen.AttemptCount;
      growth_at = 2 * st.GridRows * st.GridCols;
    }
    if (!fixed_direction) direction = NextDirection<kEvery, kFavour>(allowed, direction, step);
  }
}

// Kept out of line so that the benchmark's instruction count can be taken over the
// placement alone.
[[gnu::noinline]] bool PlaceAllWords(App& app, GeneratorState& gen, int n) {
  const bool every = app.Directions.Every() && !app.FavourHard;
  if (app.FavourHard) {
    int readings = 0, longer = 0;
    for (int code = 0; code < 4; ++code)
      readings += (app.Directions.Forward(code) ? 1 : 0) + (app.Directions.Backward(code) ? 1 : 0);
    for (int i = 1; i <= n; ++i) longer += WordLength(app.st, i) > 1 ? 1 : 0;
    gen.ReadingCap = readings > 1 ? std::max(1, 2 * longer / readings) : 0;
  }
  for (int i = 1; i <= n; ++i) {
    const bool placed = every            ? PlaceWord<true>(app, gen, i)
                        : app.FavourHard ? PlaceWord<false, true>(app, gen, i)
                                         : PlaceWord<false>(app, gen, i);
    if (!placed) return false;
  }
  return true;
}

// The placements as they lie after trimming, which shifted every letter left and up by the
// empty leading columns and rows: those before the leftmost and the topmost placed letter.
std::vector<Placement> TrimmedPlacements(const GeneratorState& gen) {
  std::vector<Placement> placed = gen.Placed;
  int first_col = kMaxCol + 1;
  int first_row = kMaxRow + 1;
  for (const Placement& p : placed) {
    const int other_end = p.code == 3 ? p.col - (p.length - 1) : p.col;
    first_col = std::min(first_col, other_end);
    first_row = std::min(first_row, p.row);
  }
  for (Placement& p : placed) {
    p.col -= first_col - 1;
    p.row -= first_row - 1;
  }
  return placed;
}

// A list that cannot reach the placement: nothing of the puzzle changes.
void RefuseList(App& app, const std::string& reason, GenerationReport* report) {
  ShowListRefusal(app, reason);
  app.st.PuzzleRefused = 1;
  if (report != nullptr) report->refused = Refusal::kList;
}

void RefuseRows(App& app, GenerationReport* report) {
  ShowRowLimitRefusal(app);
  app.st.PuzzleRefused = 1;
  if (report != nullptr) report->refused = Refusal::kRowLimit;
}

int FreeCells(const PuzzleState& st) {
  int free = 0;
  for (int row = 1; row <= st.GridRows; ++row)
    for (int col = 1; col <= st.GridCols; ++col)
      free += st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)].empty() && !st.Hole(col, row)
                  ? 1
                  : 0;
  return free;
}

std::string Counted(int n, const std::string& what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "S");
}

// A message with more letters than the trimmed grid has free cells cannot be hidden in it,
// nor one whose letters would outrun the puzzle's letter codes.
bool MessageFits(App& app, GenerationReport* report) {
  const PuzzleState& st = app.st;
  const int letters = static_cast<int>(MessageLength(st.HiddenMessage));
  if (letters == 0) return true;
  const int free = FreeCells(st);
  if (report != nullptr) {
    report->MessageLetters = letters;
    report->FreeCells = free;
  }
  // Each letter beyond ASCII takes a code of its own, shared with the words' letters. The
  // message's letters keep theirs (below), before the fill's alphabet takes what is left:
  // otherwise a message whose letters found no code then would be left out of the grid.
  LetterCodes codes = st.Letters;
  if (MessageLetters(st.HiddenMessage, codes, MessageRule(st, app.FoldAccents)).empty()) {
    ShowListRefusal(app, "THE MESSAGE AND THE WORDS USE MORE THAN " + std::to_string(LetterCodes::kMaxCodes) +
                             " LETTERS BEYOND A-Z.");
    app.st.PuzzleRefused = 1;
    if (report != nullptr) report->refused = Refusal::kMessageLetters;
    return false;
  }
  if (letters <= free) {
    app.st.Letters = codes;
    return true;
  }
  ShowListRefusal(app, "THE MESSAGE HAS " + Counted(letters, "LETTER") + " BUT THE GRID LEAVES " +
                           Counted(free, "CELL") + " FREE.");
  app.st.PuzzleRefused = 1;
  if (report != nullptr) report->refused = Refusal::kMessage;
  return false;
}

bool PlaceGrown(App& app, GeneratorState& gen, GenerationReport* report);

// How many times the growth generator draws a puzzle again whose placed letters spell a
// word to avoid.
constexpr int kAvoidRedraws = 8;

// Whether the cells of `w` all lie on placement p, along its line.
bool Within(const AvoidedWord& w, const Placement& p) {
  if (w.code != p.code) return false;
  const int sign = w.backwards ? -1 : 1;
  const int len = static_cast<int>(w.word.size());
  for (int k = 0; k < len; ++k) {
    const int col = w.col + sign * k * kCodeStepCol[w.code];
    const int row = w.row + sign * k * kCodeStepRow[w.code];
    const int along = kCodeStepRow[p.code] != 0 ? row - p.row : col - p.col;
    if (along < 0 || along >= p.length || col != p.col + along * kCodeStepCol[p.code] ||
        row != p.row + along * kCodeStepRow[p.code])
      return false;
  }
  return true;
}

// A word to avoid that placed letters of more than one word spell: a new draw may mend it.
// One inside a single listed word cannot be mended so.
bool AvoidedAcrossWords(const FillReport& fill, const std::vector<Placement>& placements) {
  for (const AvoidedWord& w : fill.avoided) {
    if (!w.placed_only) continue;
    if (std::none_of(placements.begin(), placements.end(), [&w](const Placement& p) { return Within(w, p); }))
      return true;
  }
  return false;
}

}  // namespace

void MakePuzzle(App& app, GenerationReport* report) {
  PuzzleState& st = app.st;
  st.WordCount -= 1;
  const int n = st.WordCount;
  if (n > kMaxWords) throw FatalError("the word list holds more than 201 words");

  // Word entry stops these too, but a list from anywhere else must not reach the placement:
  // with no letters there is nothing to size a grid by or to trim to.
  if (n < 1) {
    st.WordCount = 0;
    RefuseList(app, "THERE ARE NO WORDS IN THE LIST.", report);
    return;
  }
  for (int i = 1; i <= n; ++i) {
    if (WordLength(st, i) == 0) {
      RefuseList(app, "A WORD IN THE LIST HAS NO LETTERS.", report);
      return;
    }
  }

  st.DroppedWords.clear();
  // A secret word taken out of the list (by the editor) is no longer one.
  std::erase_if(st.SecretWords, [&st, n](const std::string& s) {
    return std::find(st.WordList.begin() + 1, st.WordList.begin() + 1 + n, s) == st.WordList.begin() + 1 + n;
  });
  ShowProgressHeading(app, n);

  GeneratorState gen;
  for (int i = 1; i <= n; ++i) {
    gen.TotalLetters += WordLength(st, i);
    gen.LongestWord = std::max(gen.LongestWord, WordLength(st, i));
  }
  SortByLength(st, n);

  // The growth generator draws the puzzle again, a few times, while letters of different
  // placed words spell a word to avoid: no fill letter can break that. (The planning
  // placer never lays such letters.) A puzzle that spells none is the first drawn.
  const WordTable sorted = st.GridWords;
  const GeneratorState totals = gen;
  FillReport fill;
  std::vector<Placement> placements;
  for (int draw = 0;; ++draw) {
    gen = totals;
    placements.clear();
    if (app.Layout.Planned()) {
      // A size or shape of the user's: the planning placer fills that grid as it stands,
      // with nothing to trim.
      if (!PlacePlanned(app, report, placements)) return;
    } else {
      if (!PlaceGrown(app, gen, report)) return;
      TrimGrid(app);
      placements = TrimmedPlacements(gen);
    }
    if (!MessageFits(app, report)) return;
    st.FillLetters = FillAlphabet(st, LanguageOf(st.Language), app.FillLetters, app.FoldAccents);
    // Letters the user gave are drawn evenly unless a way of drawing them was asked for too.
    const FillMode fill_mode = !app.FillLetters.empty() && app.Fill == FillMode::kDefault
                                   ? FillMode::kUniform
                                   : SettledFillMode(st, app.Fill);
    st.FillWeights = FillWeights(st, st.FillLetters, fill_mode, LanguageOf(st.Language));
    BuildSolutionLines(app);
    BuildPuzzleLines(app);
    // No listed word may be found a second time through the fill; a puzzle whose fill
    // spells none keeps its lines as drawn.
    fill = RepairPuzzleFill(app, placements);
    if (app.Layout.Planned() || draw == kAvoidRedraws || !AvoidedAcrossWords(fill, placements)) break;
    st.GridWords = sorted;
    if (report != nullptr) report->AvoidRedraws = draw + 1;
  }
  // Decoys go in last, over the mended fill, each one only where the repair's search finds
  // nothing new along its lines.
  st.Decoys = WriteDecoys(
      app, placements, DecoyCount(app.WordsPerDecoy, st.WordCount - static_cast<int>(st.SecretWords.size())));
  if (report != nullptr) {
    report->FitTests = gen.FitTests;
    report->Fill = fill;
  }
  SortWordList(app);
  // The secret words after the others, each part in order: the hand-out lists the first.
  if (!st.SecretWords.empty())
    std::stable_partition(st.WordList.begin() + 1, st.WordList.begin() + 1 + st.WordCount,
                          [&st](const std::string& w) { return !st.IsSecret(w); });
  st.PuzzlePresent = 1;
  st.PuzzleSaved = 0;
  st.PuzzleRefused = 0;
}

namespace {

// The growth generator: the first grid from the totals, every word placed by random tries
// that turn and grow the grid; false (refused) past the row limit.
bool PlaceGrown(App& app, GeneratorState& gen, GenerationReport* report) {
  PuzzleState& st = app.st;
  const int n = st.WordCount;
  const GridSize size = FirstGridSize(gen.TotalLetters, gen.LongestWord);
  st.GridCols = size.cols;
  st.GridRows = size.rows;
  if (st.GridRows >= kRowLimit) {
    RefuseRows(app, report);
    return false;
  }

  gen.GrowthCount = 0;
  gen.RotationDirection = RandomUpTo(app, 4);
  gen.FavourStep = gen.RotationDirection;
  gen.ReverseToggle = RandomUpTo(app, 2);
  st.ClearGrids();
  ClearLetters(gen);

  if (!PlaceAllWords(app, gen, n)) {
    // The word that could not be placed made its fit tests too.
    if (report != nullptr) report->FitTests = gen.FitTests + static_cast<long long>(gen.FitTestCount);
    RefuseRows(app, report);
    return false;
  }
  return true;
}

}  // namespace

}  // namespace gq
