// Decoys: drawn from the listed words, each one checked by the repair's own search along the
// lines it crosses before it stays.
#include "fill/decoys.h"

#include <algorithm>
#include <span>

#include "core/app.h"
#include "core/clean_word.h"
#include "core/directions.h"
#include "core/fill_draw.h"
#include "core/random_source.h"

namespace gq {

namespace {

// Decoys drawn per decoy asked for before the search gives up on the rest: a grid with
// little free fill takes fewer.
constexpr int kTriesPerDecoy = 8;
constexpr std::size_t kShortestDecoy = 3;
// A word's first letters make a decoy of a word this long or longer (four letters at least:
// three alone are met by chance in any fill).
constexpr int kShortestPrefixOf = 6;

// Whether `text`, read either way, holds one of `words`.
bool Holds(const std::vector<std::string>& words, const std::string& text) {
  const std::string back(text.rbegin(), text.rend());
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    return !w.empty() && (text.find(w) != std::string::npos || back.find(w) != std::string::npos);
  });
}

// Whether the cells from `start` on along direction code `code` take `decoy` (read
// backwards, its last letter first): free fill cells, but for one letter of a placed word
// that is the decoy's own there, crossed as words cross (nothing of the word changes).
// When they do, `cells` holds them in the decoy's order.
bool RunFrom(const FillGrid& grid, int start, int code, bool backwards, const std::string& decoy,
             std::vector<int>& cells) {
  const int n = static_cast<int>(decoy.size());
  const int end_col = start % grid.cols + 1 + (n - 1) * kCodeStepCol[code];
  const int end_row = start / grid.cols + 1 + (n - 1) * kCodeStepRow[code];
  if (end_col < 1 || end_col > grid.cols || end_row > grid.rows) return false;
  cells.clear();
  bool crossed = false;
  const int stride = grid.Index(1 + kCodeStepCol[code], 1 + kCodeStepRow[code]) - grid.Index(1, 1);
  for (int k = 0, i = start; k < n; ++k, i += stride) {
    const auto at = static_cast<std::size_t>(i);
    const char wanted = decoy[static_cast<std::size_t>(backwards ? n - 1 - k : k)];
    if (grid.kinds[at] == CellKind::kPlaced && grid.letters[at] == wanted && !crossed) {
      crossed = true;
    } else if (grid.kinds[at] != CellKind::kFill) {
      return false;
    }
    cells.push_back(i);
  }
  if (backwards) std::reverse(cells.begin(), cells.end());
  return true;
}

// The readings a decoy may take: those the puzzle's words may take.
std::vector<std::pair<int, bool>> Readings(const DirectionSet& allowed) {
  std::vector<std::pair<int, bool>> ways;
  for (int code = 0; code < 4; ++code) {
    if (allowed.Forward(code)) ways.emplace_back(code, false);
    if (allowed.Backward(code)) ways.emplace_back(code, true);
  }
  return ways;
}

}  // namespace

std::vector<std::string> WriteDecoys(App& app, const std::vector<Placement>& placements, int count) {
  Puzzle& st = app.st;
  std::vector<std::string> written;
  if (count <= 0 || st.WordCount < 1 || st.FillLetters.empty() || st.GridCols < 1 || st.GridRows < 1)
    return written;
  // The words a decoy is made from read as the hand-out lists them; a secret word gives none.
  std::vector<std::string> sources;
  for (int i = 1; i <= st.WordCount; ++i) {
    const std::string& shown = st.WordList[static_cast<std::size_t>(i)];
    std::string word = GridForm(shown);
    if (!st.IsSecret(shown) && word.size() >= kShortestDecoy) sources.push_back(std::move(word));
  }
  const std::vector<std::pair<int, bool>> ways = Readings(app.Directions);
  if (sources.empty() || ways.empty()) return written;

  const std::span<const std::string> grid_words(st.GridWords.data() + 1,
                                                static_cast<std::size_t>(st.WordCount));
  const std::vector<std::string> listed(grid_words.begin(), grid_words.end());
  const std::vector<std::string> avoid = AvoidedFor(app);
  const GridSearch search(grid_words, avoid, placements);
  FillGrid grid = PuzzleFillGrid(st);
  std::vector<int> free_cells;
  for (int i = 0; i < grid.cols * grid.rows; ++i)
    if (grid.kinds[static_cast<std::size_t>(i)] == CellKind::kFill) free_cells.push_back(i);
  // Each decoy takes at least three free cells; the rest stay random fill.
  count = std::min(count, static_cast<int>(free_cells.size()) / static_cast<int>(kShortestDecoy + 1));

  // The changed letter is drawn as the fill draws its own, so it looks like the fill.
  const FillDraw draw(st);
  std::vector<int> cells;
  for (int tries = 0; static_cast<int>(written.size()) < count && tries < kTriesPerDecoy * count; ++tries) {
    const std::string& word =
        sources[static_cast<std::size_t>(RandomUpTo(app, static_cast<int>(sources.size())) - 1)];
    const int len = static_cast<int>(word.size());
    std::string decoy = word;
    if (len < kShortestPrefixOf || RandomUpTo(app, 2) == 1) {
      // One letter changed, never the first, so that the decoy begins as the word does.
      const char letter = draw.Next(app.random);
      char& at = decoy[static_cast<std::size_t>(RandomUpTo(app, len - 1))];
      if (at == letter) continue;
      at = letter;
    } else {
      // The first letters of a longer word: all but the last one or two.
      const int shortest = len - 2;
      decoy.resize(static_cast<std::size_t>(shortest + RandomUpTo(app, len - shortest) - 1));
    }
    if (Holds(listed, decoy) || Holds(avoid, decoy)) continue;
    // One of each: the same decoy twice would only mark itself.
    if (std::find(written.begin(), written.end(), decoy) != written.end()) continue;

    // Every run of cells that takes it, one drawn: the cells from a free one on, in the
    // line's own direction (a backwards reading writes the decoy's letters last first).
    std::vector<std::pair<int, std::size_t>> runs;  // start, reading
    for (int start : free_cells)
      for (std::size_t way = 0; way < ways.size(); ++way)
        if (RunFrom(grid, start, ways[way].first, ways[way].second, decoy, cells))
          runs.emplace_back(start, way);
    if (runs.empty()) continue;
    const auto [start, way] =
        runs[static_cast<std::size_t>(RandomUpTo(app, static_cast<int>(runs.size())) - 1)];
    RunFrom(grid, start, ways[way].first, ways[way].second, decoy, cells);

    const std::vector<SpeltRun> before = search.Through(grid, cells);
    std::vector<char> kept;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      char& letter = grid.letters[static_cast<std::size_t>(cells[k])];
      kept.push_back(letter);
      letter = decoy[k];
    }
    const std::vector<SpeltRun> after = search.Through(grid, cells);
    if (!std::includes(before.begin(), before.end(), after.begin(), after.end())) {
      for (std::size_t k = 0; k < cells.size(); ++k)
        grid.letters[static_cast<std::size_t>(cells[k])] = kept[k];
      continue;
    }
    // A decoy stays as it is: no later one writes over it.
    for (int i : cells)
      if (grid.kinds[static_cast<std::size_t>(i)] == CellKind::kFill)
        grid.kinds[static_cast<std::size_t>(i)] = CellKind::kFixed;
    written.push_back(decoy);
  }
  if (!written.empty()) WriteFillLetters(grid, st);
  return written;
}

}  // namespace gq
