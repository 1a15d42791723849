// The grid options of make and the full-screen program: --size, --shape, --effort, and
// --pick, which makes the puzzle of a few words of the list drawn by the seed.
#pragma once

#include <string>

#include "core/grid_mask.h"
#include "core/pick_words.h"

namespace gq {
struct App;
}

namespace gq::cli {

struct Io;

// The grid options as given, before the shape's file is read.
struct GridOptions {
  GridRequest request;
  std::string shape;  // the --shape value as given; empty for none
  bool size_given = false;
};

// Each gives the usage error's first line for a bad value, or empty (and stores it).
std::string TakeSize(const std::string& value, GridOptions& options);
std::string TakeShape(const std::string& value, GridOptions& options);
std::string TakeEffort(const std::string& value, GridOptions& options);
std::string TakePick(const std::string& value, int& pick);

enum class ShapeFault { kNone, kUsage, kRefused };
struct ShapeOutcome {
  ShapeFault fault = ShapeFault::kNone;
  std::string message;  // the stderr line's text, without "gridquill: "
};

// Settles the request: a shape name or the cells of a mask file (text or PNG, from the
// working directory when relative), and the size a shape takes when none was given (a text
// mask its own, anything else the smallest that takes the words).
ShapeOutcome SettleGrid(const Io& io, GridOptions& options);

}  // namespace gq::cli
