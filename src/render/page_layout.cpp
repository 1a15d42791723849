// Sizing the grid to the paper and cutting the grid and the word list into pages.
#include "render/page_layout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/languages.h"
#include "core/state.h"
#include "core/unicode.h"
#include "lines/hand_out_list.h"
#include "render/instructions.h"
#include "render/page_fonts.h"
#include "core/page_texts.h"

namespace gq::render {
namespace {

// Widest entry of the list at `size`, measured with the list's face, hinting off so that
// every surface gets the same measures.
double WidestWord(const std::vector<std::string>& texts, cairo_font_face_t* face, double size,
                  std::string* which = nullptr) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  UseFace(cr, face, size);
  double widest = 0;
  for (const std::string& text : texts) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (e.x_advance > widest && which != nullptr) *which = text;
    widest = std::max(widest, e.x_advance);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return widest;
}

// The hand-out's list as drawn: the listed words, or their clues sorted by clue (a word
// without one as itself), or the sentence that counts them, or nothing.
std::vector<std::string> HandOutList(const PuzzleState& st, const PageOptions& options, bool lowercase) {
  std::vector<std::string> texts;
  for (const ListEntry& entry : HandOutEntries(st, options.list))
    texts.push_back(!entry.text.empty() ? entry.text
                                        : PageText(st, st.WordList[static_cast<std::size_t>(entry.word)], lowercase));
  return texts;
}

// The key's list: each word as the key shows it, with its clue beside it.
std::vector<std::string> KeyList(const PuzzleState& st, bool lowercase) {
  std::vector<std::string> texts;
  for (const ListEntry& entry : KeyEntries(st)) {
    std::string text = PageText(st, st.WordList[static_cast<std::size_t>(entry.word)], lowercase);
    if (!entry.text.empty()) text += std::string(kKeyClueJoin) + entry.text;
    texts.push_back(std::move(text));
  }
  return texts;
}

// Two to four columns at the list's size, as many as the widest word allows; a list of
// very long words is set smaller, and in one column only when even the smallest size
// does not give two.
ListLayout LayoutList(const std::vector<std::string>& texts, const PageSize& page, cairo_font_face_t* face) {
  const double width = page.width - 2 * kMargin;
  const double widest = std::max(WidestWord(texts, face, kListSize), 1.0);
  ListLayout list;
  auto fits = [&](int columns, double size) {
    return columns * widest * size / kListSize + (columns - 1) * kListColumnGap <= width;
  };
  list.columns = 0;
  for (int c = 4; c >= 2 && list.columns == 0; --c) {
    if (fits(c, kListSize)) list.columns = c;
  }
  if (list.columns == 0) {
    list.columns = 2;
    list.size = kListSize * (width - kListColumnGap) / 2 / widest;
    if (list.size < kListMinSize) {
      list.columns = 1;
      list.size = std::max(kListMinSize, std::min(kListSize, kListSize * width / widest));
    }
  }
  list.line = list.size * 1.25;
  list.column_width = widest * list.size / kListSize;
  const double block = list.columns * list.column_width + (list.columns - 1) * kListColumnGap;
  list.left = std::max(kMargin, (page.width - block) / 2);
  return list;
}

// Large print: never smaller than its threshold, in as many columns as the widest word
// allows, one at the least; empty `error` unless a word is wider than a line even so.
ListLayout LayoutLargeList(const std::vector<std::string>& texts, const PageSize& page, cairo_font_face_t* face,
                           std::string& error) {
  const double width = page.width - 2 * kMargin;
  std::string which;
  const double widest = std::max(WidestWord(texts, face, kLargeTextSize, &which), 1.0);
  ListLayout list;
  list.size = kLargeTextSize;
  list.line = list.size * 1.25;
  list.column_width = widest;
  list.columns = 0;
  for (int c = 4; c >= 1 && list.columns == 0; --c) {
    if (c * widest + (c - 1) * kListColumnGap <= width) list.columns = c;
  }
  if (list.columns == 0) {
    error = "the word '" + which + "' is too long for a line of large print on this paper";
    list.columns = 1;
  }
  const double block = list.columns * list.column_width + (list.columns - 1) * kListColumnGap;
  list.left = std::max(kMargin, (page.width - block) / 2);
  return list;
}

// `text` cut at blanks into lines no wider than `width` at the list's size (a run of
// characters with no blank that is wider still is cut where it must be).
std::vector<std::string> WrapText(const std::string& text, double width, cairo_font_face_t* face,
                                  double size) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  UseFace(cr, face, size);
  auto fits = [&](const std::string& line) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, line.c_str(), &e);
    return e.x_advance <= width;
  };
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (line.empty() || fits(line + " " + word)) {
      line += (line.empty() ? "" : " ") + word;
    } else {
      lines.push_back(line);
      line = word;
    }
    while (line.size() > 1 && !fits(line)) {
      std::size_t keep = 1;
      while (keep + 1 < line.size() && fits(line.substr(0, keep + 1))) ++keep;
      lines.push_back(line.substr(0, keep));
      line.erase(0, keep);
    }
  }
  if (!line.empty()) lines.push_back(line);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return lines;
}

// The key's list at the list's size (large print's, in large print): in as many columns as
// its widest entry allows, up to four; when even one column is too narrow for it, one
// column as wide as the page, an entry too long for it going on over lines of its own (a
// long clue), the lines after its first set in. `texts` becomes the lines as drawn.
ListLayout LayoutKeyList(std::vector<std::string>& texts, const PageSize& page, cairo_font_face_t* face,
                         bool large_print) {
  const double width = page.width - 2 * kMargin;
  ListLayout list;
  list.size = large_print ? kLargeTextSize : kListSize;
  list.line = list.size * 1.25;
  const double widest = std::max(WidestWord(texts, face, list.size), 1.0);
  list.columns = 0;
  for (int c = 4; c >= 1 && list.columns == 0; --c)
    if (c * widest + (c - 1) * kListColumnGap <= width) list.columns = c;
  if (list.columns == 0) {
    list.columns = 1;
    const std::string indent = "    ";
    const double inset = WidestWord({indent}, face, list.size);
    std::vector<std::string> lines;
    for (const std::string& text : texts) {
      std::vector<std::string> parts = WrapText(text, width, face, list.size);
      // The first line takes the whole width; the rest are set in and wrapped again to fit.
      std::string rest;
      for (std::size_t k = 1; k < parts.size(); ++k) rest += (k == 1 ? "" : " ") + parts[k];
      lines.push_back(parts.empty() ? std::string() : parts.front());
      for (const std::string& part : WrapText(rest, width - inset, face, list.size)) lines.push_back(indent + part);
    }
    texts = std::move(lines);
    list.column_width = width;
  } else {
    list.column_width = widest;
  }
  const double block = list.columns * list.column_width + (list.columns - 1) * kListColumnGap;
  list.left = std::max(kMargin, (page.width - block) / 2);
  return list;
}

}  // namespace

PageSize SizeOf(Paper paper) {
  if (paper == Paper::Letter) return {8.5 * 72, 11 * 72};
  return {210 * kPointsPerMm, 297 * kPointsPerMm};
}

GridLayout LayoutGrid(int cols, int rows, Paper paper) { return LayoutGrid(cols, rows, SizeOf(paper)); }

GridLayout LayoutGrid(int cols, int rows, const PageSize& page) {
  return LayoutGridOn(cols, rows, page, PageOptions{});
}

TextSizes TextSizesFor(const PageOptions& options) {
  if (options.large_print) return {kLargeTitleSize, kLargeTextSize};
  return {};
}

PageSize PageSizeOf(const PageOptions& options) {
  return options.width > 0 && options.height > 0 ? PageSize{options.width, options.height}
                                                 : SizeOf(options.paper);
}

GridLayout LayoutGrid(int cols, int rows, const PageOptions& options) {
  return LayoutGridOn(cols, rows, PageSizeOf(options), options);
}

double SmallestCell(const PageOptions& options) { return options.large_print ? kLargeCell : kMinCell; }
double LargestCell(const PageOptions& options) { return options.large_print ? kLargeMaxCell : kMaxCell; }

GridLayout LayoutGridOn(int cols, int rows, const PageSize& page, const PageOptions& options) {
  cols = std::max(cols, 1);
  rows = std::max(rows, 1);
  const TextSizes sizes = TextSizesFor(options);
  GridLayout g;
  // The title's line, then the header's: the name line and two lines of instructions.
  g.top = kGridTop + (sizes.title - kTitleSize);
  if (options.header) g.top += 3 * sizes.text * 1.5;
  const double width = page.width - 2 * kMargin;
  const double height = page.height - g.top - kMargin;
  if (options.large_print) {
    // Never below the large print size; a grid too wide for it is refused before drawing.
    g.cell = std::max(kLargeCell, std::min(kLargeMaxCell, height / rows));
  } else {
    const double across = std::min(kMaxCell, width / cols);
    g.cell = std::min(across, height / rows);
    if (g.cell < kMinFitCell) g.cell = std::min(across, kMinFitCell);
  }
  g.rows_per_page = std::max(1, static_cast<int>(std::floor(height / g.cell + 1e-9)));
  g.pages = (rows + g.rows_per_page - 1) / g.rows_per_page;
  g.left = (page.width - cols * g.cell) / 2;
  return g;
}

namespace {

void AddGrid(PagePlan& plan, int rows, PageKind kind, const std::string& title) {
  const GridLayout& grid = kind == PageKind::Key ? plan.key_grid : plan.grid;
  for (int p = 0; p < grid.pages; ++p) {
    PlannedPage page;
    page.kind = kind;
    page.title = p == 0 ? title : ContinuedTitle(plan.language, title);
    page.first_row = p * grid.rows_per_page + 1;
    page.last_row = std::min(rows, (p + 1) * grid.rows_per_page);
    plan.pages.push_back(page);
  }
}

// The word list: below the grid when all of it fits there, else on pages of its own.
// Under the hand-out's list, how many secret words it does not name.
void AddSecretCount(const PuzzleState& st, const PagePlan& plan, PlannedPage& page) {
  const int secrets = static_cast<int>(st.SecretWords.size());
  // A hand-out with no list says nothing of what it does not list, as the printed one.
  if (secrets == 0 || page.words == 0) return;
  const int lines = (page.words + plan.list.columns - 1) / plan.list.columns;
  page.message = {SecretCountLine(plan.language, secrets)};
  page.message_top = page.list_top + lines * plan.list.line;
}

// The hand-out on one sheet: the largest cells within the range for which the grid and
// the list share the page, the list below the grid or, where that gives larger cells,
// beside it. When neither fits at the smallest cells, the grid alone as large as its page
// allows, and the list overleaf.
void FitHandOut(const PuzzleState& st, const PageOptions& options, PagePlan& plan, int cols, int rows) {
  cols = std::max(cols, 1);
  const int words = static_cast<int>(plan.list_texts.size());
  const int count_line = st.SecretWords.empty() || words == 0 ? 0 : 1;
  GridLayout& g = plan.grid;
  ListLayout& list = plan.list;
  const double width = plan.page.width - 2 * kMargin;
  const double height = plan.page.height - kMargin - g.top;
  const double most = LargestCell(options);
  // A grid too wide for the smallest cells takes the width (large print refuses it).
  const double least = std::min(SmallestCell(options), width / cols) - 1e-9;
  const double tiny = 1e-6;  // clear of the floors below

  auto below_at = [&](int columns) {
    const int lines = (words + columns - 1) / columns + count_line;
    return std::min({most, width / cols, (height - kListGap - lines * list.line) / rows - tiny});
  };
  double below = below_at(list.columns);
  // A list that leaves the grid too little room under it takes more columns where they fit.
  for (int k = list.columns + 1; k <= 6 && below < least; ++k) {
    if (k * list.column_width + (k - 1) * kListColumnGap > width) break;
    if (below_at(k) < least) continue;
    below = below_at(k);
    list.columns = k;
    list.left = std::max(kMargin, (plan.page.width - (k * list.column_width + (k - 1) * kListColumnGap)) / 2);
  }

  double beside = 0;
  int beside_columns = 0;
  const int lines_beside = static_cast<int>(std::floor(height / list.line + 1e-9));
  for (int k = 1; k <= 6 && beside_columns == 0 && words > 0; ++k) {
    if ((words + k - 1) / k + count_line > lines_beside) continue;
    const double block = k * list.column_width + (k - 1) * kListColumnGap;
    beside = std::min({most, height / rows, (width - kListGap - block) / cols});
    beside_columns = k;
  }

  auto place = [&](double cell) {
    g.cell = cell;
    g.rows_per_page = std::max(rows, static_cast<int>(std::floor(height / g.cell + 1e-9)));
    g.pages = 1;
  };
  if (below >= least && below >= beside - tiny) {
    place(below);
    g.left = (plan.page.width - cols * g.cell) / 2;
    plan.list_place = ListPlace::Below;
  } else if (beside_columns > 0 && beside >= least) {
    place(beside);
    list.columns = beside_columns;
    const double block =
        cols * g.cell + kListGap + beside_columns * list.column_width + (beside_columns - 1) * kListColumnGap;
    g.left = kMargin + (width - block) / 2;
    list.left = g.left + cols * g.cell + kListGap;
    plan.list_place = ListPlace::Beside;
  } else {
    plan.list_place = ListPlace::Overleaf;  // the grid alone, as laid out
  }
}

void AddList(const PuzzleState& st, PagePlan& plan, const std::string& title, bool large_print) {
  // The secret words are the last of the list, and the hand-out leaves them out.
  const int words = static_cast<int>(plan.list_texts.size());
  const int count_line = st.SecretWords.empty() || words == 0 ? 0 : 1;
  const ListLayout& list = plan.list;
  PlannedPage& last = plan.pages.back();
  if (plan.list_place == ListPlace::Beside) {
    last.first_word = 1;
    last.words = words;
    last.list_top = plan.grid.top;
    AddSecretCount(st, plan, last);
    return;
  }
  const double below = plan.grid.top + (last.last_row - last.first_row + 1) * plan.grid.cell + kListGap;
  const int lines_below = static_cast<int>(std::floor((plan.page.height - kMargin - below) / list.line));
  const int lines_needed = (words + list.columns - 1) / list.columns + count_line;
  if (lines_needed <= lines_below) {
    last.first_word = 1;
    last.words = words;
    last.list_top = below;
    AddSecretCount(st, plan, last);
    return;
  }
  // On pages of its own; a list a little too long for one page is set closer to keep it
  // on one (never in large print, whose size is the least it may have).
  auto lines_at = [&](double line) {
    return std::max(1, static_cast<int>(std::floor((plan.page.height - kMargin - plan.grid.top) / line)));
  };
  const double closest = list.line * kListCloseSize / kListSize;
  if (!large_print && lines_at(list.line) < lines_needed && lines_at(closest) >= lines_needed) {
    const double line = (plan.page.height - kMargin - plan.grid.top) / lines_needed;
    plan.list.size *= line / plan.list.line;
    plan.list.column_width *= line / plan.list.line;
    plan.list.line = line;
    const double block = list.columns * list.column_width + (list.columns - 1) * kListColumnGap;
    plan.list.left = std::max(kMargin, (plan.page.width - block) / 2);
  }
  const int lines = lines_at(list.line);
  for (int first = 1; first <= words; first += lines * list.columns) {
    PlannedPage page;
    page.title = ContinuedTitle(plan.language, title);
    page.first_word = first;
    page.words = std::min(words - first + 1, lines * list.columns);
    page.list_top = plan.grid.top;
    plan.pages.push_back(page);
  }
  // The count goes under the last page's list; a list that fills that page to its foot
  // takes a little of the margin for it.
  if (!plan.pages.empty() && plan.pages.back().words > 0) AddSecretCount(st, plan, plan.pages.back());
}

// The key's grid, and under it its list of words with their clues and the hidden
// message, or on key pages of their own when the grid leaves no room.
void AddKey(const PuzzleState& st, const PageOptions& options, PagePlan& plan, int rows,
            const std::string& title, const PageFonts& fonts) {
  const std::string key_title = KeyTitle(plan.language, title);
  const PageWords& said = PageWordsFor(plan.language);
  AddGrid(plan, rows, PageKind::Key, key_title);
  if (st.HiddenMessage.empty() && st.SecretWords.empty() && plan.key_texts.empty()) return;
  const double size = plan.sizes.text;
  std::vector<std::string> message;
  if (!st.HiddenMessage.empty())
    message = WrapText(Filled(said.hidden_message, "message",
                              HasCodedLetter(st.HiddenMessage) ? st.HiddenMessage  // UTF-8, checked
                                                               : PageText(st.HiddenMessage)),
                       plan.page.width - 2 * kMargin, fonts.text, size);
  // The key lists the secret words apart, as they are outlined apart.
  if (!st.SecretWords.empty()) {
    std::string secret(said.secret_words);
    for (std::size_t k = 0; k < st.SecretWords.size(); ++k)
      secret += (k == 0 ? " " : ", ") + PageText(st, st.SecretWords[k], false);
    for (std::string& line : WrapText(secret, plan.page.width - 2 * kMargin, fonts.text, size))
      message.push_back(std::move(line));
  }
  const ListLayout& list = plan.key_list;
  const int entries = static_cast<int>(plan.key_texts.size());
  const int list_lines = (entries + list.columns - 1) / list.columns;
  // The list, then a line's space, then the message.
  const double list_height = entries == 0 ? 0 : list_lines * list.line + (message.empty() ? 0 : size * 1.25);
  const double needed = list_height + static_cast<double>(message.size()) * size * 1.25;
  PlannedPage& key = plan.pages.back();
  GridLayout& grid = plan.key_grid;
  // A key on one page gives up some of its cells' size for the list and the message, down
  // to the smallest.
  if (grid.pages == 1) {
    const int cols = std::clamp(st.GridCols, 1, kMaxCol);
    const double room = (plan.page.height - kMargin - grid.top - kListGap - needed) / rows - 1e-6;
    const double least = std::min(SmallestCell(options), (plan.page.width - 2 * kMargin) / cols);
    if (room < grid.cell && room >= least) {
      grid.cell = room;
      grid.left = (plan.page.width - cols * grid.cell) / 2;
    }
  }
  auto place = [&](PlannedPage& page, double top, int first, int count) {
    page.first_word = first;
    page.words = count;
    page.list_top = top;
    const int lines = (count + list.columns - 1) / list.columns;
    page.message_top = top + (count == 0 ? 0 : lines * list.line + size * 1.25);
  };
  const double under = grid.top + (key.last_row - key.first_row + 1) * grid.cell + kListGap;
  if (under + needed <= plan.page.height - kMargin) {
    place(key, under, entries == 0 ? 0 : 1, entries);
    key.message = std::move(message);
    if (entries == 0) key.message_top = under;
    return;
  }
  // Pages of their own: as many lines of the list as each takes, the message under the last
  // (a message alone stands where it always has, at the hand-out grid's top).
  const double top = entries == 0 ? plan.grid.top : grid.top;
  const int per_page =
      std::max(1, static_cast<int>(std::floor((plan.page.height - kMargin - top) / list.line + 1e-9))) *
      list.columns;
  int first = 1;
  do {
    PlannedPage page;
    page.kind = PageKind::Key;
    page.title = ContinuedTitle(plan.language, key_title);
    const int count = std::min(per_page, entries - first + 1);
    place(page, top, count > 0 ? first : 0, std::max(count, 0));
    first += std::max(count, 0);
    plan.pages.push_back(page);
  } while (first <= entries);
  PlannedPage& last = plan.pages.back();
  if (last.message_top + static_cast<double>(message.size()) * size * 1.25 > plan.page.height - kMargin) {
    PlannedPage page;
    page.kind = PageKind::Key;
    page.title = ContinuedTitle(plan.language, key_title);
    page.message_top = top;
    page.message = std::move(message);
    plan.pages.push_back(page);
    return;
  }
  last.message = std::move(message);
}

}  // namespace

PagePlan PlanPages(const PuzzleState& st, const PageOptions& options, std::string& error) {
  PagePlan plan;
  const PageFonts& fonts = Fonts();
  if (!fonts.error.empty()) {
    error = fonts.error;
    return plan;
  }
  // Every letter of the puzzle, of its title and of its message must have a glyph before anything is drawn.
  const std::vector<char32_t> given = st.Letters.Given();
  std::u32string letters(given.begin(), given.end());
  for (const std::string& title : {st.PuzzleTitle, options.title, st.HiddenMessage})
    if (const auto points = uni::Decode(title)) letters += *points;
  if (const char32_t missing = MissingGlyph(letters); missing != 0) {
    error = "the page fonts have no glyph for '" + uni::Utf8(std::u32string(1, missing)) + "' (" +
            uni::CodeName(missing) + ")";
    return plan;
  }
  plan.page = PageSizeOf(options);
  plan.language = st.Language;
  plan.sizes = TextSizesFor(options);
  plan.key_style = options.key_style;
  plan.grey = options.grey;
  plan.lowercase = options.lowercase || st.LowerCase == 1;
  plan.list_texts = HandOutList(st, options, plan.lowercase);
  // The key names the words whatever the hand-out lists: with their clues, when they have any.
  if (options.solution) {
    plan.key_texts = KeyList(st, plan.lowercase);
    if (!plan.key_texts.empty())
      plan.key_list = LayoutKeyList(plan.key_texts, plan.page, fonts.text, options.large_print);
  }
  const int rows = std::clamp(st.GridRows, 1, kMaxRow);
  plan.grid = LayoutGrid(st.GridCols, rows, options);
  // The key has no header and no list: its grid alone, as large as its page allows.
  PageOptions key_options = options;
  key_options.header = false;
  plan.key_grid = LayoutGrid(st.GridCols, rows, key_options);
  const double width = plan.page.width - 2 * kMargin;
  if (options.large_print) {
    const int fit = static_cast<int>(std::floor(width / kLargeCell + 1e-9));
    if (st.GridCols > fit) {
      error = "the grid has " + std::to_string(st.GridCols) + " columns, and at large print " +
              std::to_string(fit) + " fit across this paper";
      return plan;
    }
    plan.list = LayoutLargeList(plan.list_texts, plan.page, fonts.text, error);
    if (!error.empty()) return plan;
  } else {
    plan.list = LayoutList(plan.list_texts, plan.page, fonts.text);
  }
  const std::string title = PageTitle(st, options);

  if (options.puzzle) {
    FitHandOut(st, options, plan, st.GridCols, rows);
    AddGrid(plan, rows, PageKind::Puzzle, title);
    if (options.header) {
      // Between the title and the grid of the first page; the key has none.
      PlannedPage& first = plan.pages.front();
      first.header.emplace_back(PageWordsFor(plan.language).name_line);
      const std::string sentence = options.instructions.empty() ? Instructions(st) : options.instructions;
      std::vector<std::string> lines = WrapText(sentence, width, fonts.text, plan.sizes.text);
      // The grid leaves room for two lines; a sentence of more is refused, never cut.
      if (lines.size() > 2) {
        error = "the instructions take " + std::to_string(lines.size()) +
                " lines at this size, and the header has room for 2";
        plan.pages.clear();
        return plan;
      }
      for (std::string& line : lines) first.header.push_back(std::move(line));
      first.header_top = kMargin + plan.sizes.title + 0.5 * plan.sizes.text;
    }
    AddList(st, plan, title, options.large_print);
  }
  if (options.solution) AddKey(st, options, plan, rows, title, fonts);
  const std::vector<PlannedPage> one = plan.pages;
  for (int copy = 2; copy <= options.copies; ++copy)
    plan.pages.insert(plan.pages.end(), one.begin(), one.end());
  return plan;
}

std::string PageText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c < 32 || c > 126) c = '?';
  }
  return out;
}

std::string PageText(const std::string& text, bool lowercase) {
  std::string out = PageText(text);
  if (lowercase) {
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string PageText(const PuzzleState& st, const std::string& text, bool lowercase) {
  std::string out = text;
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return lowercase ? SmallLetters(st.Letters.Decode(out), TurkicLanguage(st.Language))
                   : st.Letters.Decode(out);
}

char32_t SmallLetter(char32_t cp, bool turkic) { return uni::Lower(cp, turkic); }

std::string SmallLetters(const std::string& utf8, bool turkic) {
  const std::optional<std::u32string> points = uni::Decode(utf8);
  if (!points) return utf8;
  return uni::Utf8(uni::LowerText(*points, turkic));
}

std::string PageTitle(const PuzzleState& st, const PageOptions& options) {
  if (!options.title.empty()) return options.title;
  if (!st.PuzzleTitle.empty()) return st.PuzzleTitle;
  return PageText(st, st.PuzzleName, false);
}

}  // namespace gq::render
