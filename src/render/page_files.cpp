// Rendering the planned pages on cairo's PDF, SVG and image surfaces, and writing the files.
#include "render/page_files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/state.h"
#include "render/page_draw.h"
#include "render/placed_words.h"
#include "render/source_date.h"
#include "render/temp_page_file.h"

namespace gq {
namespace {

constexpr double kPngDotsPerInch = 150;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string SurfaceError(cairo_surface_t* surface) {
  const cairo_status_t status = cairo_surface_status(surface);
  return status == CAIRO_STATUS_SUCCESS ? "" : std::string("cairo: ") + cairo_status_to_string(status);
}

std::string DrawOn(cairo_surface_t* surface, const PuzzleState& st, const render::PagePlan& plan,
                   const render::PlannedPage& page, const std::vector<PlacedWord>& words, double scale) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  render::DrawPage(cr, st, plan, page, words);
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  return status == CAIRO_STATUS_SUCCESS ? "" : std::string("cairo: ") + cairo_status_to_string(status);
}

std::string RenderPdf(const PuzzleState& st, const render::PagePlan& plan,
                      const std::vector<PlacedWord>& words, std::string& bytes) {
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(Append, &bytes, plan.page.width, plan.page.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, render::PageText(st.PuzzleName).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "gridquill 1.0");
  const std::string date = render::SourceDate();
  if (!date.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
  std::string error;
  for (const render::PlannedPage& page : plan.pages) {
    error = DrawOn(surface, st, plan, page, words, 1);
    if (!error.empty()) break;
    cairo_surface_show_page(surface);
  }
  cairo_surface_finish(surface);
  if (error.empty()) error = SurfaceError(surface);
  cairo_surface_destroy(surface);
  return error;
}

std::string RenderSvg(const PuzzleState& st, const render::PagePlan& plan, const render::PlannedPage& page,
                      const std::vector<PlacedWord>& words, std::string& bytes) {
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(Append, &bytes, plan.page.width, plan.page.height);
  std::string error = DrawOn(surface, st, plan, page, words, 1);
  cairo_surface_finish(surface);
  if (error.empty()) error = SurfaceError(surface);
  cairo_surface_destroy(surface);
  return error;
}

std::string RenderPng(const PuzzleState& st, const render::PagePlan& plan, const render::PlannedPage& page,
                      const std::vector<PlacedWord>& words, std::string& bytes) {
  const double scale = kPngDotsPerInch / 72;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(plan.page.width * scale)),
                                 static_cast<int>(std::lround(plan.page.height * scale)));
  std::string error = DrawOn(surface, st, plan, page, words, scale);
  if (error.empty()) {
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, Append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) error = std::string("cairo: ") + cairo_status_to_string(status);
  }
  cairo_surface_destroy(surface);
  return error;
}

// A file's bytes written to a new temporary file in the target's directory and flushed.
struct TempFile {
  std::filesystem::path temp;
  std::filesystem::path target;
};

std::string Reason(const std::filesystem::path& where, int error) {
  return "cannot write " + where.string() + ": " + std::strerror(error);
}

int WriteTemp(const std::filesystem::path& target, const std::string& bytes, TempFile& out) {
  render::TempPageFile file;
  int error = file.Open(target);
  if (!file.TempPath().empty()) out = {file.TempPath(), target};
  if (error == 0) error = file.Write(bytes);
  if (error == 0) error = file.Finish();
  if (error == 0) file.Keep();  // renamed with the other files of the call
  return error;
}

}  // namespace

std::optional<PageFormat> PageFormatForPath(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".pdf") return PageFormat::Pdf;
  if (ext == ".svg") return PageFormat::Svg;
  if (ext == ".png") return PageFormat::Png;
  return std::nullopt;
}

RenderedPages RenderPages(const PuzzleState& st, const PageOptions& options, PageFormat format) {
  RenderedPages out;
  const render::PagePlan plan = render::PlanPages(st, options, out.error);
  if (!out.error.empty()) return out;
  const std::vector<PlacedWord> words = options.solution ? PlacedWords(st) : std::vector<PlacedWord>{};
  if (format == PageFormat::Pdf) {
    out.files.emplace_back();
    out.error = RenderPdf(st, plan, words, out.files.back());
  } else {
    for (const render::PlannedPage& page : plan.pages) {
      out.files.emplace_back();
      out.error = format == PageFormat::Svg ? RenderSvg(st, plan, page, words, out.files.back())
                                            : RenderPng(st, plan, page, words, out.files.back());
      if (!out.error.empty()) break;
    }
  }
  if (!out.error.empty()) out.files.clear();
  return out;
}

std::vector<std::filesystem::path> PageFilePaths(const std::filesystem::path& path, PageFormat format,
                                                 int count) {
  if (format == PageFormat::Pdf) return {path};
  std::vector<std::filesystem::path> paths;
  const std::string stem = path.stem().string();
  const std::string ext = path.extension().string();
  for (int i = 1; i <= count; ++i)
    paths.push_back(path.parent_path() / (stem + "-" + std::to_string(i) + ext));
  return paths;
}

PageWriteOutcome WritePages(const PuzzleState& st, const PageOptions& options,
                            const std::filesystem::path& path) {
  PageWriteOutcome out;
  auto fail = [&](PageWriteStatus status, std::string message) {
    out.status = status;
    out.message = std::move(message);
    out.written.clear();
    return out;
  };
  const std::optional<PageFormat> format = PageFormatForPath(path);
  if (!format)
    return fail(PageWriteStatus::Failed, path.string() + ": the name must end in .pdf, .svg or .png");
  RenderedPages pages = RenderPages(st, options, *format);
  if (!pages.error.empty())
    return fail(PageWriteStatus::Failed, "cannot draw " + path.string() + ": " + pages.error);
  const std::vector<std::filesystem::path> targets =
      PageFilePaths(path, *format, static_cast<int>(pages.files.size()));

  std::vector<TempFile> temps;
  auto remove_temps = [&] {
    for (const TempFile& t : temps) unlink(t.temp.c_str());
  };
  for (size_t i = 0; i < targets.size(); ++i) {
    std::error_code ec;
    if (std::filesystem::is_directory(targets[i], ec)) {
      remove_temps();
      return fail(PageWriteStatus::Failed, "cannot write " + targets[i].string() + ": it is a directory");
    }
    TempFile temp;
    const int error = WriteTemp(targets[i], pages.files[i], temp);
    if (!temp.temp.empty()) temps.push_back(temp);
    if (error != 0) {
      remove_temps();
      const bool full = error == ENOSPC || error == EDQUOT;
      return fail(full ? PageWriteStatus::DiskFull : PageWriteStatus::Failed, Reason(targets[i], error));
    }
  }
  for (size_t i = 0; i < temps.size(); ++i) {
    if (rename(temps[i].temp.c_str(), temps[i].target.c_str()) != 0) {
      const int error = errno;
      for (size_t k = i; k < temps.size(); ++k) unlink(temps[k].temp.c_str());
      for (size_t k = 0; k < i; ++k) unlink(temps[k].target.c_str());
      return fail(PageWriteStatus::Failed, Reason(temps[i].target, error));
    }
    out.written.push_back(temps[i].target);
  }
  render::SyncDirectoryOf(path);
  return out;
}

}  // namespace gq
