// Drawing the title, the grid letters, the answer key's outlines and the word list.
#include "render/page_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/clean_word.h"
#include "core/languages.h"
#include "core/state.h"
#include "render/page_fonts.h"

namespace gq::render {
namespace {

// The letter the puzzle page shows in a cell: the printable puzzle line holds the random
// fill of the free cells, which exists nowhere else (letter of column x at 3x - 2).
char GridLetter(const PuzzleState& st, int col, int row) {
  const std::string& line = st.PuzzleLines[static_cast<size_t>(row)];
  const size_t at = static_cast<size_t>(3 * (col - 1));
  // A letter code above ASCII stands for a letter too.
  auto letter = [](char c) { return static_cast<unsigned char>(c) > ' ' && c != 127; };
  if (at < line.size() && letter(line[at])) return line[at];
  const std::string& cell = st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)];
  if (cell.size() == 1 && letter(cell[0])) return cell[0];
  return ' ';
}

void DrawTitle(cairo_t* cr, const PagePlan& plan, const std::string& title) {
  if (title.empty()) return;
  const double width = plan.page.width - 2 * kMargin;
  const double full = plan.sizes.title;
  UseFace(cr, Fonts().title, full);
  cairo_text_extents_t e;
  cairo_text_extents(cr, title.c_str(), &e);
  double size = full;
  if (e.x_advance > width) {
    size = full * width / e.x_advance;
    UseFace(cr, Fonts().title, size);
    cairo_text_extents(cr, title.c_str(), &e);
  }
  cairo_move_to(cr, (plan.page.width - e.x_advance) / 2, kMargin + full);
  cairo_show_text(cr, title.c_str());
}

// The name line and the instructions, from the left margin, one under the other.
void DrawHeader(cairo_t* cr, const PagePlan& plan, const PlannedPage& page) {
  const double size = plan.sizes.text;
  UseFace(cr, Fonts().text, size);
  for (size_t k = 0; k < page.header.size(); ++k) {
    cairo_move_to(cr, kMargin, page.header_top + static_cast<double>(k) * size * 1.5 + size);
    cairo_show_text(cr, page.header[k].c_str());
  }
}

// The cells the placed words cover, for a key that shows their letters alone.
Grid<char> CoveredCells(const std::vector<PlacedWord>& words) {
  Grid<char> covered{};
  for (const PlacedWord& w : words) {
    const int steps = std::max(std::abs(w.end_col - w.start_col), std::abs(w.end_row - w.start_row));
    const int dc = (w.end_col > w.start_col) - (w.end_col < w.start_col);
    const int dr = (w.end_row > w.start_row) - (w.end_row < w.start_row);
    for (int k = 0; k <= steps; ++k) {
      const int col = w.start_col + k * dc, row = w.start_row + k * dr;
      if (col >= 0 && col <= kMaxCol && row >= 0 && row <= kMaxRow)
        covered[static_cast<size_t>(col)][static_cast<size_t>(row)] = 1;
    }
  }
  return covered;
}

// The grid's letters; only those of `covered` cells when it is given.
void DrawLetters(cairo_t* cr, const PuzzleState& st, const PagePlan& plan, const PlannedPage& page,
                 const Grid<char>* covered) {
  const GridLayout& g = GridOf(plan, page);
  UseFace(cr, Fonts().grid, 0.62 * g.cell);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  const int cols = std::clamp(st.GridCols, 0, kMaxCol);
  for (int row = page.first_row; row <= page.last_row; ++row) {
    const double y = g.CentreY(row) - cap.y_bearing / 2;
    for (int col = 1; col <= cols; ++col) {
      if (covered != nullptr && (*covered)[static_cast<size_t>(col)][static_cast<size_t>(row)] == 0) continue;
      const char code = GridLetter(st, col, row);
      if (code == ' ') continue;
      const std::string decoded = st.Letters.Decode(std::string(1, code));
      const std::string utf8 = plan.lowercase ? SmallLetters(decoded, TurkicLanguage(st.Language)) : decoded;
      const char* text = utf8.c_str();
      cairo_text_extents_t e;
      cairo_text_extents(cr, text, &e);
      cairo_move_to(cr, g.CentreX(col) - e.x_bearing - e.width / 2, y);
      cairo_show_text(cr, text);
    }
  }
}

// A grid of a shape: a light line round its cells, so that the shape reads at a glance
// while the holes stay blank paper. Every edge between a cell and a hole (or the grid's
// edge) is drawn, on the rows of this page.
void DrawShapeOutline(cairo_t* cr, const PuzzleState& st, const GridLayout& g, const PlannedPage& page) {
  const int cols = std::clamp(st.GridCols, 0, kMaxCol);
  auto cell = [&](int col, int row) {
    return col >= 1 && col <= cols && row >= page.first_row && row <= page.last_row && !st.Hole(col, row);
  };
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
  cairo_set_line_width(cr, std::max(0.5, 0.03 * g.cell));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  for (int row = page.first_row; row <= page.last_row; ++row)
    for (int col = 1; col <= cols; ++col) {
      if (!cell(col, row)) continue;
      const double x0 = g.CentreX(col) - g.cell / 2, x1 = x0 + g.cell;
      const double y0 = g.CentreY(row) - g.cell / 2, y1 = y0 + g.cell;
      auto edge = [&](double ax, double ay, double bx, double by) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
      };
      if (!cell(col, row - 1)) edge(x0, y0, x1, y0);
      if (!cell(col, row + 1)) edge(x0, y1, x1, y1);
      if (!cell(col - 1, row)) edge(x0, y0, x0, y1);
      if (!cell(col + 1, row)) edge(x1, y0, x1, y1);
    }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A capsule around the centres of the word's first and last cells (a circle for one cell),
// cut at the edges of the rows this page holds when the word goes on over a page break.
// Whether the word at `w` is one of the secret words, read either way along its cells.
bool SecretAt(const PuzzleState& st, const PlacedWord& w) {
  if (st.SecretWords.empty()) return false;
  const int len = std::max(std::abs(w.end_col - w.start_col), std::abs(w.end_row - w.start_row)) + 1;
  const int dc = (w.end_col > w.start_col) - (w.end_col < w.start_col);
  const int dr = (w.end_row > w.start_row) - (w.end_row < w.start_row);
  std::string letters;
  for (int k = 0; k < len; ++k)
    letters += st.CellLetter[static_cast<size_t>(std::clamp(w.start_col + k * dc, 0, kMaxCol))]
                            [static_cast<size_t>(std::clamp(w.start_row + k * dr, 0, kMaxRow))];
  const std::string back(letters.rbegin(), letters.rend());
  for (const std::string& secret : st.SecretWords) {
    const std::string grid = GridForm(secret);
    if (grid == letters || grid == back) return true;
  }
  return false;
}

// Secret words are outlined in dashes: the key shows them apart from the listed ones.
void DrawOutlines(cairo_t* cr, const PuzzleState& st, const GridLayout& g, const PlannedPage& page,
                  const std::vector<PlacedWord>& words, bool grey) {
  cairo_save(cr);
  const double top = g.top;
  cairo_rectangle(cr, 0, top, 1e5, (page.last_row - page.first_row + 1) * g.cell);
  cairo_clip(cr);
  const double r = kOutlineRadius * g.cell;
  const double pi = std::numbers::pi;
  for (size_t i = 0; i < words.size(); ++i) {
    const PlacedWord& w = words[i];
    if (std::max(w.start_row, w.end_row) < page.first_row || std::min(w.start_row, w.end_row) > page.last_row)
      continue;
    const double x1 = g.CentreX(w.start_col);
    const double y1 = top + (w.start_row - page.first_row + 0.5) * g.cell;
    const double x2 = g.CentreX(w.end_col);
    const double y2 = top + (w.end_row - page.first_row + 0.5) * g.cell;
    cairo_save(cr);
    cairo_translate(cr, x1, y1);
    cairo_rotate(cr, std::atan2(y2 - y1, x2 - x1));
    const double length = std::hypot(x2 - x1, y2 - y1);
    cairo_new_path(cr);
    cairo_arc(cr, length, 0, r, -pi / 2, pi / 2);
    cairo_arc(cr, 0, 0, r, pi / 2, 3 * pi / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
    const Rgb c = grey ? OutlineGrey(i) : OutlineColour(i);
    cairo_set_line_width(cr, grey ? GreyOutlineWidth(g.cell, i) : OutlineWidth(g.cell));
    cairo_set_source_rgba(cr, c.r, c.g, c.b, kOutlineAlpha);
    if (SecretAt(st, w)) {
      const double dash[] = {0.12 * g.cell, 0.08 * g.cell};
      cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_restore(cr);
}

// Down the first column, then the next, in the word list's order: the hand-out's list, or
// on a key page the key's.
void DrawList(cairo_t* cr, const PuzzleState& /*st*/, const PagePlan& plan, const PlannedPage& page) {
  if (page.words <= 0) return;
  const bool key = page.kind == PageKind::Key;
  const ListLayout& list = key ? plan.key_list : plan.list;
  const std::vector<std::string>& texts = key ? plan.key_texts : plan.list_texts;
  UseFace(cr, Fonts().text, list.size);
  const int lines = (page.words + list.columns - 1) / list.columns;
  for (int k = 0; k < page.words; ++k) {
    const int column = k / lines;
    const int line = k % lines;
    const double x = list.left + column * (list.column_width + kListColumnGap);
    const double y = page.list_top + line * list.line + list.size;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, texts[static_cast<size_t>(page.first_word - 1 + k)].c_str());
  }
}

void DrawMessage(cairo_t* cr, const PagePlan& plan, const PlannedPage& page) {
  const double size = plan.sizes.text;
  UseFace(cr, Fonts().text, size);
  for (size_t k = 0; k < page.message.size(); ++k) {
    cairo_move_to(cr, kMargin, page.message_top + static_cast<double>(k) * size * 1.25 + size);
    cairo_show_text(cr, page.message[k].c_str());
  }
}

}  // namespace

Rgb OutlineColour(size_t i) {
  static constexpr Rgb kColours[] = {
      {0.85, 0.10, 0.10}, {0.05, 0.35, 0.85}, {0.05, 0.55, 0.20}, {0.60, 0.15, 0.70}, {0.90, 0.45, 0.00},
  };
  return kColours[i % std::size(kColours)];
}

double OutlineWidth(double cell) { return std::max(0.75, 0.06 * cell); }

Rgb OutlineGrey(size_t i) {
  // Three levels far enough apart for a printer's halftone, from near black to mid grey.
  static constexpr double kLevels[] = {0.0, 0.45, 0.25, 0.6, 0.12};
  const double level = kLevels[i % std::size(kLevels)];
  return {level, level, level};
}

double GreyOutlineWidth(double cell, size_t i) { return OutlineWidth(cell) * (i % 2 == 0 ? 1.0 : 2.0); }

void DrawPage(cairo_t* cr, const PuzzleState& st, const PagePlan& plan, const PlannedPage& page,
              const std::vector<PlacedWord>& words) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  DrawTitle(cr, plan, page.title);
  DrawHeader(cr, plan, page);
  if (page.last_row > 0) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!st.Shape.empty()) DrawShapeOutline(cr, st, GridOf(plan, page), page);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const bool letters_only = page.kind == PageKind::Key && plan.key_style == KeyStyle::Letters;
    if (letters_only) {
      const Grid<char> covered = CoveredCells(words);
      DrawLetters(cr, st, plan, page, &covered);
    } else {
      DrawLetters(cr, st, plan, page, nullptr);
    }
    if (page.kind == PageKind::Key && !letters_only)
      DrawOutlines(cr, st, GridOf(plan, page), page, words, plan.grey);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  DrawList(cr, st, plan, page);
  DrawMessage(cr, plan, page);
}

}  // namespace gq::render
