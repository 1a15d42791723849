// Drawing the playing screen into the console's buffer.
#include "play/board.h"

#include <algorithm>
#include <vector>

#include "console/console.h"
#include "core/puzzle.h"
#include "core/unicode.h"
#include "lines/hand_out_list.h"
#include "play/progress.h"
#include "lines/placed_words.h"

namespace gq::play {

namespace {

constexpr int kBlack = 0;
constexpr int kNormal = 7;
constexpr int kBright = 15;
constexpr int kHighlight = 14;
constexpr int kListWidth = 80 - kListCol + 1;

int ColourOfWord(int word) {
  constexpr int n = static_cast<int>(sizeof kWordColours / sizeof kWordColours[0]);
  return kWordColours[(word - 1) % n];
}

int ScreenCol(const View& view, int grid_col) { return kGridLeft + 2 * (grid_col - view.left_col); }
int ScreenRow(const View& view, int grid_row) { return kGridTop + (grid_row - view.top_row); }

bool OnScreen(const Puzzle& puzzle, const View& view, Spot s) {
  return s.col >= view.left_col && s.col < view.left_col + kGridColsShown && s.col <= puzzle.GridCols &&
         s.row >= view.top_row && s.row < view.top_row + kGridRowsShown && s.row <= puzzle.GridRows;
}

// By cell, like Game::FoundMap: the word the key shows there (the first one listed).
std::vector<int> KeyMap(const Puzzle& puzzle) {
  std::vector<int> map(static_cast<std::size_t>(puzzle.GridCols * puzzle.GridRows), 0);
  const std::vector<WordPlace> places = WordPlaces(puzzle);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const WordPlace& p = places[i];
    if (!p.placed) continue;
    const int w = static_cast<int>(i) + 1;
    for (const Spot& s : LineCells({p.start_col, p.start_row}, {p.end_col, p.end_row})) {
      int& at = map[static_cast<std::size_t>((s.row - 1) * puzzle.GridCols + s.col - 1)];
      if (at == 0) at = w;
    }
  }
  return map;
}

void DrawTitle(Console& con, const Game& game, const View& view) {
  const Puzzle& puzzle = game.Grid();
  con.SetColour(view.plain ? kNormal : kBright);
  con.MoveCursor(1, 2);
  // The title the drawn pages carry is UTF-8; the name is A-Z, digits, blanks and hyphens.
  const std::string& shown = puzzle.PuzzleTitle.empty() ? puzzle.PuzzleName : puzzle.PuzzleTitle;
  std::size_t cells = 0;
  for (std::size_t i = 0; i < shown.size() && cells < 60; ++cells) {
    const auto b = static_cast<unsigned char>(shown[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? b : b & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < shown.size(); ++k)
      cp = cp << 6 | (static_cast<unsigned char>(shown[i + static_cast<std::size_t>(k)]) & 0x3F);
    con.WriteLetter(cp);
    i += static_cast<std::size_t>(length);
  }
  con.SetColour(kNormal);
  const std::string clock = (view.paused ? "PAUSED " : "TIME ") + ClockText(view.seconds);
  con.MoveCursor(1, 80 - static_cast<int>(clock.size()));
  con.WriteText(clock);
}

void DrawGrid(Console& con, const Game& game, const View& view) {
  const Puzzle& puzzle = game.Grid();
  if (view.paused) {
    con.MoveCursor(kGridTop + kGridRowsShown / 2, kGridLeft + 4);
    con.SetColour(view.plain ? kNormal : kHighlight);
    con.WriteText("PAUSED: PRESS P TO GO ON");
    con.SetColour(kNormal);
    return;
  }
  const std::vector<int> found = game.FoundMap();
  const std::vector<int> key = view.show_key ? KeyMap(puzzle) : std::vector<int>();
  std::vector<bool> selected(found.size(), false);
  if (view.anchor) {
    std::vector<Spot> cells = LineCells(*view.anchor, view.cursor);
    if (cells.empty()) cells = {*view.anchor};
    for (const Spot& s : cells)
      if (s.col >= 1 && s.col <= puzzle.GridCols && s.row >= 1 && s.row <= puzzle.GridRows)
        selected[static_cast<std::size_t>((s.row - 1) * puzzle.GridCols + s.col - 1)] = true;
  }
  const int last_row = std::min(puzzle.GridRows, view.top_row + kGridRowsShown - 1);
  const int last_col = std::min(puzzle.GridCols, view.left_col + kGridColsShown - 1);
  for (int r = view.top_row; r <= last_row; ++r) {
    for (int c = view.left_col; c <= last_col; ++c) {
      const std::size_t at = static_cast<std::size_t>((r - 1) * puzzle.GridCols + c - 1);
      con.MoveCursor(ScreenRow(view, r), ScreenCol(view, c));
      if (puzzle.Hole(c, r)) {
        con.WriteText(" ");
        continue;
      }
      const int word = found[at] != 0 ? found[at] : view.show_key ? key[at] : 0;
      int colour = kNormal;
      if (word != 0) colour = view.plain ? kBright : ColourOfWord(word);
      if (view.hint && *view.hint == Spot{c, r}) colour = (view.plain ? kBright : kHighlight) + 16;
      con.SetColour(colour);
      con.SetReverse(selected[at]);
      con.WriteLetter(puzzle.Letters.PointOf(LetterAt(puzzle, {c, r})));
      con.SetReverse(false);
    }
  }
  con.SetColour(kNormal);
  // More of the grid beyond an edge of the screen.
  if (view.top_row > 1) {
    con.MoveCursor(kGridTop - 1, kGridLeft);
    con.WriteLetter(U'\u25B2');
  }
  if (last_row < puzzle.GridRows) {
    con.MoveCursor(kGridTop + kGridRowsShown, kGridLeft);
    con.WriteLetter(U'\u25BC');
  }
  if (OnScreen(puzzle, view, view.cursor)) {
    const int row = ScreenRow(view, view.cursor.row);
    const int col = ScreenCol(view, view.cursor.col);
    con.SetColour(view.plain ? kNormal : kBright);
    con.MoveCursor(row, col - 1);
    con.WriteText("[");
    con.MoveCursor(row, col + 1);
    con.WriteText("]");
    con.SetColour(kNormal);
  }
}

// A line of the word list: a listed word (as itself or by its clue), the sentence that
// counts the words, a secret word found, or the line that counts the secret words left.
struct ListLine {
  enum Kind { kWord, kSentence, kSecretsLeft } kind = kWord;
  int word = 0;
  std::string clue;  // UTF-8, shown for the word until it is found
};

std::vector<ListLine> ListLines(const Game& game, const View& view) {
  const Puzzle& puzzle = game.Grid();
  const ListKind kind = SettledListKind(puzzle, view.list);
  std::vector<ListLine> lines;
  if (kind == ListKind::None) return lines;
  if (kind == ListKind::Count) {
    lines.push_back({ListLine::kSentence, 0, FindTheWordsSentence(puzzle)});
  } else if (kind == ListKind::Clues) {
    for (const ListEntry& entry : HandOutEntries(puzzle, ListKind::Clues))
      lines.push_back({ListLine::kWord, entry.word, entry.text});
  } else {
    for (int w = 1; w <= game.Listed(); ++w) lines.push_back({ListLine::kWord, w, {}});
  }
  for (int w = game.Listed() + 1; w <= puzzle.WordCount; ++w)
    if (game.IsFound(w) || view.show_key) lines.push_back({ListLine::kWord, w, {}});
  if (game.Secret() - game.SecretFound() > 0 && !view.show_key) lines.push_back({ListLine::kSecretsLeft, 0, {}});
  return lines;
}

// UTF-8 text in at most `max_cells` cells, cut short with an ellipsis.
void WriteFitted(Console& con, const std::string& utf8, std::size_t max_cells) {
  const std::u32string points = uni::Decode(utf8).value_or(U"?");
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i + 1 == max_cells && points.size() > max_cells) {
      con.WriteLetter(U'\u2026');
      return;
    }
    con.WriteLetter(points[i]);
  }
}

void DrawList(Console& con, const Game& game, const View& view) {
  const Puzzle& puzzle = game.Grid();
  con.MoveCursor(kListTop - 1, kListCol);
  con.SetColour(view.plain ? kNormal : kBright);
  con.WriteText(std::to_string(game.ListedFound()) + " of " + std::to_string(game.Listed()) + " found");
  con.SetColour(kNormal);
  const std::vector<ListLine> entries = ListLines(game, view);
  const int unfound_secret = game.Secret() - game.SecretFound();
  const int lines = static_cast<int>(entries.size());
  for (int i = 0; i < kListRowsShown && view.list_top + i < lines; ++i) {
    const ListLine& line = entries[static_cast<std::size_t>(view.list_top + i)];
    con.MoveCursor(kListTop + i, kListCol);
    if (line.kind == ListLine::kSecretsLeft) {
      const bool none_found = game.SecretFound() == 0;
      con.WriteText("and " + std::to_string(unfound_secret) + (none_found ? "" : " more") + " secret word" +
                    (unfound_secret == 1 ? "" : "s"));
      continue;
    }
    if (line.kind == ListLine::kSentence) {
      WriteFitted(con, line.clue, kListWidth - 1);
      continue;
    }
    const int w = line.word;
    const bool found = game.IsFound(w);
    // A found word is ticked off in its colour; a secret one is starred.
    if (found) con.SetColour(view.plain ? kBright : ColourOfWord(w));
    con.WriteLetter(found ? U'\u2713' : (game.IsSecret(w) ? U'*' : U' '));
    con.WriteText(" ");
    const std::string& coded = puzzle.WordList[static_cast<std::size_t>(w)];
    if (line.clue.empty()) {
      WriteCoded(con, puzzle, coded, kListWidth - 3);
    } else if (found || view.show_key) {
      // Found, the word stands beside its clue, as on the key.
      WriteFitted(con, puzzle.Letters.Decode(coded) + std::string(kKeyClueJoin) + line.clue, kListWidth - 3);
    } else {
      WriteFitted(con, line.clue, kListWidth - 3);
    }
    con.SetColour(kNormal);
  }
  if (view.list_top > 0) {
    con.MoveCursor(kListTop - 1, 80);
    con.WriteLetter(U'\u25B2');
  }
  if (view.list_top + kListRowsShown < lines) {
    con.MoveCursor(kListTop + kListRowsShown - 1, 80);
    con.WriteLetter(U'\u25BC');
  }
}

void DrawKeys(Console& con, const View& view) {
  static constexpr struct {
    const char* key;
    const char* what;
  } kKeys[] = {{"Arrows/hjkl/wasd", " move "}, {"Enter", " mark "}, {"Esc", " cancel "}, {"?", " hint "},
               {"p", " pause "},         {"g", " give up "}, {"q", " quit"}};
  // 75 columns: a character past column 80 of row 25 would scroll the whole screen up.
  con.MoveCursor(kKeysRow, 2);
  for (const auto& k : kKeys) {
    con.SetColour(view.plain ? kBright : kHighlight);
    con.WriteText(k.key);
    con.SetColour(kNormal);
    con.WriteText(k.what);
  }
}

}  // namespace

void WriteCoded(Console& con, const Puzzle& puzzle, const std::string& coded, std::size_t max_cells) {
  for (std::size_t i = 0; i < coded.size(); ++i) {
    if (i + 1 == max_cells && coded.size() > max_cells) {
      con.WriteLetter(U'\u2026');  // the rest does not fit
      return;
    }
    con.WriteLetter(puzzle.Letters.PointOf(coded[i]));
  }
}

void KeepCursorInView(const Puzzle& puzzle, View& view) {
  if (view.cursor.row < view.top_row) view.top_row = view.cursor.row;
  if (view.cursor.row >= view.top_row + kGridRowsShown) view.top_row = view.cursor.row - kGridRowsShown + 1;
  if (view.cursor.col < view.left_col) view.left_col = view.cursor.col;
  if (view.cursor.col >= view.left_col + kGridColsShown) view.left_col = view.cursor.col - kGridColsShown + 1;
  view.top_row = std::clamp(view.top_row, 1, std::max(1, puzzle.GridRows - kGridRowsShown + 1));
  view.left_col = std::clamp(view.left_col, 1, std::max(1, puzzle.GridCols - kGridColsShown + 1));
}

std::optional<Spot> SpotAt(const Puzzle& puzzle, const View& view, int row, int col) {
  if (row < kGridTop || row >= kGridTop + kGridRowsShown || col < kGridLeft - 1) return std::nullopt;
  // A letter's column and the gap after it stand for its cell (the gap before the first
  // letter for the first).
  const Spot s{view.left_col + std::max(0, col - kGridLeft) / 2, view.top_row + row - kGridTop};
  if (s.col >= view.left_col + kGridColsShown || s.col > puzzle.GridCols || s.row > puzzle.GridRows)
    return std::nullopt;
  return s;
}

int ListEntries(const Game& game, const View& view) { return static_cast<int>(ListLines(game, view).size()); }

void DrawBoard(Console& con, const Game& game, const View& view) {
  con.SetBackground(kBlack);
  con.SetColour(kNormal);
  con.SetReverse(false);
  con.ClearScreen();
  DrawTitle(con, game, view);
  DrawGrid(con, game, view);
  DrawList(con, game, view);
  con.MoveCursor(kNoticeRow, 2);
  con.SetColour(view.plain ? kBright : kHighlight);
  con.WriteText(view.notice.substr(0, 78));
  con.SetColour(kNormal);
  DrawKeys(con, view);
}

}  // namespace gq::play
