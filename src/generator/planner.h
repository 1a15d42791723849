// The planning placer: every word of a list into the cells of a given grid, by a bounded,
// seeded search that backs up and starts again instead of stopping at the first misfit.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/directions.h"
#include "core/grid_mask.h"

namespace gq {

// Where the placer put a word: its first cell (the upper or left end, as the marks have it),
// its direction code 0..3 and whether its letters were laid reversed from that cell.
struct PlannedWord {
  int col = 0;
  int row = 0;
  int code = 0;
  bool reversed = false;
};

struct PlanResult {
  bool placed = false;             // every word has a place in `words`
  std::vector<PlannedWord> words;  // by the index of the word in the list given
  std::vector<int> unplaced;       // when not placed: the words the best attempt left out
  long long steps = 0;             // candidate positions looked at
};

// The bound on the work for one puzzle at effort 1: about a second on a desktop machine of
// today (some 100 million positions a second), counted in steps so that the result does not
// hang on the machine's speed.
inline constexpr long long kPlanSteps = 100'000'000;

// The words of `words` that lie in no run of cells of `mask` in any allowed direction.
std::vector<int> WordsLongerThanEveryRun(const GridMask& mask, const std::vector<std::string>& words,
                                         const DirectionSet& allowed);

// A length whose words outnumber the runs of cells of that length the allowed directions
// give: each run holds at most one word (a word laid wholly on placed letters adds nothing,
// so the planner never lays one), so no search can place them all.
struct CountShortfall {
  int length = 0;  // letters
  int words = 0;   // listed words of that many letters
  int places = 0;  // runs of that many cells
};

// The shortest length whose words outnumber their places in `mask` (length 0: none does).
CountShortfall CountShortfallOf(const GridMask& mask, const std::vector<std::string>& words,
                                const DirectionSet& allowed);

// Places every word (letters A..Z or any bytes, each one cell) into the cells of `mask`,
// reading only as `allowed` lets it, sharing cells only where letters agree, preferring
// crossings, and never so that placed letters spell a listed word anywhere but along a
// placed word, or a word of `avoid` (read either way) anywhere but inside one placed word.
// With more than one reading allowed, no reading takes more than twice its even share of
// the words while another has a place for the word. With `favour_hard`, of the places that
// cross as many placed letters a reversed or diagonal one comes first. The same arguments
// give the same result on every machine.
PlanResult PlanWords(const GridMask& mask, const std::vector<std::string>& words, const DirectionSet& allowed,
                     std::uint64_t seed, long long max_steps, std::span<const std::string> avoid = {},
                     bool favour_hard = false);

}  // namespace gq
