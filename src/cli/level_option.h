// --level and the options that win over its parts (--directions, --fill), as make, book and
// the full-screen program take them.
#pragma once

#include <string>

#include "core/directions.h"
#include "core/fill_weights.h"
#include "core/grid_mask.h"
#include "core/levels.h"

namespace gq::cli {

// The level asked for and which of its parts were given outright.
struct LevelChoice {
  const Level* level = nullptr;  // none: every puzzle as without a level
  bool directions_given = false;
  bool fill_given = false;
};

// What the puzzles are made with once the level is settled.
struct LevelSettings {
  DirectionSet directions;
  FillMode fill = FillMode::kDefault;
  bool favour_hard = false;
  int words_per_decoy = 0;
};

// Each gives the usage error's first line for a bad value, or empty (and stores it).
std::string TakeLevel(const std::string& value, LevelChoice& choice);
std::string TakeFill(const std::string& value, FillMode& fill, LevelChoice& choice);

// Sets what the level sets and the options given did not: the directions and the fill of
// `settings` unless given, its preference and decoys, and the room of an automatic grid in
// `layout`. Without a level nothing changes.
void SettleLevel(const LevelChoice& choice, LevelSettings& settings, GridRequest& layout);

}  // namespace gq::cli
