// Reading --level and --fill, and the level's parts under the options given outright.
#include "cli/level_option.h"

namespace gq::cli {

// Only the pointer is kept and no part of the level is applied here, so --level may come before or
// after the options that win over it.
std::string TakeLevel(const std::string& value, LevelChoice& choice) {
  const Level* level = LevelOf(value);
  if (level == nullptr) return "option '--level' needs " + LevelNames() + ", not '" + value + "'";
  choice.level = level;
  return {};
}

// The flag is set even when the value equals the default, since SettleLevel could not otherwise
// tell a chosen fill from an untouched one.
std::string TakeFill(const std::string& value, FillMode& fill, LevelChoice& choice) {
  const std::optional<FillMode> mode = ParseFillMode(value);
  if (!mode) return "option '--fill' needs uniform, natural or words, not '" + value + "'";
  fill = *mode;
  choice.fill_given = true;
  return {};
}

// Call it once all options are read, with `settings` already holding the directions and fill so
// far; preference, decoys and room are overwritten unconditionally.
void SettleLevel(const LevelChoice& choice, LevelSettings& settings, GridRequest& layout) {
  if (choice.level == nullptr) return;
  const Level& level = *choice.level;
  if (!choice.directions_given) settings.directions = LevelDirections(level);
  if (!choice.fill_given) settings.fill = level.fill;
  settings.favour_hard = level.favour_hard;
  settings.words_per_decoy = level.words_per_decoy;
  layout.room = level.auto_room;
}

}  // namespace gq::cli
