// Where everything stands on the pages: paper, grid cells, the word list, page by page.
#pragma once

#include <string>
#include <vector>

namespace gq {

struct PuzzleState;

enum class Paper { A4, Letter };

struct PageOptions {
  bool solution = false;  // add the answer key after the puzzle
  Paper paper = Paper::A4;
  int copies = 1;  // the whole set of pages, this many times over
};

namespace render {

inline constexpr double kPointsPerMm = 72.0 / 25.4;
inline constexpr double kMargin = 15 * kPointsPerMm;
inline constexpr double kMaxCell = 9 * kPointsPerMm;
// The smallest cell a grid is shrunk to so that it stays on one page; a taller grid keeps
// at least this size and continues on the next page.
inline constexpr double kMinFitCell = 5 * kPointsPerMm;
inline constexpr double kTitleSize = 16;
inline constexpr double kGridTop = kMargin + 40;  // below the title
inline constexpr double kListGap = 8 * kPointsPerMm;
inline constexpr double kListSize = 11;
inline constexpr double kListMinSize = 6;
inline constexpr double kListCloseSize = 9;  // the smallest a list is set to stay on one page
inline constexpr double kListColumnGap = 6 * kPointsPerMm;

struct PageSize {
  double width = 0;  // points
  double height = 0;
};
PageSize SizeOf(Paper paper);

// The grid on its pages: one cell size and left edge throughout; each page holds a run of
// whole rows starting at `top`.
struct GridLayout {
  double cell = 0;
  double left = 0;
  double top = kGridTop;
  int rows_per_page = 0;
  int pages = 0;
  // Centre of cell (col, row); the row's page is (row - 1) / rows_per_page.
  double CentreX(int col) const { return left + (col - 0.5) * cell; }
  double CentreY(int row) const { return top + ((row - 1) % rows_per_page + 0.5) * cell; }
};
GridLayout LayoutGrid(int cols, int rows, Paper paper);

enum class PageKind { Puzzle, Key };

struct PlannedPage {
  PageKind kind = PageKind::Puzzle;
  std::string title;
  int first_row = 0;  // grid rows first_row..last_row; none when last_row is 0
  int last_row = 0;
  int first_word = 0;  // WordList entries first_word..first_word + words - 1
  int words = 0;
  double list_top = 0;
  // The answer key's "Hidden message: ..." lines, from `message_top` on.
  std::vector<std::string> message;
  double message_top = 0;
};

struct ListLayout {
  int columns = 2;
  double size = kListSize;  // font size
  double line = kListSize * 1.25;
  double column_width = 0;
  double left = 0;  // x of the first column
};

struct PagePlan {
  PageSize page;
  GridLayout grid;
  ListLayout list;
  std::vector<PlannedPage> pages;
};

// The puzzle's pages (grid, then the word list below it or on the pages after it) and,
// when asked for, the answer key's (the grid again, and under it the hidden message when
// the puzzle has one, or on a page of its own when there is no room), `copies` times over. Needs the fonts
// for the list's measures; empty `pages` and `error` set when they are missing.
PagePlan PlanPages(const PuzzleState& st, const PageOptions& options, std::string& error);

// The puzzle's texts as the pages show them, as UTF-8: a control character as "?".
std::string PageText(const PuzzleState& st, const std::string& text);

}  // namespace render
}  // namespace gq
