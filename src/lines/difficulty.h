// How hard a made puzzle is to solve, from the words as they lie in its grid: the report
// that make -v prints and the JSON carries.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gq {

struct Puzzle;

// The ways a word reads, as the placed words name them: forwards first, then backwards.
inline constexpr std::array<std::string_view, 8> kReadings = {"E", "S", "SE", "SW", "W", "N", "NW", "NE"};

struct Difficulty {
  // Placed words of two letters or more by their reading, in the order of kReadings (a
  // word of one letter reads no way); secret words count, as they are hidden too.
  std::array<int, 8> readings{};
  int words = 0;      // the words counted in readings
  int reversed = 0;   // of them, those that read W, N, NW or NE
  int diagonal = 0;   // of them, those that read SE, SW, NW or NE
  int crossings = 0;  // cells holding letters of two words or more
  // Letters (UTF-8, as the grid holds them) that stand only in the cells of one word: in
  // no other word, no fill cell, no letter of the hidden message and no decoy. Such a
  // letter, once spotted, shows where its word lies. In code point order.
  std::vector<std::string> giveaways;
  int decoys = 0;  // near-misses of listed words written into the fill

  // Shares of `words`, rounded to the nearest whole per cent (0 for no words).
  int ReversedPercent() const;
  int DiagonalPercent() const;
};

// The report of the puzzle as its lines and marks hold it, so a puzzle read from a file
// reports what it reported when made. Holes of a shape are no cells.
Difficulty DifficultyOf(const Puzzle& st);

// One line for -v: "readings E 3, S 2, SE 1; reversed 0 %, diagonal 17 %; 4 crossings;
// giveaways Q, Z; 0 decoys" (readings of no word left out; "no giveaways" for none).
std::string DifficultyText(const Difficulty& d);

}  // namespace gq
