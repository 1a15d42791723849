// The table of levels.
#include "core/levels.h"

#include <cctype>

namespace gq {

const std::vector<Level>& Levels() {
  // easy: across and down only, the fill as without a level (even letters for A-Z), and a
  // roomy grid; medium: the diagonals too, all read forwards, the language's letters and a
  // grid one size up; hard: every reading, and a decoy for every five words in the
  // smallest grid; expert: the same with reversed and diagonal words favoured, a fill of
  // the words' own letters and a decoy for every two words.
  static const std::vector<Level> table = {
      {"easy", "1", FillMode::kDefault, 0, 2, false},
      {"medium", "2", FillMode::kNatural, 0, 1, false},
      {"hard", "3", FillMode::kNatural, 5, 0, false},
      {"expert", "3", FillMode::kWords, 2, 0, true},
  };
  return table;
}

const Level* LevelOf(std::string_view name) {
  for (const Level& level : Levels()) {
    if (level.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == level.name[i];
    if (same) return &level;
  }
  return nullptr;
}

std::string LevelNames() {
  std::string names;
  const std::vector<Level>& table = Levels();
  for (std::size_t i = 0; i < table.size(); ++i)
    names += (i == 0 ? "" : i + 1 == table.size() ? " or " : ", ") + std::string(table[i].name);
  return names;
}

DirectionSet LevelDirections(const Level& level) { return *ParseDirections(level.directions); }

int DecoyCount(int words_per_decoy, int words) {
  if (words_per_decoy <= 0 || words <= 0) return 0;
  return (words + words_per_decoy - 1) / words_per_decoy;
}

}  // namespace gq
