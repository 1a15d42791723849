// Where everything stands in a book: trim sizes, bleed, mirrored margins, the page
// numbers of every part, and the answer keys a few to a page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/page_layout.h"

namespace gq {
struct PuzzleState;
}

namespace gq::render {

inline constexpr double kPointsPerInch = 72;
// Fewer pages than this make a thin book most print services will not bind.
inline constexpr int kFewestBookPages = 24;
inline constexpr int kMostBookPages = 828;
inline constexpr double kBleed = 0.125 * kPointsPerInch;
// From the trim's edges; the outside margin is well over the least a print service asks
// (0.25 in, or 0.375 in with bleed), and the page number sits inside the bottom margin.
inline constexpr double kOutsideMargin = 0.5 * kPointsPerInch;
inline constexpr double kTopMargin = 0.5 * kPointsPerInch;
inline constexpr double kBottomMargin = 0.75 * kPointsPerInch;
inline constexpr double kFooterRise = 0.4 * kPointsPerInch;  // page number baseline above the trim's bottom
inline constexpr double kFooterSize = 10;
// The smallest letter of an answer key that stays legible (in large print, the large size).
inline constexpr double kSmallestKeyLetter = 6;
inline constexpr double kKeyGap = 0.25 * kPointsPerInch;

// The trim --trim names (case aside): letter, a4, a5, 6x9, 7x10, 8x10, 8.25x11, 8.5x11.
std::optional<PageSize> TrimSize(std::string_view name);
const char* TrimNames();

// The inside (gutter) margin a book of `pages` pages needs to be bound: it grows with
// the book's thickness. 0 for a book above kMostBookPages.
double GutterFor(int pages);

struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// A book's pages by physical number from 1: odd pages are right-hand pages, with the
// gutter on their left and the page number in their right corner; even pages mirror them.
struct BookGeometry {
  PageSize trim;
  bool bleed = false;  // 0.125 in more on the outside, top and bottom edges
  double gutter = GutterFor(1);
  // How every page looks: large print, greys, the keys' style (the drawn pages' options).
  PageOptions style;

  PageSize Sheet() const;                // the page as the file holds it
  double TrimLeft(int page) const;       // x of the trim's left edge on the sheet
  double TrimTop() const;                // y of the trim's top edge
  Box Content(int page) const;           // inside all margins
  double FooterBaseline() const;         // y of the page number's baseline
  double FooterOutside(int page) const;  // x of the page number's outer end
  static bool RightHand(int page) { return page % 2 == 1; }
};

// The sizes of the book's own texts in `style`: headings ("Contents", "Solutions") in the
// title size, every key's heading in one size below it, contents lines in the text size,
// the page numbers.
struct BookSizes {
  double heading = kTitleSize;
  double key_heading = 0.75 * kTitleSize;
  double heading_height = kTitleSize + 20;  // above what the heading heads
  double contents = kHeaderSize;
  double contents_line = kHeaderSize * 1.4;
  double footer = kFooterSize;
};
BookSizes BookSizesFor(const PageOptions& style);

// The renderer's page options for a puzzle's pages in `content`: `style` on a page of
// the box's size with the renderer's own margins around it, drawn shifted by ContentShift.
PageOptions ContentPage(const Box& content, const PageOptions& style);
inline double ContentShiftX(const Box& content) { return content.left - kMargin; }
inline double ContentShiftY(const Box& content) { return content.top - kMargin; }

// The answer keys' place on a solutions page: `keys_per_page` (1, 2, 4 or 6) slots,
// filled across then down, under the page's heading.
bool KeysPerPageTaken(int keys_per_page);
Box KeySlot(const Box& content, const PageOptions& style, int keys_per_page, int index);

// An answer key planned in a slot: the grid as large as the slot allows (no larger
// than on a puzzle page) over the words beside their clues, in as many columns as fit, and
// the hidden message's and secret words' lines, when there are any; its letters `letter_size` points;
// `fits` is false when they would be smaller than kSmallestKeyLetter, or in large print than the large text
// size.
struct KeyPlan {
  bool fits = false;
  double letter_size = 0;
  PagePlan plan;  // for a page of the slot's size and the renderer's margins
  PlannedPage page;
};
KeyPlan PlanKey(const PuzzleState& st, const std::string& title, const Box& slot, const PageOptions& style);
double SmallestKeyLetter(const PageOptions& style);
// Whether the key fits the slot legibly, and its letters' size: what PlanKey says, without
// the whole plan when nothing stands under the grid (no message, secret words or clues).
bool KeyFits(const PuzzleState& st, const Box& slot, const PageOptions& style, double& letter_size);

// Contents lines that fit on a contents page.
int ContentsLinesPerPage(const Box& content, const PageOptions& style);
// The lines each contents page holds, `lines` in all: as many as fit, spread evenly over
// the pages they need, so that no last page holds a line or two alone.
int ContentsLinesOnEachPage(int lines, int lines_per_page);

// The physical page numbers of every part of a book. The title and contents pages go
// unnumbered, made an even count with a blank page when needed, so that the first
// puzzle is a right-hand page numbered 1.
struct BookPages {
  bool title_page = false;
  int contents_pages = 0;
  int front = 0;                  // pages before the first puzzle
  std::vector<int> puzzle_first;  // the first page of each puzzle
  int solutions_first = 0;
  int solution_pages = 0;
  int total = 0;
  // The number printed on a page, 0 for an unnumbered one.
  int Number(int page) const { return page > front ? page - front : 0; }
};
BookPages CountPages(bool title_page, const std::vector<int>& pages_of_puzzles, int keys_per_page,
                     int contents_lines_per_page);

}  // namespace gq::render
