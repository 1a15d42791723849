// Drawing a book's pages on one cairo PDF surface that writes as it goes.
#include "render/book_writer.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "lines/placed_words.h"
#include "render/page_draw.h"
#include "render/page_fonts.h"
#include "core/page_texts.h"
#include "render/pdf_boxes.h"
#include "render/source_date.h"

namespace gq::render {
namespace {

constexpr double kBookTitleSize = 28;
constexpr double kBookSubtitleSize = 14;

double Advance(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

// One line at `size` in `face`, made smaller when it is wider than `width`.
void ShowCentred(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text, const Box& box,
                 double baseline) {
  UseFace(cr, face, size);
  const double wide = Advance(cr, text);
  if (wide > box.width) UseFace(cr, face, size * box.width / wide);
  cairo_move_to(cr, box.left + (box.width - std::min(wide, box.width)) / 2, baseline);
  cairo_show_text(cr, text.c_str());
}

// `text` cut to end in "..." where it would run past `width`.
std::string Fitted(cairo_t* cr, std::string text, double width) {
  if (Advance(cr, text) <= width) return text;
  while (!text.empty() && Advance(cr, text + "...") > width) text.pop_back();
  return text + "...";
}

void Heading(cairo_t* cr, const Box& content, const BookSizes& sizes, const std::string& text) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  UseFace(cr, Fonts().title, sizes.heading);
  cairo_move_to(cr, content.left, content.top + sizes.heading);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

std::string PuzzleHeading(int number, const std::string& title, const std::string& language) {
  return BookPuzzleHeading(language, number, title);
}

BookWriter::BookWriter(const BookGeometry& geometry, const BookPages& pages, const BookInfo& info)
    : geometry_(geometry), pages_(pages), info_(info) {}

BookWriter::~BookWriter() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

// Held in memory until the page boxes are set on the finished file.
cairo_status_t BookWriter::Write(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<BookWriter*>(closure);
  self->pdf_.append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::vector<PageBoxes> BookWriter::Boxes() const {
  std::vector<PageBoxes> boxes;
  const PageSize sheet = geometry_.Sheet();
  for (int page = 1; page <= PagesDrawn(); ++page) {
    PageBoxes box;
    // In the file's space, from the bottom left: the bleed runs past the trim on the
    // outside, top and bottom edges, and the sheet is the trim and its bleed.
    const double left = geometry_.TrimLeft(page);
    const double bottom = sheet.height - geometry_.TrimTop() - geometry_.trim.height;
    box.trim = {left, bottom, left + geometry_.trim.width, bottom + geometry_.trim.height};
    box.bleed = {0, 0, sheet.width, sheet.height};
    boxes.push_back(box);
  }
  return boxes;
}

std::string BookWriter::Open(const std::filesystem::path& target) {
  if (!Fonts().error.empty()) return Fonts().error;
  if (const int error = file_.Open(target); error != 0) return std::strerror(error);
  const PageSize sheet = geometry_.Sheet();
  surface_ = cairo_pdf_surface_create_for_stream(Write, this, sheet.width, sheet.height);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, info_.title.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "gridquill 1.0");
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_KEYWORDS, info_.keywords.c_str());
  const std::string date = SourceDate();
  if (!date.empty()) cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
  return {};
}

bool BookWriter::Failed() const {
  return surface_ == nullptr || write_error_ != 0 || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS;
}

cairo_t* BookWriter::BeginPage() {
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  return cr;
}

void BookWriter::EndPage(cairo_t* cr) {
  if (const int number = pages_.Number(page_); number > 0) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    UseFace(cr, Fonts().text, BookSizesFor(geometry_.style).footer);
    const std::string text = std::to_string(number);
    const double outside = geometry_.FooterOutside(page_);
    const double x = BookGeometry::RightHand(page_) ? outside - Advance(cr, text) : outside;
    cairo_move_to(cr, x, geometry_.FooterBaseline());
    cairo_show_text(cr, text.c_str());
  }
  cairo_destroy(cr);
  cairo_surface_show_page(surface_);
  ++page_;
}

void BookWriter::Outline(const std::string& text, int page) {
  const std::string link = "page=" + std::to_string(page);
  cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, text.c_str(), link.c_str(),
                                static_cast<cairo_pdf_outline_flags_t>(0));
}

void BookWriter::TitlePage(const std::string& title, int puzzles) {
  if (Failed()) return;
  cairo_t* cr = BeginPage();
  const Box content = geometry_.Content(page_);
  const double middle = content.top + content.height / 3;
  ShowCentred(cr, Fonts().title, kBookTitleSize, title, content, middle);
  const std::string line = Counted(PageWordsFor(info_.language).book_count, puzzles, info_.language);
  ShowCentred(cr, Fonts().text, kBookSubtitleSize, line, content, middle + 2.5 * kBookSubtitleSize);
  EndPage(cr);
}

void BookWriter::Contents(const std::vector<ContentsLine>& lines) {
  const int per_page = ContentsLinesOnEachPage(
      static_cast<int>(lines.size()), ContentsLinesPerPage(geometry_.Content(page_), geometry_.style));
  const BookSizes sizes = BookSizesFor(geometry_.style);
  for (size_t first = 0; first < lines.size() || first == 0; first += static_cast<size_t>(per_page)) {
    if (Failed()) return;
    cairo_t* cr = BeginPage();
    const Box content = geometry_.Content(page_);
    const std::string contents(PageWordsFor(info_.language).contents);
    if (first == 0) Outline(contents, page_);
    Heading(cr, content, sizes, first == 0 ? contents : ContinuedTitle(info_.language, contents));
    UseFace(cr, Fonts().text, sizes.contents);
    const size_t last = std::min(lines.size(), first + static_cast<size_t>(per_page));
    for (size_t i = first; i < last; ++i) {
      const ContentsLine& line = lines[i];
      const double y = content.top + sizes.heading_height +
                       static_cast<double>(i - first) * sizes.contents_line + sizes.contents;
      const std::string page = std::to_string(line.page);
      const double page_width = Advance(cr, page);
      const std::string text =
          line.number > 0 ? PuzzleHeading(line.number, line.title, info_.language) : line.title;
      cairo_move_to(cr, content.left, y);
      cairo_show_text(cr, Fitted(cr, text, content.width - page_width - 3 * sizes.contents).c_str());
      cairo_move_to(cr, content.left + content.width - page_width, y);
      cairo_show_text(cr, page.c_str());
    }
    EndPage(cr);
    if (lines.empty()) break;
  }
  while (page_ <= pages_.front && !Failed()) EndPage(BeginPage());
}

bool BookWriter::Puzzle(const PuzzleState& st, int number, const std::string& title, int pages) {
  if (Failed()) return true;
  const std::string heading = PuzzleHeading(number, title, info_.language);
  PageOptions options = ContentPage(geometry_.Content(page_), geometry_.style);
  options.title = heading;
  std::string error;
  const PagePlan plan = PlanPages(st, options, error);
  if (!error.empty() || static_cast<int>(plan.pages.size()) != pages) return false;
  Outline(heading, page_);
  for (const PlannedPage& page : plan.pages) {
    if (Failed()) return true;
    cairo_t* cr = BeginPage();
    const Box content = geometry_.Content(page_);
    cairo_save(cr);
    cairo_translate(cr, ContentShiftX(content), ContentShiftY(content));
    DrawPage(cr, st, plan, page, {});
    cairo_restore(cr);
    EndPage(cr);
  }
  return true;
}

void BookWriter::Keys(const std::vector<KeyItem>& keys, int keys_per_page) {
  if (Failed()) return;
  const std::string solutions(PageWordsFor(info_.language).solutions);
  if (page_ == pages_.solutions_first) Outline(solutions, page_);
  cairo_t* cr = BeginPage();
  const Box content = geometry_.Content(page_);
  Heading(cr, content, BookSizesFor(geometry_.style), solutions);
  for (size_t i = 0; i < keys.size(); ++i) {
    const Box slot = KeySlot(content, geometry_.style, keys_per_page, static_cast<int>(i));
    KeyPlan key = PlanKey(*keys[i].puzzle, keys[i].title, slot, geometry_.style);
    // Every key's heading in the one size: a title too long for its slot is cut short.
    UseFace(cr, Fonts().title, key.plan.sizes.title);
    key.page.title = Fitted(cr, key.page.title, slot.width);
    cairo_save(cr);
    cairo_rectangle(cr, slot.left, slot.top, slot.width, slot.height);
    cairo_clip(cr);
    cairo_translate(cr, ContentShiftX(slot), ContentShiftY(slot));
    DrawPage(cr, *keys[i].puzzle, key.plan, key.page, PlacedWords(*keys[i].puzzle));
    cairo_restore(cr);
  }
  EndPage(cr);
}

std::string BookWriter::Finish() {
  if (surface_ == nullptr) return "the book was not begun";
  cairo_surface_finish(surface_);
  const cairo_status_t status = cairo_surface_status(surface_);
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  if (write_error_ != 0) return std::strerror(write_error_);
  if (status != CAIRO_STATUS_SUCCESS) return std::string("cairo: ") + cairo_status_to_string(status);
  std::string error;
  const std::string boxed = WithPageBoxes(pdf_, Boxes(), error);
  pdf_.clear();
  if (!error.empty()) return error;
  if (const int failed = file_.Write(boxed); failed != 0) return std::strerror(failed);
  if (const int failed = file_.Commit(); failed != 0) return std::strerror(failed);
  return {};
}

}  // namespace gq::render
