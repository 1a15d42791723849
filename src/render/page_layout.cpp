// Sizing the grid to the paper and cutting the grid and the word list into pages.
#include "render/page_layout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "render/page_fonts.h"

namespace gq::render {
namespace {

// Widest word of the list at `size`, measured with the list's face, hinting off so that
// every surface gets the same measures.
double WidestWord(const PuzzleState& st, cairo_font_face_t* face, double size) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  UseFace(cr, face, size);
  double widest = 0;
  for (int i = 1; i <= std::clamp(st.WordCount, 0, kMaxWords); ++i) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, PageText(st, st.WordList[static_cast<size_t>(i)]).c_str(), &e);
    widest = std::max(widest, e.x_advance);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return widest;
}

// Two to four columns at the list's size, as many as the widest word allows; a list of
// very long words is set smaller, and in one column only when even the smallest size
// does not give two.
ListLayout LayoutList(const PuzzleState& st, const PageSize& page, cairo_font_face_t* face) {
  const double width = page.width - 2 * kMargin;
  const double widest = std::max(WidestWord(st, face, kListSize), 1.0);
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

// `text` cut at blanks into lines no wider than `width` at the list's size (a run of
// characters with no blank that is wider still is cut where it must be).
std::vector<std::string> WrapText(const std::string& text, double width, cairo_font_face_t* face) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  UseFace(cr, face, kListSize);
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

}  // namespace

PageSize SizeOf(Paper paper) {
  if (paper == Paper::Letter) return {8.5 * 72, 11 * 72};
  return {210 * kPointsPerMm, 297 * kPointsPerMm};
}

GridLayout LayoutGrid(int cols, int rows, Paper paper) {
  const PageSize page = SizeOf(paper);
  cols = std::max(cols, 1);
  rows = std::max(rows, 1);
  const double width = page.width - 2 * kMargin;
  const double height = page.height - kGridTop - kMargin;
  GridLayout g;
  const double across = std::min(kMaxCell, width / cols);
  g.cell = std::min(across, height / rows);
  if (g.cell < kMinFitCell) g.cell = std::min(across, kMinFitCell);
  g.rows_per_page = std::max(1, static_cast<int>(std::floor(height / g.cell + 1e-9)));
  g.pages = (rows + g.rows_per_page - 1) / g.rows_per_page;
  g.left = (page.width - cols * g.cell) / 2;
  return g;
}

PagePlan PlanPages(const PuzzleState& st, const PageOptions& options, std::string& error) {
  PagePlan plan;
  const PageFonts& fonts = Fonts();
  if (!fonts.error.empty()) {
    error = fonts.error;
    return plan;
  }
  plan.page = SizeOf(options.paper);
  const int rows = std::clamp(st.GridRows, 1, kMaxRow);
  plan.grid = LayoutGrid(st.GridCols, rows, options.paper);
  plan.list = LayoutList(st, plan.page, fonts.text);
  const std::string name = PageText(st, st.PuzzleName);
  auto continued = [](const std::string& title) {
    return title.empty() ? std::string("(continued)") : title + " (continued)";
  };

  auto add_grid = [&](PageKind kind, const std::string& title) {
    for (int p = 0; p < plan.grid.pages; ++p) {
      PlannedPage page;
      page.kind = kind;
      page.title = p == 0 ? title : continued(title);
      page.first_row = p * plan.grid.rows_per_page + 1;
      page.last_row = std::min(rows, (p + 1) * plan.grid.rows_per_page);
      plan.pages.push_back(page);
    }
  };
  add_grid(PageKind::Puzzle, name);

  // The word list: below the grid when all of it fits there, else on pages of its own.
  const int words = std::clamp(st.WordCount, 0, kMaxWords);
  const ListLayout& list = plan.list;
  PlannedPage& last = plan.pages.back();
  const double below = plan.grid.top + (last.last_row - last.first_row + 1) * plan.grid.cell + kListGap;
  const int lines_below = static_cast<int>(std::floor((plan.page.height - kMargin - below) / list.line));
  const int lines_needed = (words + list.columns - 1) / list.columns;
  if (lines_needed <= lines_below) {
    last.first_word = 1;
    last.words = words;
    last.list_top = below;
  } else {
    // On pages of its own; a list a little too long for one page is set closer to keep it on one.
    auto lines_at = [&](double line) {
      return std::max(1, static_cast<int>(std::floor((plan.page.height - kMargin - plan.grid.top) / line)));
    };
    const double closest = list.line * kListCloseSize / kListSize;
    if (lines_at(list.line) < lines_needed && lines_at(closest) >= lines_needed) {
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
      page.title = continued(name);
      page.first_word = first;
      page.words = std::min(words - first + 1, lines * list.columns);
      page.list_top = plan.grid.top;
      plan.pages.push_back(page);
    }
  }

  if (options.solution) {
    add_grid(PageKind::Key, "SOLUTION: " + name);
    if (!st.HiddenMessage.empty()) {
      // Under the key's grid, or on a key page of its own when the grid leaves no room.
      std::vector<std::string> message = WrapText("Hidden message: " + PageText(st, st.HiddenMessage),
                                                  plan.page.width - 2 * kMargin, fonts.text);
      const double needed = static_cast<double>(message.size()) * kListSize * 1.25;
      PlannedPage& key = plan.pages.back();
      const double under = plan.grid.top + (key.last_row - key.first_row + 1) * plan.grid.cell + kListGap;
      if (under + needed <= plan.page.height - kMargin) {
        key.message = std::move(message);
        key.message_top = under;
      } else {
        PlannedPage page;
        page.kind = PageKind::Key;
        page.title = continued("SOLUTION: " + name);
        page.message = std::move(message);
        page.message_top = plan.grid.top;
        plan.pages.push_back(page);
      }
    }
  }
  const std::vector<PlannedPage> one = plan.pages;
  for (int copy = 2; copy <= options.copies; ++copy)
    plan.pages.insert(plan.pages.end(), one.begin(), one.end());
  return plan;
}

std::string PageText(const PuzzleState& st, const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return st.Letters.Decode(out);
}

}  // namespace gq::render
