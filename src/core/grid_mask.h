// The cells of a grid of a chosen shape, and how the next puzzles' grids are to be laid out.
#pragma once

#include <string>
#include <vector>

namespace gq {

// A cols x rows grid of which some positions are cells (they hold letters) and the others
// are holes (they hold nothing, not even fill). Positions are 1-based.
struct GridMask {
  int cols = 0;
  int rows = 0;
  std::vector<unsigned char> cells;  // (col, row) at (row - 1) * cols + (col - 1); 1 = a cell

  static GridMask Full(int cols, int rows) {
    return {cols, rows, std::vector<unsigned char>(static_cast<std::size_t>(cols * rows), 1)};
  }
  bool Cell(int col, int row) const {
    return col >= 1 && col <= cols && row >= 1 && row <= rows &&
           cells[static_cast<std::size_t>((row - 1) * cols + (col - 1))] != 0;
  }
  int CellCount() const {
    int n = 0;
    for (unsigned char c : cells) n += c != 0 ? 1 : 0;
    return n;
  }
  bool HasHoles() const { return CellCount() < cols * rows; }
};

// How the grid of a puzzle is chosen: grown to the list (the generator of old, the default),
// or a fixed size, or the smallest size that takes the list, each of a shape or full.
struct GridRequest {
  enum class Size { kGrown, kFixed, kAuto };
  Size size = Size::kGrown;
  int cols = 0;  // for kFixed
  int rows = 0;
  // "" for a full rectangle, a drawn shape's name (circle, diamond, heart, star, triangle,
  // hexagon), or "mask" for the cells of a mask file, kept in `mask` at its own size.
  std::string shape;
  GridMask mask;
  // Scales the placer's work bound; 1 is about a second of search.
  double effort = 1.0;
  // For kAuto: columns and rows added to the smallest grid found, for a roomier puzzle.
  int room = 0;

  // Whether the planning placer makes the grid (any size or shape given).
  bool Planned() const { return size != Size::kGrown || !shape.empty(); }
};

}  // namespace gq
