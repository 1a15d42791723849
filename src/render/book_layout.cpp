// The book's page geometry and its page count, part by part.
#include "render/book_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "core/state.h"

namespace gq::render {
namespace {

struct NamedTrim {
  const char* name;
  double width;  // points
  double height;
};

constexpr double kIn = kPointsPerInch;
constexpr std::array<NamedTrim, 8> kTrims = {{
    {"letter", 8.5 * kIn, 11 * kIn},
    {"a4", 210 * kPointsPerMm, 297 * kPointsPerMm},
    {"a5", 148 * kPointsPerMm, 210 * kPointsPerMm},
    {"6x9", 6 * kIn, 9 * kIn},
    {"7x10", 7 * kIn, 10 * kIn},
    {"8x10", 8 * kIn, 10 * kIn},
    {"8.25x11", 8.25 * kIn, 11 * kIn},
    {"8.5x11", 8.5 * kIn, 11 * kIn},
}};

// Slots across and down for each number of keys a page takes.
struct SlotGrid {
  int keys;
  int across;
  int down;
};
constexpr std::array<SlotGrid, 4> kSlotGrids = {{{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}}};

}  // namespace

std::optional<PageSize> TrimSize(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const NamedTrim& t : kTrims)
    if (lower == t.name) return PageSize{t.width, t.height};
  return std::nullopt;
}

const char* TrimNames() { return "letter, a4, a5, 6x9, 7x10, 8x10, 8.25x11 or 8.5x11"; }

double GutterFor(int pages) {
  static constexpr std::array<std::pair<int, double>, 5> kSteps = {
      {{150, 0.375}, {300, 0.5}, {500, 0.625}, {700, 0.75}, {kMostBookPages, 0.875}}};
  for (const auto& [most, inches] : kSteps)
    if (pages <= most) return inches * kIn;
  return 0;
}

PageSize BookGeometry::Sheet() const {
  if (!bleed) return trim;
  return {trim.width + kBleed, trim.height + 2 * kBleed};
}

// The bleed lies outside: right of a right-hand page's trim, left of a left-hand page's.
double BookGeometry::TrimLeft(int page) const { return bleed && !RightHand(page) ? kBleed : 0; }

double BookGeometry::TrimTop() const { return bleed ? kBleed : 0; }

Box BookGeometry::Content(int page) const {
  const double inside = gutter;
  const double left = RightHand(page) ? inside : kOutsideMargin;
  Box box;
  box.left = TrimLeft(page) + left;
  box.top = TrimTop() + kTopMargin;
  box.width = trim.width - inside - kOutsideMargin;
  box.height = trim.height - kTopMargin - kBottomMargin;
  return box;
}

double BookGeometry::FooterBaseline() const { return TrimTop() + trim.height - kFooterRise; }

double BookGeometry::FooterOutside(int page) const {
  return RightHand(page) ? TrimLeft(page) + trim.width - kOutsideMargin : TrimLeft(page) + kOutsideMargin;
}

BookSizes BookSizesFor(const PageOptions& style) {
  const TextSizes text = TextSizesFor(style);
  BookSizes sizes;
  sizes.heading = text.title;
  sizes.key_heading = 0.75 * text.title;
  sizes.heading_height = text.title + 20;
  sizes.contents = text.text;
  sizes.contents_line = text.text * 1.4;
  sizes.footer = style.large_print ? kLargeTextSize : kFooterSize;
  return sizes;
}

PageOptions ContentPage(const Box& content, const PageOptions& style) {
  PageOptions options = style;
  options.solution = false;
  options.puzzle = true;
  options.header = false;
  options.copies = 1;
  options.width = content.width + 2 * kMargin;
  options.height = content.height + 2 * kMargin;
  return options;
}

bool KeysPerPageTaken(int keys_per_page) {
  return std::any_of(kSlotGrids.begin(), kSlotGrids.end(),
                     [&](const SlotGrid& g) { return g.keys == keys_per_page; });
}

Box KeySlot(const Box& content, const PageOptions& style, int keys_per_page, int index) {
  const double heading = BookSizesFor(style).heading_height;
  SlotGrid grid = kSlotGrids.front();
  for (const SlotGrid& g : kSlotGrids)
    if (g.keys == keys_per_page) grid = g;
  const double top = content.top + heading;
  const double width = (content.width - (grid.across - 1) * kKeyGap) / grid.across;
  const double height = (content.height - heading - (grid.down - 1) * kKeyGap) / grid.down;
  Box slot;
  slot.left = content.left + (index % grid.across) * (width + kKeyGap);
  slot.top = top + (index / grid.across) * (height + kKeyGap);
  slot.width = width;
  slot.height = height;
  return slot;
}

double SmallestKeyLetter(const PageOptions& style) {
  return style.large_print ? kLargeTextSize : kSmallestKeyLetter;
}

namespace {

// Under the title, as on the puzzle's own pages.
double KeyGridTop(const PageOptions& style) { return kGridTop + (TextSizesFor(style).title - kTitleSize); }

// As large as the slot allows under the title and over the message, no larger than on a puzzle page.
double KeyCell(int cols, int rows, const Box& slot, const PageOptions& style, double message_height) {
  const double largest = LargestCell(style);
  return std::min(
      {largest, slot.width / cols, (slot.height - (KeyGridTop(style) - kMargin) - message_height) / rows});
}

// The grid letters are set at 0.62 of the cell, as on every page.
double KeyLetterSize(double cell) { return 0.62 * cell; }

}  // namespace

bool KeyFits(const PuzzleState& st, const Box& slot, const PageOptions& style, double& letter_size) {
  if (!st.HiddenMessage.empty() || !st.SecretWords.empty() || !st.Clues.empty()) {
    // Only the lines under the grid (the message's, the secret words', the clues') need
    // the whole plan.
    const KeyPlan key = PlanKey(st, "", slot, style);
    letter_size = key.letter_size;
    return key.fits;
  }
  letter_size = KeyLetterSize(
      KeyCell(std::clamp(st.GridCols, 1, kMaxCol), std::clamp(st.GridRows, 1, kMaxRow), slot, style, 0));
  return letter_size >= SmallestKeyLetter(style) - 1e-9;
}

KeyPlan PlanKey(const PuzzleState& st, const std::string& title, const Box& slot, const PageOptions& style) {
  KeyPlan key;
  const int cols = std::clamp(st.GridCols, 1, kMaxCol);
  const int rows = std::clamp(st.GridRows, 1, kMaxRow);
  // The renderer's own plan of the key alone: its sizes, style and the hidden message's
  // lines; only its grid is laid out again, to the slot.
  PageOptions options = ContentPage(slot, style);
  options.solution = true;
  options.puzzle = false;
  std::string error;
  key.plan = PlanPages(st, options, error);
  key.plan.page = PageSizeOf(options);
  for (const PlannedPage& page : key.plan.pages)
    key.page.message.insert(key.page.message.end(), page.message.begin(), page.message.end());
  key.plan.pages.clear();
  // Under the grid: the words with their clues in the list's columns, a line's space, then
  // the message; the grid gives up its size to leave them room.
  const double text_line = key.plan.sizes.text * 1.25;
  const ListLayout& list = key.plan.key_list;
  const int entries = static_cast<int>(key.plan.key_texts.size());
  const double list_height =
      entries == 0 ? 0
                   : ((entries + list.columns - 1) / list.columns) * list.line +
                         (key.page.message.empty() ? 0 : text_line);
  const double message_height = static_cast<double>(key.page.message.size()) * text_line;
  const double under_height =
      entries == 0 && key.page.message.empty() ? 0 : kListGap + list_height + message_height;
  GridLayout& g = key.plan.grid;
  g.top = KeyGridTop(style);
  g.cell = KeyCell(cols, rows, slot, style, under_height);
  g.left = (key.plan.page.width - cols * g.cell) / 2;
  g.rows_per_page = rows;
  g.pages = 1;
  key.plan.key_grid = g;
  key.letter_size = KeyLetterSize(g.cell);
  key.fits = key.letter_size >= SmallestKeyLetter(style) - 1e-9;
  key.plan.sizes.title = BookSizesFor(style).key_heading;
  key.page.kind = PageKind::Key;
  key.page.title = title;
  key.page.first_row = 1;
  key.page.last_row = rows;
  key.page.first_word = entries == 0 ? 0 : 1;
  key.page.words = entries;
  key.page.list_top = g.top + rows * g.cell + kListGap;
  key.page.message_top = key.page.list_top + list_height;
  return key;
}

int ContentsLinesPerPage(const Box& content, const PageOptions& style) {
  const BookSizes sizes = BookSizesFor(style);
  return std::max(
      1, static_cast<int>(std::floor((content.height - sizes.heading_height) / sizes.contents_line)));
}

int ContentsLinesOnEachPage(int lines, int lines_per_page) {
  lines_per_page = std::max(1, lines_per_page);
  const int pages = std::max(1, (lines + lines_per_page - 1) / lines_per_page);
  return std::max(1, (lines + pages - 1) / pages);
}

BookPages CountPages(bool title_page, const std::vector<int>& pages_of_puzzles, int keys_per_page,
                     int contents_lines_per_page) {
  BookPages book;
  book.title_page = title_page;
  const int lines = static_cast<int>(pages_of_puzzles.size()) + 1;  // and the solutions
  book.contents_pages = (lines + contents_lines_per_page - 1) / contents_lines_per_page;
  book.front = (title_page ? 1 : 0) + book.contents_pages;
  book.front += book.front % 2;
  int page = book.front + 1;
  for (const int pages : pages_of_puzzles) {
    book.puzzle_first.push_back(page);
    page += pages;
  }
  const int puzzles = static_cast<int>(pages_of_puzzles.size());
  book.solutions_first = page;
  book.solution_pages = (puzzles + keys_per_page - 1) / keys_per_page;
  book.total = page - 1 + book.solution_pages;
  return book;
}

}  // namespace gq::render
