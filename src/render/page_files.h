// The puzzle's pages as PDF, SVG or PNG: rendered into memory, or written to files safely.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "render/page_layout.h"

namespace gq {

struct PuzzleState;

enum class PageFormat { Pdf, Svg, Png };

// The format a file name asks for by its extension (.pdf, .svg, .png in any case).
std::optional<PageFormat> PageFormatForPath(const std::filesystem::path& path);

struct RenderedPages {
  std::vector<std::string> files;  // a PDF is one file; SVG and PNG give one file a page
  std::string error;               // empty when the pages were made
};

// Draws the puzzle pages (and the answer key when options.solution) from the puzzle
// state. A PDF carries the pages' title (the puzzle name unless given) and "gridquill 1.0" as its creator;
// with SOURCE_DATE_EPOCH set its creation date is that time, so the same puzzle gives the
// same bytes. PNG pages are 150 dots an inch.
RenderedPages RenderPages(const PuzzleState& st, const PageOptions& options, PageFormat format);

// The files `count` pages go to: the path itself for a PDF, X-1.png, X-2.png ... beside
// it for SVG and PNG.
std::vector<std::filesystem::path> PageFilePaths(const std::filesystem::path& path, PageFormat format,
                                                 int count);

enum class PageWriteStatus {
  Ok,
  DiskFull,  // no space left (or the quota is used up)
  Failed,    // anything else: no such directory, no permission, read-only, a directory in the way
};

struct PageWriteOutcome {
  PageWriteStatus status = PageWriteStatus::Ok;
  std::string message;                         // what went wrong and where, when not Ok
  std::vector<std::filesystem::path> written;  // the files made, when Ok
  std::vector<std::filesystem::path> removed;  // numbered pages of an earlier, longer run taken away
};

// Renders the pages in the format of the path's extension and writes each file to a
// temporary file beside it, flushed to the disk, then renamed over the target: a reader
// never sees half a page. A name that is a link writes the file it leads to. A new file
// gets the mode the umask allows, a replaced one keeps its mode. Numbered pages of an
// earlier run that are not pages of this one are removed. When a page cannot be
// written no file of this call is left behind and nothing old is touched.
// `before_rename`, when given, is called with each page's name just before its
// temporary file takes that name (a test stops the process there).
PageWriteOutcome WritePages(const PuzzleState& st, const PageOptions& options,
                            const std::filesystem::path& path,
                            const std::function<void(const std::filesystem::path&)>& before_rename = {});

// Where a drawn output's answer key goes: with the puzzle in one set of pages (as
// `options.solution` says), apart in a set of its own, not at all, or alone.
enum class KeyPages { With, Apart, None, Only };

// The key's own pages beside X.pdf: X-key.pdf (X-key-1.png ... for SVG and PNG).
std::filesystem::path KeyPath(const std::filesystem::path& path);

// Writes the drawn output at `path` in `format` as `key` says, in the same safe way: With
// draws `options` as they are; None the hand-out alone; Only the key alone at `path`;
// Apart the hand-out at `path` and the key at KeyPath(path). All the files of the call
// are written, or none.
PageWriteOutcome WritePages(const PuzzleState& st, const PageOptions& options, KeyPages key,
                            const std::filesystem::path& path, PageFormat format,
                            const std::function<void(const std::filesystem::path&)>& before_rename = {});

}  // namespace gq
