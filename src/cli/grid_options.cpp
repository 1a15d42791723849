// The grid options: values checked here, the shape's file read through the disk adapter.
#include "cli/grid_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_app.h"
#include "core/app.h"
#include "core/input_limit.h"
#include "files/disk.h"
#include "generator/shapes.h"
#include "render/png_mask.h"

namespace gq::cli {

namespace {

// The number must fill the whole text: "12a" fails because from_chars stops before the end, and a
// number too large for an int fails with an error. A leading minus is accepted, so the callers
// check the range themselves.
bool WholeNumber(std::string_view text, int& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  return !text.empty() && error == std::errc() && end == last;
}

std::string SizeProblem(const std::string& value) {
  return "option '--size' needs COLSxROWS (1 to 26 columns, 1 to 99 rows) or auto, not '" + value + "'";
}

}  // namespace

// size_given is set for auto as well as for a fixed size. SettleGrid reads it to decide whether a
// text mask may bring its own size.
std::string TakeSize(const std::string& value, GridOptions& options) {
  options.size_given = true;
  if (value == "auto") {
    options.request.size = GridRequest::Size::kAuto;
    return {};
  }
  const std::size_t x = value.find_first_of("xX");
  int cols = 0, rows = 0;
  // The npos test has to come first, since x + 1 would otherwise wrap round to 0. For "12x15" x is
  // 2, which gives 12 columns and 15 rows; "12x15x3" fails because "15x3" is not a whole number.
  if (x == std::string::npos || !WholeNumber(std::string_view(value).substr(0, x), cols) ||
      !WholeNumber(std::string_view(value).substr(x + 1), rows) || value[0] == '+' || value[x + 1] == '+')
    return SizeProblem(value);
  // The form is right by now, so a value such as 30x5 or -3x5 is told which bound it breaks.
  if (cols < 1 || cols > 26)
    return "option '--size': a grid has 1 to 26 columns, not " + std::to_string(cols);
  if (rows < 1 || rows > 99) return "option '--size': a grid has 1 to 99 rows, not " + std::to_string(rows);
  options.request.size = GridRequest::Size::kFixed;
  options.request.cols = cols;
  options.request.rows = rows;
  return {};
}

// The value is only stored here. Whether it names a drawn shape or a file is settled by SettleGrid
// once the options are all read, since --size may still follow.
std::string TakeShape(const std::string& value, GridOptions& options) {
  if (value.empty())
    return std::string("option '--shape' needs a shape (") + DrawnShapeNames() + ") or a mask file";
  options.shape = value;
  return {};
}

// The value is counted in whole hundredths, so that the bounds are compared exactly. "1.5" gives
// whole 1 and hundredths 5, which becomes 50, so 150 in all and an effort of 1.5; "0.05" gives 5.
// "100.01" comes to 10001 and is refused, as are "1." and ".5", which lack digits on one side of
// the point.
std::string TakeEffort(const std::string& value, GridOptions& options) {
  // A decimal number read by hand, so that no locale decides what the point means.
  const std::size_t point = value.find('.');
  int whole = 0, hundredths = 0;
  const std::string_view text(value);
  const std::string_view fraction = point == std::string::npos ? std::string_view() : text.substr(point + 1);
  bool ok = WholeNumber(text.substr(0, point), whole) && value[0] != '+' && value[0] != '-' &&
            fraction.size() <= 2 && (fraction.empty() || WholeNumber(fraction, hundredths)) &&
            (point == std::string::npos || !fraction.empty());
  // One digit after the point means tenths; without this step "1.5" would be read as 1.05.
  if (ok && fraction.size() == 1) hundredths *= 10;
  const int in_hundredths = ok ? whole * 100 + hundredths : 0;
  if (!ok || whole > 100 || in_hundredths < 1 || in_hundredths > 10000)
    return "option '--effort' needs a number from 0.01 to 100 (1 is the usual search), not '" + value + "'";
  options.request.effort = in_hundredths / 100.0;
  return {};
}

// 0 is refused because the request uses it for "no pick". A number outside the range has already
// been stored in pick when the error is returned, so the caller must stop on an error.
std::string TakePick(const std::string& value, int& pick) {
  if (!WholeNumber(value, pick) || value[0] == '+' || pick < 1 || pick > 201)
    return "option '--pick' needs a number of words from 1 to 201, not '" + value + "'";
  return {};
}

// In a make run this is called twice: for the options before the command, then for make's own.
// With no shape in options.shape the request passes through unchanged, so a shape settled by the
// first call survives the second.
ShapeOutcome SettleGrid(const Io& io, GridOptions& options) {
  GridRequest& request = options.request;
  if (!options.shape.empty()) {
    // A drawn shape's name wins over a file of the same name; the disk is not touched for it.
    if (IsDrawnShape(options.shape)) {
      request.shape = options.shape;
    } else {
      const std::filesystem::path path = std::filesystem::path(options.shape).is_absolute()
                                             ? std::filesystem::path(options.shape)
                                             : io.work_dir / options.shape;
      std::string bytes;
      Disk disk;
      const DiskStatus status =
          disk.Read(path.parent_path(), path.filename().string(), kMaxInputBytes, bytes);
      // A missing file counts as a usage error, since the value may be a misspelt shape name. The
      // failures below concern a file that was meant, so they are refusals.
      if (status == DiskStatus::NotFound)
        return {ShapeFault::kUsage, std::string("option '--shape' needs a shape (") + DrawnShapeNames() +
                                        ") or a mask file, and there is no file '" + options.shape + "'"};
      if (status == DiskStatus::TooLarge)
        return {ShapeFault::kRefused, options.shape + ": " + TooLargeFor("a shape")};
      if (status != DiskStatus::Ok) return {ShapeFault::kRefused, options.shape + ": " + ReadProblem(status)};
      std::string problem;
      std::optional<GridMask> mask;
      // Either the bytes or the ending makes it a picture, so a file named .png without PNG
      // content gets the PNG reader's complaint and not the text reader's.
      const bool picture =
          render::LooksLikePng(bytes) || options.shape.ends_with(".png") || options.shape.ends_with(".PNG");
      mask = picture ? render::ReadPngMask(bytes, problem) : ReadTextMask(bytes, problem);
      if (!mask) return {ShapeFault::kRefused, options.shape + ": " + problem};
      request.shape = "mask";
      request.mask = std::move(*mask);
      // A text mask is a grid already: its own size unless one is asked for.
      if (!options.size_given && !picture) {
        request.size = GridRequest::Size::kFixed;
        request.cols = request.mask.cols;
        request.rows = request.mask.rows;
      }
    }
    // This must follow the text mask's own size above, which would otherwise be lost to auto. A
    // fixed size stays as it is.
    if (request.size == GridRequest::Size::kGrown) request.size = GridRequest::Size::kAuto;
  }
  return {};
}

// Words are numbered from 1 and WordCount is one more than their number; the last keep words are
// the secret ones. With WordCount 13 and keep 2, n is 10 and words 11 and 12 are secret.
void PickWords(App& app, int pick, int keep) {
  PuzzleState& st = app.st;
  const int n = st.WordCount - 1 - keep;
  // Nothing is drawn when the whole list is wanted, so the random sequence is left where it was.
  if (pick >= n) return;
  // Each word in turn is kept with the chance that leaves the right number to draw.
  std::vector<int> kept;
  // With 4 of 10 words wanted, the first is kept on a draw of at most 4 out of 10; if it is kept,
  // the next needs at most 3 out of 9. Once left equals needed, the remaining words are all kept,
  // so the loop ends with exactly pick words, still in list order.
  int needed = pick;
  for (int i = 1; i <= n && needed > 0; ++i) {
    const int left = n - i + 1;
    if (RandomUpTo(app, left) <= needed) {
      kept.push_back(i);
      --needed;
    }
  }
  for (int i = n + 1; i <= n + keep; ++i) kept.push_back(i);
  // Moving the words down in place works because kept is in ascending order: the source index is
  // at least k + 1, so no word is overwritten before it has been copied. Both lists must move
  // together to stay matched.
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const auto from = static_cast<std::size_t>(kept[k]);
    st.WordList[k + 1] = st.WordList[from];
    st.GridWords[k + 1] = st.GridWords[from];
  }
  // The slots past the new end still hold words that were dropped or moved down, so they are
  // emptied.
  for (std::size_t k = kept.size() + 1; k <= static_cast<std::size_t>(n + keep); ++k) {
    st.WordList[k].clear();
    st.GridWords[k].clear();
  }
  // The count stays one above the number of words: 4 picked and 2 secret give 7.
  st.WordCount = pick + keep + 1;
}

}  // namespace gq::cli
