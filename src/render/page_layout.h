// Where everything stands on the pages: paper, grid cells, the word list, page by page.
#pragma once

#include <string>
#include <vector>

#include "core/list_kind.h"

namespace gq {

struct PuzzleState;

enum class Paper { A4, Letter };

// How the answer key shows the words: rings around them, or their letters alone.
enum class KeyStyle { Outline, Letters };

// Everything about the drawn pages that is not the puzzle itself; a command, the page
// print file and a book each fill one in.
struct PageOptions {
  bool solution = false;  // add the answer key after the puzzle
  Paper paper = Paper::A4;
  int copies = 1;  // the whole set of pages, this many times over
  // A page of this size in points instead of the paper's, when both are above 0 (the
  // pages of a book, whose trim size is none of the papers).
  double width = 0;
  double height = 0;
  bool puzzle = true;          // the hand-out pages; false with `solution` gives the key alone
  std::string title{};         // UTF-8; empty: the puzzle's own title, else its name
  bool header = false;         // the name and date line and the instructions on the hand-out
  std::string instructions{};  // instead of the sentence made from the words, when not empty
  KeyStyle key_style = KeyStyle::Outline;
  bool large_print = false;  // 18 pt letters and words, 12 mm cells, 24 pt titles
  bool grey = false;         // the key's outlines in greys and two line weights
  bool lowercase = false;    // grid, word list and key in small letters
  ListKind list = ListKind::Auto;
};

namespace render {

inline constexpr double kPointsPerMm = 72.0 / 25.4;
inline constexpr double kMargin = 15 * kPointsPerMm;
// The hand-out's cells: never larger than is comfortable to read and circle, and never
// smaller than stays legible before anything goes overleaf.
inline constexpr double kMaxCell = 14 * kPointsPerMm;
inline constexpr double kMinCell = 7 * kPointsPerMm;
// The smallest cell a grid alone is shrunk to so that it stays on one page; a taller grid
// keeps at least this size and continues on the next page.
inline constexpr double kMinFitCell = 5 * kPointsPerMm;
inline constexpr double kTitleSize = 16;
inline constexpr double kGridTop = kMargin + 40;  // below the title
inline constexpr double kListGap = 8 * kPointsPerMm;
inline constexpr double kListSize = 11;
inline constexpr double kListMinSize = 6;
inline constexpr double kListCloseSize = 9;  // the smallest a list is set to stay on one page
inline constexpr double kListColumnGap = 6 * kPointsPerMm;
// Large print: the usual threshold for letters, and cells a finger can follow.
inline constexpr double kLargeCell = 12 * kPointsPerMm;
inline constexpr double kLargeMaxCell = 20 * kPointsPerMm;
inline constexpr double kLargeTextSize = 18;
inline constexpr double kLargeTitleSize = 24;
inline constexpr double kHeaderSize = 11;  // the name line and the instructions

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
GridLayout LayoutGrid(int cols, int rows, const PageSize& page);
// The same for pages drawn with `options`: below the header when there is one, and at the
// large print size (cells of kLargeCell to kLargeMaxCell; a grid too wide for them is
// refused by PlanPages). The grid alone, as large as its page allows within the cells'
// range; the hand-out's plan makes room for its word list beside or below it.
// The cells' range for `options`: kMinCell to kMaxCell, or in large print kLargeCell to
// kLargeMaxCell.
double SmallestCell(const PageOptions& options);
double LargestCell(const PageOptions& options);
GridLayout LayoutGrid(int cols, int rows, const PageOptions& options);
GridLayout LayoutGridOn(int cols, int rows, const PageSize& page, const PageOptions& options);
// The page of `options`: its own size when it has one, else its paper's.
PageSize PageSizeOf(const PageOptions& options);

// The sizes of a page's texts: its title, and the header and message lines.
struct TextSizes {
  double title = kTitleSize;
  double text = kHeaderSize;
};
TextSizes TextSizesFor(const PageOptions& options);

enum class PageKind { Puzzle, Key };

struct PlannedPage {
  PageKind kind = PageKind::Puzzle;
  std::string title;
  int first_row = 0;  // grid rows first_row..last_row; none when last_row is 0
  int last_row = 0;
  int first_word = 0;  // list entries first_word..first_word + words - 1 (the key's on a key page)
  int words = 0;
  double list_top = 0;
  // The answer key's "Hidden message: ..." lines, from `message_top` on.
  std::vector<std::string> message;
  double message_top = 0;
  // The hand-out's header: the name and date line, then the instructions' lines.
  std::vector<std::string> header;
  double header_top = 0;
};

struct ListLayout {
  int columns = 2;
  double size = kListSize;  // font size
  double line = kListSize * 1.25;
  double column_width = 0;
  double left = 0;  // x of the first column
};

// Where the hand-out's word list stands: under the grid, beside it (right of it, from its
// top), or on pages of its own after the grid's.
enum class ListPlace { Below, Beside, Overleaf };

struct PagePlan {
  PageSize page;
  GridLayout grid;      // the hand-out's
  GridLayout key_grid;  // the answer key's, which has no list to make room for
  ListPlace list_place = ListPlace::Below;
  ListLayout list;
  TextSizes sizes;
  std::vector<PlannedPage> pages;
  KeyStyle key_style = KeyStyle::Outline;
  bool grey = false;
  bool lowercase = false;
  std::string language;  // the puzzle's, for the texts the pages add
  std::vector<std::string> list_texts;  // the hand-out's list as drawn (UTF-8), in order
  // The answer key's list of the words with their clues, line by line as drawn (none for a
  // puzzle without clues), and where it stands.
  std::vector<std::string> key_texts;
  ListLayout key_list;
};

// The name line of an English hand-out, for the pupil to fill in.
inline constexpr const char* kNameLine = "Name: ____________  Date: ________";

// The grid a planned page is drawn with.
inline const GridLayout& GridOf(const PagePlan& plan, const PlannedPage& page) {
  return page.kind == PageKind::Key ? plan.key_grid : plan.grid;
}

// The puzzle's pages and, when asked for, the answer key's. The hand-out goes on one sheet
// whenever it can: its cells as large as the sheet allows within their range, the word
// list beside the grid where that gives the larger cells, else below it; only when the
// grid at its smallest cells and the list cannot share a page does the list go on the
// page after it. The key is the grid again, as large as its page allows, with the hidden
// message under it when the puzzle has one (on a page of its own when there is no room).
// All of it `copies` times over.
// Needs the fonts for the list's measures; empty `pages` and `error` set when they are
// missing, or when a large print grid or word is too wide for the paper.
PagePlan PlanPages(const PuzzleState& st, const PageOptions& options, std::string& error);

// The puzzle's texts as the pages show them: printable ASCII, anything else as "?".
std::string PageText(const std::string& text);
// The same in small letters when the pages are drawn that way.
std::string PageText(const std::string& text, bool lowercase);
// A text of the puzzle state (letter codes) as UTF-8, a control character as "?"; small
// letters when the pages are drawn that way.
std::string PageText(const PuzzleState& st, const std::string& text, bool lowercase);

// A capital's small letter by Unicode's simple lower case (Turkish and Azeri I to dotless
// i when `turkic` is set); anything else as it is.
char32_t SmallLetter(char32_t cp, bool turkic = false);
// UTF-8 text in small letters.
std::string SmallLetters(const std::string& utf8, bool turkic = false);

// The title the pages carry: the options' title, else the puzzle's own, else its name.
std::string PageTitle(const PuzzleState& st, const PageOptions& options);

}  // namespace render
}  // namespace gq
