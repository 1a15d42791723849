// Rendering the planned pages on cairo's PDF, SVG and image surfaces, and writing the files.
#include "render/page_files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/output_file.h"
#include "core/state.h"
#include "render/page_draw.h"
#include "lines/placed_words.h"
#include "render/source_date.h"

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
                      const std::vector<PlacedWord>& words, const std::string& title, std::string& bytes) {
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(Append, &bytes, plan.page.width, plan.page.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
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

std::string Reason(const std::filesystem::path& where, int error) {
  return "cannot write " + where.string() + ": " + std::strerror(error);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The page number of `name` when it is one of the numbered pages STEM-N.EXT, else 0.
int PageNumberOf(const std::string& name, const std::string& stem, const std::string& ext) {
  const std::string head = stem + "-";
  if (name.size() <= head.size() + ext.size() || !name.starts_with(head) || !name.ends_with(ext)) return 0;
  const std::string digits = name.substr(head.size(), name.size() - head.size() - ext.size());
  if (digits.size() > 9 || digits.front() == '0') return 0;
  for (const char c : digits)
    if (c < '0' || c > '9') return 0;
  return std::stoi(digits);
}

// The numbered pages of `path`'s pattern already in its folder, highest first.
std::vector<std::pair<int, std::filesystem::path>> NumberedPages(const std::filesystem::path& path) {
  std::vector<std::pair<int, std::filesystem::path>> pages;
  const std::filesystem::path dir = FolderOf(path);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const int number =
        PageNumberOf(it->path().filename().string(), path.stem().string(), path.extension().string());
    if (number > 0 && !it->is_directory(ec)) pages.emplace_back(number, dir / it->path().filename());
  }
  std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  return pages;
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
    out.error = RenderPdf(st, plan, words, render::PageTitle(st, options), out.files.back());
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

namespace {

// One set of drawn pages and the name it goes to (X.pdf, or X.png for X-1.png ...).
struct PageSet {
  std::filesystem::path path;
  std::vector<std::string> files;
};

// Writes every page of every set to a temporary file beside the file its name leads to
// (links followed), flushed to the disk, then renames them all over their names: all of
// them are written, or on a failure before the renames none of them, and nothing old is
// touched.
PageWriteOutcome WriteSets(const std::vector<PageSet>& sets, PageFormat format,
                           const std::function<void(const std::filesystem::path&)>& before_rename) {
  PageWriteOutcome out;
  auto fail = [&](PageWriteStatus status, std::string message) {
    out.status = status;
    out.message = std::move(message);
    out.written.clear();
    out.removed.clear();
    return out;
  };
  std::vector<std::filesystem::path> targets;
  std::vector<const std::string*> bytes;
  for (const PageSet& set : sets) {
    const std::vector<std::filesystem::path> paths =
        PageFilePaths(set.path, format, static_cast<int>(set.files.size()));
    for (size_t i = 0; i < paths.size(); ++i) {
      targets.push_back(paths[i]);
      bytes.push_back(&set.files[i]);
    }
  }

  // Every page goes to the file its name leads to, links followed.
  std::vector<std::filesystem::path> real;
  for (const std::filesystem::path& target : targets) {
    int loop = 0;
    real.push_back(FollowLinks(target, loop));
    if (loop != 0)
      return fail(PageWriteStatus::Failed, "cannot write " + target.string() + ": it is a loop of symbolic links");
  }
  // A device or a pipe (-o /dev/null, a named pipe) is written as it stands, after every
  // other page is safely made, and no temporary goes into its folder.
  std::vector<bool> in_place;
  for (const std::filesystem::path& target : real) {
    in_place.push_back(WrittenInPlace(target));
    if (!in_place.back()) RemoveStaleTemps(FolderOf(target));
  }

  std::vector<std::filesystem::path> temps;
  auto remove_temps = [&] {
    for (const std::filesystem::path& t : temps)
      if (!t.empty()) unlink(t.c_str());
  };
  for (size_t i = 0; i < targets.size(); ++i) {
    std::error_code ec;
    if (std::filesystem::is_directory(real[i], ec)) {
      remove_temps();
      return fail(PageWriteStatus::Failed, "cannot write " + targets[i].string() + ": it is a directory");
    }
    std::filesystem::path temp;
    if (in_place[i]) {
      temps.push_back(temp);
      continue;
    }
    const int fd = CreateTempFor(real[i], temp);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
      temps.push_back(temp);
      error = WriteSyncClose(fd, *bytes[i]);
    }
    if (error != 0) {
      remove_temps();
      const bool full = error == ENOSPC || error == EDQUOT;
      return fail(full ? PageWriteStatus::DiskFull : PageWriteStatus::Failed, Reason(targets[i], error));
    }
  }

  // Numbered pages of an earlier run go before the new ones take their names,
  // highest first: a kill at any moment leaves the first pages of one run only,
  // never new pages beside old ones. Page 1 is simply replaced, and a page
  // name that is a link keeps its link (its target is replaced instead).
  if (format != PageFormat::Pdf) {
    for (const PageSet& set : sets) {
      for (const auto& [number, old] : NumberedPages(set.path)) {
        if (number == 1 || std::filesystem::is_symlink(old)) continue;
        if (unlink(old.c_str()) == 0 && number > static_cast<int>(set.files.size()))
          out.removed.push_back(old);
      }
    }
  }
  for (size_t i = 0; i < temps.size(); ++i) {
    if (before_rename) before_rename(targets[i]);
    int error = 0;
    if (in_place[i]) {
      const int fd = OpenInPlace(real[i]);
      error = fd < 0 ? errno : WriteInPlaceClose(fd, *bytes[i]);
    } else if (rename(temps[i].c_str(), real[i].c_str()) != 0) {
      error = errno;
    }
    if (error != 0) {
      for (size_t k = i; k < temps.size(); ++k)
        if (!temps[k].empty()) unlink(temps[k].c_str());
      const bool full = error == ENOSPC || error == EDQUOT;
      return fail(full ? PageWriteStatus::DiskFull : PageWriteStatus::Failed, Reason(targets[i], error));
    }
    out.written.push_back(targets[i]);
  }
  std::vector<std::filesystem::path> folders;
  for (size_t i = 0; i < real.size(); ++i) {
    const std::filesystem::path& target = real[i];
    if (in_place[i] || std::find(folders.begin(), folders.end(), FolderOf(target)) != folders.end()) continue;
    folders.push_back(FolderOf(target));
    SyncFolder(folders.back());
    NoteFolderWritten(folders.back());
  }
  return out;
}

// The rendered pages of `options` as a set for `path`; false (and `out` set) when they
// cannot be drawn.
bool AddPageSet(const PuzzleState& st, const PageOptions& options, const std::filesystem::path& path,
                PageFormat format, std::vector<PageSet>& sets, PageWriteOutcome& out) {
  RenderedPages pages = RenderPages(st, options, format);
  if (!pages.error.empty()) {
    out.status = PageWriteStatus::Failed;
    out.message = "cannot draw " + path.string() + ": " + pages.error;
    return false;
  }
  sets.push_back({path, std::move(pages.files)});
  return true;
}

}  // namespace

PageWriteOutcome WritePages(const PuzzleState& st, const PageOptions& options,
                            const std::filesystem::path& path,
                            const std::function<void(const std::filesystem::path&)>& before_rename) {
  const std::optional<PageFormat> format = PageFormatForPath(path);
  if (!format) {
    PageWriteOutcome out;
    out.status = PageWriteStatus::Failed;
    out.message = path.string() + ": the name must end in .pdf, .svg or .png";
    return out;
  }
  return WritePages(st, options, KeyPages::With, path, *format, before_rename);
}

std::filesystem::path KeyPath(const std::filesystem::path& path) {
  return path.parent_path() / (path.stem().string() + "-key" + path.extension().string());
}

PageWriteOutcome WritePages(const PuzzleState& st, const PageOptions& options, KeyPages key,
                            const std::filesystem::path& path, PageFormat format,
                            const std::function<void(const std::filesystem::path&)>& before_rename) {
  PageWriteOutcome out;
  std::vector<PageSet> sets;
  PageOptions hand_out = options;
  hand_out.solution = false;
  PageOptions answers = options;
  answers.puzzle = false;
  answers.solution = true;
  switch (key) {
    case KeyPages::With:
      if (!AddPageSet(st, options, path, format, sets, out)) return out;
      break;
    case KeyPages::None:
      if (!AddPageSet(st, hand_out, path, format, sets, out)) return out;
      break;
    case KeyPages::Only:
      if (!AddPageSet(st, answers, path, format, sets, out)) return out;
      break;
    case KeyPages::Apart:
      if (!AddPageSet(st, hand_out, path, format, sets, out)) return out;
      if (!AddPageSet(st, answers, KeyPath(path), format, sets, out)) return out;
      break;
  }
  return WriteSets(sets, format, before_rename);
}

}  // namespace gq
