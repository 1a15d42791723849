// The levels of difficulty, from one table: each one's directions, fill, decoys and how
// much room a grid of --size auto gets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/directions.h"
#include "core/fill_weights.h"

namespace gq {

struct Level {
  std::string_view name;        // easy, medium, hard, expert
  std::string_view directions;  // as --directions takes them
  FillMode fill;
  // One decoy (a near-miss of a listed word written into the fill) for every this many
  // words, at least one; 0 for none.
  int words_per_decoy;
  // Columns and rows a grid of --size auto gets beyond the smallest that takes the words.
  int auto_room;
  // Where several places are equally good, the placers take a reversed or diagonal one.
  bool favour_hard;
};

// The levels, easiest first.
const std::vector<Level>& Levels();

// The level called `name` (as typed, in any case), or null.
const Level* LevelOf(std::string_view name);

// "easy, medium, hard or expert", for a usage error.
std::string LevelNames();

// The directions the level's words read in.
DirectionSet LevelDirections(const Level& level);

// The decoys a puzzle of `words` words gets at a level of one per `words_per_decoy` words
// (0: none).
int DecoyCount(int words_per_decoy, int words);

}  // namespace gq
