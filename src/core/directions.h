// Which ways the placed words may read: the eight compass readings of the four directions.
#pragma once

#include <optional>
#include <string_view>

namespace gq {

// Direction code c (0 across, 1 down, 2 down-right, 3 down-left) read forwards is E, S, SE,
// SW; read backwards (the word stored reversed) it is W, N, NW, NE.
struct DirectionSet {
  unsigned forward = 0xF;   // bit c: code c may read forwards
  unsigned backward = 0xF;  // bit c: code c may read backwards

  bool Every() const { return forward == 0xF && backward == 0xF; }
  bool Forward(int code) const { return (forward >> code & 1) != 0; }
  bool Backward(int code) const { return (backward >> code & 1) != 0; }
  // Whether a word may go in direction code `code` at all.
  bool Any(int code) const { return Forward(code) || Backward(code); }
  bool operator==(const DirectionSet&) const = default;
};

// The step from one letter to the next along direction code c, read forwards: a column
// and a row (down counts up). Read backwards, a word takes the same cells from its far end.
inline constexpr int kCodeStepCol[4] = {1, 0, 1, -1};
inline constexpr int kCodeStepRow[4] = {0, 1, 1, 1};

// A level (1: E,S; 2: E,S,SE,SW; 3: all eight) or a comma list of compass readings, in
// either case; nothing for anything else (an empty list included).
std::optional<DirectionSet> ParseDirections(std::string_view text);

}  // namespace gq
